/*
 * Turns a list page's document into a print preview or a saved HTML file, and makes the two
 * buttons that start either one. writeList builds the document under a wait cursor and reports an
 * empty list. Otherwise it opens the preview, or hands the document to save. save asks for a file
 * name, puts the saved head before the document and a closing rule and the footer after it, and
 * writes the result as UTF-8.
 */
#include "KassenListOutput.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "HtmlText.h"
#include "MessageBoxes.h"
#include "PrintedReport.h"
#include "StringTables.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSaveFile>

namespace {

// Gives tr() the KassenListOutput context, so these texts translate under that name.
struct KassenListTexts
{
    Q_DECLARE_TR_FUNCTIONS(KassenListOutput)
};

} // namespace

void KassenListOutput::writeList(QWidget *page, const std::function<ListDocument()> &build, bool print,
                                 const HtmlFragment &savedHead)
{
    WaitCursor wait;
    const ListDocument document = build();
    // The wait cursor ends before the message box or the file dialog can appear.
    wait.end();
    if (document.isEmpty()) {
        MessageBoxes::information(page, KassenListTexts::tr("Keine Daten..."),
                                  print ? KassenListTexts::tr("Keine Daten zum Drucken verfügbar!")
                                        : KassenListTexts::tr("Keine Daten zum Speichern verfügbar!"));
        return;
    }
    if (print) {
        WaitCursor busy; // the preview ends it
        PrintedReport::preview(page, document.html());
        return;
    }
    save(page, document, savedHead);
}

QList<QPushButton *> KassenListOutput::buttons(QWidget *page, const std::function<void(bool)> &write)
{
    auto *print = new QPushButton(themeIcon("document-print", QStyle::SP_FileIcon), KassenListTexts::tr("&Drucken"), page);
    // Each lambda keeps its own copy of write, and page is the connection's context, so the
    // connection ends when the page is destroyed.
    QObject::connect(print, &QPushButton::clicked, page, [write] { write(true); });
    auto *save = new QPushButton(themeIcon("text-html", QStyle::SP_DialogSaveButton),
                                 KassenListTexts::tr("Als &HTML-Datei speichern"), page);
    QObject::connect(save, &QPushButton::clicked, page, [write] { write(false); });
    return {print, save};
}

QString KassenListOutput::htmlFileName(const QString &chosen)
{
    // For example "liste" becomes "liste.html", while "liste.htm" and "liste.html" stay as they
    // are.
    if (chosen.endsWith(QLatin1String(".htm")) || chosen.endsWith(QLatin1String("html")))
        return chosen;
    return chosen + QStringLiteral(".html");
}

void KassenListOutput::save(QWidget *page, const ListDocument &document, const HtmlFragment &savedHead)
{
    const QString chosen =
        FileDialogs::getSaveFileName(page, KassenListTexts::tr("Wählen Sie den Dateinamen..."),
                                     AppPaths::instance().htmlDir(), KassenListTexts::tr("HTML-Ausgabe (*.htm *.html)"));
    // An empty name means the dialog was cancelled, and nothing is written.
    if (chosen.isEmpty())
        return;
    const QString text = savedHead.html() + document.html() +
                         QStringLiteral("<table width=100%><tr><td></td></tr><tr><td><hr></td></tr></table>") +
                         HtmlFooter;
    const QByteArray bytes = utf8Html(text);
    QSaveFile file(htmlFileName(chosen));
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit leaves any earlier file as it was and shows the message.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        MessageBoxes::information(page, KassenListTexts::tr("Fehler"),
                                  KassenListTexts::tr("Das erstellen einer Datei aus den temporären Tabellendaten\n"
                                                      "war nicht möglich!\n"));
}
