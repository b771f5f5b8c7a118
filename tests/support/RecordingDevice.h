#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class RecordingEngine;

// A paint device that keeps what was painted on it as a list of shapes with
// their pen and brush, so that a test can check a page's geometry exactly
// instead of reading pixels. Coordinates are as the painter passed them; the
// device is 96 dpi like the painted pages.
class RecordingDevice : public QPaintDevice
{
public:
    struct Shape
    {
        enum Kind { Rect, Line, Path, Ellipse, Text, Image };
        Kind kind = Rect;
        QRectF rect;      // the shape's bounds; for a line, from p1 to p2; for a text, its baseline origin
        QLineF line;
        QString text;
        QPen pen;
        QColor brush;     // the brush colour; invalid for no brush or a gradient
        Qt::BrushStyle brushStyle = Qt::NoBrush;
        QFont font;
    };

    explicit RecordingDevice(const QSize &size);
    ~RecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    const QList<Shape> &shapes() const;

    QList<Shape> ofKind(Shape::Kind kind) const;
    // The texts in painting order.
    QStringList texts() const;
    // The first text shape that equals text; null when there is none.
    const Shape *findText(const QString &text) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<RecordingEngine> m_engine;
};
