#include "StableCardSheet.h"

#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QPainter>
#include <QTextDocument>

#include <memory>

StableCardSheet::StableCardSheet(const QTextDocument &document, int textWidth, QWidget *parent)
    : PaintedSheet(QPageLayout::Landscape, tr("Die Stallkarten konnten nicht ausgegeben werden:\n%1"), parent)
    , m_document(document)
    , m_textWidth(textWidth)
{
}

// The margin is measured from the paper's edge; a painter on a printer that
// keeps its own margins starts at the printable area.
void StableCardSheet::paintSheet(QPainter &painter, const Target &target)
{
    if (!target.output())
        return;
    const int margin = ProgramSettings::instance().readInt(SettingId::MtatHide);
    const QRect area = target.paper.adjusted(margin, margin, -margin, -margin);
    std::unique_ptr<QTextDocument> sheet(m_document.clone());
    sheet->setTextWidth(m_textWidth);
    const qreal factor = std::min({1.0, area.width() / sheet->size().width(), area.height() / sheet->size().height()});
    painter.translate(area.topLeft() - target.page.topLeft());
    painter.scale(factor, factor);
    sheet->drawContents(&painter);
}

#include "moc_StableCardSheet.cpp"
