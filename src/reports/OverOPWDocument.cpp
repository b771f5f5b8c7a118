/*
 * Moves the manager pane's document to disk, from disk and to the printer. Saving writes the whole
 * document as UTF-8 HTML, and opening replaces the pane with a file's text. Printing and PDF
 * export hand the TextPrinter either the painted list or SheetPrint's text. The SheetPrint is
 * built on first use from the row pages, the pane's document and the read tables, and is then kept
 * in m_print. After a file is opened, m_sheetCode is set to -1 so the pane counts as showing no
 * sheet.
 */
#include "OverOPW.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "HtmlText.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "PagedText.h"
#include "PaintedList.h"
#include "PrintedReport.h"
#include "ProgressAction.h"
#include "SheetPrint.h"
#include "StringTables.h"
#include "TextPrinter.h"
#include "WaitCursor.h"

#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// QSaveFile replaces the target only when open, a full-length write and commit all succeed; a
// short write returns false without committing.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

void OverOPW::saveAs()
{
    // The pane's plain text is the test: an empty pane gets a message and no file dialog.
    if (m_pane->toPlainText().isEmpty()) {
        MessageBoxes::information(this, tr("Ouupss..."), tr("Nichts zum Speichern???"));
        return;
    }
    QString name = FileDialogs::getSaveFileName(nullptr, tr("Speichern unter..."), AppPaths::instance().htmlDir(),
                                                tr("HTML-Format (*.html *htm)"));
    if (name.isEmpty())
        return;
    // Any name that does not end in .html has it appended, so "x.htm" becomes "x.htm.html".
    if (!name.endsWith(QLatin1String(".html")))
        name += QLatin1String(".html");
    WaitCursor wait;
    // wholeDocument() rather than the pane's document, so a list shown a page of rows at a time is
    // saved with all its rows.
    const bool written = writeFile(name, utf8Html(wholeDocument()->toHtml()));
    // The wait cursor ends before any message box can appear.
    wait.end();
    if (!written)
        MessageBoxes::information(this, tr("Fehler"),
                                  tr("Das erstellen der Datei war nicht möglich!<br>Fehlen die Zugriffsrechte auf "
                                     "den ausgewählten Ordner?"));
}

// The whole file at once: a document saved with line breaks keeps the words at
// the line ends apart. Older files in the Windows code page read as well.
void OverOPW::open()
{
    const QString name = FileDialogs::getOpenFileName(this, tr("Öffnen Sie ein Datenblatt..."),
                                                      AppPaths::instance().htmlDir(), tr("Dokumente (*.html *htm)"));
    if (name.isEmpty())
        return;
    WaitCursor wait;
    const Result<QString> text = LegacyText::readFile(name);
    if (!text) {
        wait.end();
        MessageBoxes::information(this, tr("Fehler"),
                                  tr("Das Öffnen der Datei war nicht möglich!<br>Fehlen die Zugriffsrechte?"));
        return;
    }
    // m_sheetCode is reset only after showHtml, so the file's text counts as an opened file and
    // not as a sheet.
    showHtml(*text);
    m_sheetCode = -1;
}

// The pane's document holds the whole sheet whenever SheetPrint prints it as rich text.
const SheetPrint &OverOPW::sheetPrint(ProgressAction *action)
{
    // Built once. The progress action of the first caller is the only one used; later calls get
    // the same object and their action is ignored.
    if (!m_print)
        m_print = std::make_unique<SheetPrint>(m_pages.whole(), m_pages.rowCount(), m_pane->document(), m_tables,
                                               action);
    return *m_print;
}

// One progress window from the click to the preview.
void OverOPW::print()
{
    const WaitCursor wait;
    ProgressAction action(PagedText::progressTexts());
    // A sheet the printer paints itself is previewed as its painted list, anything else as
    // SheetPrint's text, both within the same progress action.
    if (const PaintedList *list = printedList()) {
        PrintedReport::preview(*m_printer, PrintText(*list), &action);
        return;
    }
    PrintedReport::preview(*m_printer, sheetPrint(&action).text(), &action);
}

void OverOPW::exportPDF()
{
    // The HTML footer is set before either export path runs.
    m_printer->setFooterText(HtmlFooter);
    if (const PaintedList *list = printedList()) {
        m_printer->exportPdf(PrintText(*list), tr("PDF-Datei erstellen..."), QString());
        return;
    }
    m_printer->exportPdf(sheetPrint().text(), tr("PDF-Datei erstellen..."), QString());
}
