#pragma once

#include <QPixmap>
#include <QWidget>

class QPrinter;

// What the three chart widgets share: painting through one drawing function,
// on the widget, into a picture or onto a printer.
class ChartWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChartWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Grabs the whole widget and keeps the picture.
    QPixmap pixmap();
    // Asks for a printer (landscape A4) and prints the chart on it.
    void print();
    // The same drawing on a printer chosen by the caller.
    void printTo(QPrinter &printer);

    virtual void draw(QPainter &painter) = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
