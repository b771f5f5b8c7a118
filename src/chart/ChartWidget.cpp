#include "ChartWidget.h"

#include "WaitCursor.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

ChartWidget::ChartWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

QPixmap ChartWidget::pixmap()
{
    m_picture = grab();
    return m_picture;
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter);
}

void ChartWidget::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A4));
    repaint();
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(*dialog.printer());
}

void ChartWidget::printTo(QPrinter &printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const WaitCursor busy;
    QPainter painter;
    if (painter.begin(&printer)) {
        draw(painter);
        painter.end();
    }
}
