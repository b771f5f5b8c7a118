/*
 * Shows a sheet of HTML stable cards in a fixed-size text browser and passes printing and PDF
 * output to a hidden StableCardSheet that paints this browser's own document. setAnimals and
 * setBlankCards store the card keys, and reload rebuilds the whole sheet. The sheet is an outer
 * table whose cells each hold one card from cardHtml, with its rows opened and closed according to
 * each card's position. The shown data rows come from the StableCardMenu, whose changed() triggers
 * reload. The colours and the picture mode are read from settings anew on each build.
 */
#include "StallKartenWidget.h"

#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "PaintedSheet.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StableCard.h"
#include "StableCardMenu.h"
#include "StableCardSheet.h"
#include "StoreStock.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPrinterInfo>
#include <QUrl>

namespace {
// Cards per row of the sheet: three without pictures, two with.
int htmlCardsPerRow(bool withPictures)
{
    return withPictures ? 2 : 3;
}

bool htmlCardsWithPictures()
{
    // Cards show pictures only when the SkView setting is exactly 1.
    return ProgramSettings::instance().readInt(SettingId::SkView) == 1;
}

// The picture cell of a card: empty without a picture, the picture as a quoted
// file URL, or the path with a note when the file is gone.
HtmlFragment stableCardPicture(const QString &path)
{
    // An empty path still gives a cell of the same width, so the card's columns keep their layout.
    if (path.isEmpty())
        return HtmlTemplate(QStringLiteral("<td rowspan=6 width=190></td>")).fill();
    // QUrl::fromLocalFile turns the local path into a file URL for the img tag.
    if (QFileInfo::exists(path))
        return HtmlTemplate(QStringLiteral("<td rowspan=6 width=190><img src=\"%1\" width=180 height=135></td>"))
            .fill({QUrl::fromLocalFile(path).toString()});
    return HtmlTemplate(QStringLiteral("<td rowspan=6 width=190 align=\"center\" valign=\"middle\"><small>Bild konnte "
                                       "nicht gefunden werden:<br>%1</small></td>"))
        .fill({path});
}
} // namespace

// The HTML form allows at most 6 data rows; the menu shows the given text when a seventh is
// ticked.
StallKartenWidget::StallKartenWidget(QWidget *parent)
    : QTextBrowser(parent)
    , m_menu(new StableCardMenu(
          {int(SettingId::SkColme), int(SettingId::SkColwom), int(SettingId::SkFonme), int(SettingId::SkFonwom),
           int(SettingId::SkColequ), int(SettingId::StakaBasis), 6,
           tr("Es können maximal sechs Datenzeilen angezeigt werden!\nBitte entfernen Sie eine Datenart, bevor Sie "
              "eine neue auswählen.")},
          this))
{
    const int margin = ProgramSettings::instance().readInt(SettingId::MtatHide);
    const QPageLayout layout = PaintedSheet::defaultLayout(QPageLayout::Landscape);
    const QRect page = layout.paintRectPixels(PaintedSheet::Dpi);
    const QRect paper = layout.fullRectPixels(PaintedSheet::Dpi);
    // The usable width and height are the printable rectangle minus the print margin on each side.
    m_pageWidth = page.width() - 2 * margin;
    m_pageHeight = page.height() - 2 * margin;
    QSize paperSize = paper.size();
    // When the usable width falls below 800 pixels, fixed page and paper sizes are used in its
    // place.
    if (m_pageWidth < 800) {
        m_pageWidth = 931;
        m_pageHeight = 522;
        paperSize = QSize(1040, 690);
    }
    setFixedSize(paperSize);
    setOpenLinks(false);
    // The sheet keeps a reference to this browser's document and the usable width, so it outputs
    // whatever the view last loaded. As a hidden child it serves output only.
    m_sheet = new StableCardSheet(*document(), m_pageWidth, this);
    m_sheet->hide();
    connect(m_menu, &StableCardMenu::changed, this, &StallKartenWidget::reload);
}

void StallKartenWidget::setAnimals(const QStringList &keys)
{
    m_keys = keys;
    reload();
}

void StallKartenWidget::setBlankCards(int count)
{
    // Each blank key reads as an empty card, so these cards show their captions with empty values.
    m_keys = QStringList(count, QString());
    reload();
}

void StallKartenWidget::reload()
{
    // With no keys, setHtml is not called and the previous content stays.
    if (m_keys.isEmpty())
        return;
    setHtml(sheetHtml());
}

QString StallKartenWidget::sheetHtml() const
{
    // The outer table is 20 pixels narrower than the usable page width.
    QString html = QStringLiteral("<html><table bgcolor=#FFFFFF border=1 width=%1>").arg(m_pageWidth - 20);
    for (int i = 0; i < m_keys.size(); ++i)
        html += cardHtml(m_keys.at(i), i);
    return html + QStringLiteral("</table></html>");
}

QString StallKartenWidget::cardHtml(const QString &key, int position) const
{
    const bool pictures = htmlCardsWithPictures();
    const int perRow = htmlCardsPerRow(pictures);
    // The header rows span the caption and value columns, plus the picture column when pictures
    // are shown.
    const int span = pictures ? 3 : 2;
    const StableCard card = StableCard::read(key, StableCard::Html);
    ProgramSettings &settings = ProgramSettings::instance();
    // When SkColequ is set, every card uses the female colours.
    const bool female = card.female || settings.readInt(SettingId::SkColequ) != 0;
    const QString background = settings.readColorString(female ? SettingId::SkColwom : SettingId::SkColme);
    const QString text = settings.readColorString(female ? SettingId::SkFonwom : SettingId::SkFonme);

    // With 3 cards per row, positions 0, 3 and 6 open a table row, and positions 2, 5 and 8 close
    // it at the end of this method.
    QString html = position % perRow == 0 ? QStringLiteral("<tr>") : QString();
    html += QStringLiteral("<td width=%1%><table bgcolor=#FFFFFF border=1 width=100%><tr><td><table border=0 "
                           "width=100% cellpadding=3>")
                .arg(pictures ? 50 : 33);
    html += HtmlTemplate(QStringLiteral("<tr><td colspan=%1 bgcolor=#C4C4C4 align=\"center\"><h2>%2</h2></td></tr>"
                                        "<tr><td colspan=%1 align=\"center\"><b>%3</b></td></tr>"))
                .fill({span, card.name, card.kennel})
                .html();
    const HtmlTemplate row(QStringLiteral(
        "<tr><td width=100><b>%1</b></td><td bgcolor=%2><font color=\"%3\">%4</font></td>%5</tr>"));
    const QList<bool> rows = m_menu->rows();
    for (int i = 0; i < StableCard::RowCount; ++i) {
        if (!rows.at(i))
            continue;
        // The picture cell joins only the Breeder row (i == 0) and spans six rows; every other row
        // fills %5 with an empty fragment.
        const HtmlFragment picture = pictures && i == 0
                                         ? stableCardPicture(ObjectDataStore::instance().stock().getStammPicturePath(key))
                                         : HtmlFragment();
        html += row.fill({StableCard::Captions[i], background, text, card.values[i], picture}).html();
    }
    html += position % perRow == perRow - 1 ? QStringLiteral("</table></td></tr></table></td></tr>")
                                            : QStringLiteral("</table></td></tr></table></td>");
    return html;
}

void StallKartenWidget::showSettingsMenu(const QPoint &point)
{
    // Opens the menu 250 pixels to the left of the given point, turned into screen coordinates.
    m_menu->menu()->popup(mapToGlobal(point - QPoint(250, 0)));
}

void StallKartenWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_menu->menu()->popup(event->globalPos());
}

bool StallKartenWidget::printCards()
{
    // When there is no default printer, the print dialog lets the user choose one; otherwise
    // output goes straight to the default printer.
    if (QPrinterInfo::defaultPrinter().isNull())
        return m_sheet->printWithDialog();
    return m_sheet->printOnDefaultPrinter();
}

bool StallKartenWidget::pdfCards()
{
    return m_sheet->savePdf();
}

bool StallKartenWidget::writePdf(const QString &fileName)
{
    return m_sheet->writePdf(fileName);
}

#include "moc_StallKartenWidget.cpp"
