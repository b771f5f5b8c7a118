/*
 * Routes every sheet paint to the subclass's draw() whatever the target is. print() repaints the
 * widget before it hands over to the print dialog.
 */
#include "ChartWidget.h"

ChartWidget::ChartWidget(QWidget *parent, Qt::WindowFlags flags)
    : PaintedSheet(QPageLayout::Landscape, tr("Das Diagramm konnte nicht gedruckt werden auf:\n%1"), parent, flags)
{
}

QPixmap ChartWidget::pixmap()
{
    m_picture = grab();
    return m_picture;
}

void ChartWidget::paintSheet(QPainter &painter, const Target &)
{
    draw(painter);
}

bool ChartWidget::print()
{
    repaint();
    return printWithDialog();
}

#include "moc_ChartWidget.cpp"
