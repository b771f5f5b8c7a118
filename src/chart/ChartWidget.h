#pragma once

#include "PaintedSheet.h"

#include <QPixmap>

// What the three chart widgets share: painting through one drawing function,
// on the widget, into a picture or onto a landscape A4 page.
class ChartWidget : public PaintedSheet
{
    Q_OBJECT

public:
    explicit ChartWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Grabs the whole widget and keeps the picture.
    QPixmap pixmap();
    // Asks for a printer and prints the chart on it; false when cancelled or failed.
    bool print();

    virtual void draw(QPainter &painter) = 0;

protected:
    void paintSheet(QPainter &painter, const Target &target) override;

private:
    QPixmap m_picture;
};
