/*
 * Records what a QPainter draws as a list of shapes instead of pixels. RecordingDevice hands
 * QPainter its RecordingEngine, which follows the pen, brush, font and transform through
 * updateState. Each draw call turns into a Shape that carries those values, with its rectangle
 * mapped through the current transform. The device's query methods only filter the engine's list,
 * and its metrics describe a 96 dpi surface of the given size.
 */
#include "RecordingDevice.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature makes QPainter pass primitives and state straight to this engine
    // instead of converting them first.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // Nothing has to be opened or flushed, so painting always starts and ends successfully.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts marked dirty change; the others keep their last values, and add() applies
    // them to every later shape.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyFont)
            m_font = state.font();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    // The integer and floating-point overloads both record Rect shapes, so a test sees the same
    // result whichever one QPainter chooses.
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(RecordingDevice::Shape::Rect, QRectF(rects[i]));
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(RecordingDevice::Shape::Rect, rects[i]);
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            addLine(QLineF(lines[i]));
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            addLine(lines[i]);
    }
    void drawEllipse(const QRectF &rect) override { add(RecordingDevice::Shape::Ellipse, rect); }
    void drawEllipse(const QRect &rect) override { add(RecordingDevice::Shape::Ellipse, QRectF(rect)); }
    // Paths and polygons keep only their bounding rectangle, so a test can check where they lie
    // but not their outline; the polygon draw mode is ignored.
    void drawPath(const QPainterPath &path) override { add(RecordingDevice::Shape::Path, path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        add(RecordingDevice::Shape::Path, QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    // For pixmaps and images only the target rectangle is kept; the picture and source rectangle
    // are not recorded.
    void drawPixmap(const QRectF &target, const QPixmap &, const QRectF &) override
    {
        add(RecordingDevice::Shape::Image, target);
    }
    void drawImage(const QRectF &target, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        add(RecordingDevice::Shape::Image, target);
    }
    void drawTiledPixmap(const QRectF &target, const QPixmap &, const QPointF &) override
    {
        add(RecordingDevice::Shape::Image, target);
    }
    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        // A text shape has a zero-size rectangle at its origin; its font comes from the text item
        // and replaces the painter font that add() stored.
        RecordingDevice::Shape &shape = add(RecordingDevice::Shape::Text, QRectF(origin, QSizeF()));
        shape.text = item.text();
        shape.font = item.font();
    }

    QList<RecordingDevice::Shape> shapes;

private:
    // The returned reference points into shapes and holds only until the next append, which may
    // move the list's storage.
    RecordingDevice::Shape &add(RecordingDevice::Shape::Kind kind, const QRectF &rect)
    {
        RecordingDevice::Shape shape;
        shape.kind = kind;
        shape.rect = m_transform.mapRect(rect);
        shape.pen = m_pen;
        shape.brushStyle = m_brush.style();
        // The colour is kept only for a plain brush; with no brush or a gradient, brush stays an
        // invalid QColor, while brushStyle still tells which case it was.
        if (m_brush.style() != Qt::NoBrush && !m_brush.gradient())
            shape.brush = m_brush.color();
        shape.font = m_font;
        shapes.append(shape);
        return shapes.last();
    }
    void addLine(const QLineF &line)
    {
        // The rectangle runs from p1 to p2, and the mapped line itself is kept as well, so a test
        // can check the line's direction.
        RecordingDevice::Shape &shape = add(RecordingDevice::Shape::Line, QRectF(line.p1(), line.p2()));
        shape.line = m_transform.map(line);
    }

    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

RecordingDevice::RecordingDevice(const QSize &size)
    : m_size(size)
    , m_engine(std::make_unique<RecordingEngine>())
{
}

// Defined here, where RecordingEngine is a complete type, because the unique_ptr member needs that
// to delete it.
RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const
{
    return m_engine.get();
}

const QList<RecordingDevice::Shape> &RecordingDevice::shapes() const
{
    return m_engine->shapes;
}

QList<RecordingDevice::Shape> RecordingDevice::ofKind(Shape::Kind kind) const
{
    QList<Shape> found;
    for (const Shape &shape : m_engine->shapes) {
        if (shape.kind == kind)
            found.append(shape);
    }
    return found;
}

QStringList RecordingDevice::texts() const
{
    QStringList all;
    for (const Shape &shape : m_engine->shapes) {
        if (shape.kind == Shape::Text)
            all.append(shape.text);
    }
    return all;
}

// The pointer points into the engine's list and holds only while nothing more is painted on the
// device.
const RecordingDevice::Shape *RecordingDevice::findText(const QString &text) const
{
    for (const Shape &shape : m_engine->shapes) {
        if (shape.kind == Shape::Text && shape.text == text)
            return &shape;
    }
    return nullptr;
}

// Reports a 96 dpi, 32-bit surface of the given pixel size; metrics not listed here report 0.
int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres come from the pixel size at 96 dpi: 794 pixels give 794 × 25.4 / 96 =
        // 210.08, rounded to 210.
        return qRound(m_size.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 96);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Reports the scale factor itself, which stands for a device pixel ratio of 1 in scaled
        // form.
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
