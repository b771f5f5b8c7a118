/*
 * Builds a read-only help page that lists each order-book tab and each list symbol with its
 * picture and description. The constructor first registers fallback images for any picture missing
 * from the icons folder. It then sets the HTML that helpText generates from that same folder, so
 * the image sources and the registered resources use identical path strings.
 */
#include "QuestWidget.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "AuftragsPages.h"
#include "SalesPictures.h"
#include "TemplateText.h"

#include <QImage>
#include <QLabel>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Only the picture path is escaped here; the text is inserted as given, so callers escape their
// own text and may add markup, as helpText does with the bold title.
QString pictureRow(const QString &picture, const QString &text)
{
    return fillTemplate(QStringLiteral("<tr><td align=\"center\"><img src=\"%1\"></td><td>%2</td></tr>"),
                        {picture.toHtmlEscaped(), text});
}

} // namespace

QuestWidget::QuestWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Hilfe und Informationen"), this);
    heading->setFont(boldFontSized(14));
    m_page = new QTextEdit(this);
    m_page->setReadOnly(true);
    const QString folder = AppPaths::instance().iconsDir();
    supplyMissingPictures(folder);
    m_page->setHtml(helpText(folder));
    layout->addWidget(heading);
    layout->addWidget(m_page);
}

QString QuestWidget::helpText(const QString &iconsFolder)
{
    QString html = tr("<html><body><h3>Die Hauptfenster:</h3><table bgcolor=#efefef width=100% cellpadding=4>"
                      "<tr><th>Grafik</th><th>Beschreibung</th></tr>");
    // Pages and symbols are enumerated from 0 up to their counts, in the same loops
    // supplyMissingPictures runs, so every picture the page names is also checked there.
    for (int page = 0; page < AuftragsPages::PageCount; ++page) {
        const auto p = AuftragsPages::Page(page);
        html += pictureRow(iconsFolder + AuftragsPages::picture(p),
                           fillTemplate(QStringLiteral("<b>%1</b>: %2"), {AuftragsPages::title(p).toHtmlEscaped(),
                                                                          AuftragsPages::description(p).toHtmlEscaped()}));
    }
    html += tr("</table><h3>Die Listensymbole:</h3><table width=100% cellpadding=4><tr><th>Symbol</th>"
               "<th>Beschreibung</th></tr>");
    for (int symbol = 0; symbol < SalesPictures::SymbolCount; ++symbol) {
        const auto s = SalesPictures::Symbol(symbol);
        html += pictureRow(iconsFolder + SalesPictures::symbolFile(s), SalesPictures::symbolText(s).toHtmlEscaped());
    }
    return html + QStringLiteral("</table></body></html>");
}

// A folder that lacks a picture (a user may have removed it) must not leave a
// broken one on the page: the document gets the program's own copy for it.
void QuestWidget::supplyMissingPictures(const QString &iconsFolder)
{
    QStringList files;
    for (int page = 0; page < AuftragsPages::PageCount; ++page)
        files.append(AuftragsPages::picture(AuftragsPages::Page(page)));
    for (int symbol = 0; symbol < SalesPictures::SymbolCount; ++symbol)
        files.append(SalesPictures::symbolFile(SalesPictures::Symbol(symbol)));
    for (const QString &file : files) {
        const QString path = iconsFolder + file;
        // QImage is null both for a missing and for an unreadable file. Either way, the built-in
        // copy is registered under the exact path string the img tag uses, while readable files
        // are left for the document to load itself.
        if (!QImage(path).isNull())
            continue;
        m_page->document()->addResource(QTextDocument::ImageResource, QUrl(path),
                                        QImage(SalesPictures::builtInPath(file)));
    }
}

#include "moc_QuestWidget.cpp"
