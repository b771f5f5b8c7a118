#pragma once

#include "PaintedSheet.h"

#include <QImage>
#include <QTransform>

// An A4 page painted from its design (certificate designs II and III, the
// cover sheet), upright or across: its geometry in device pixels, one zoom
// shared by every page of its kind, fitting into a view, and output to
// printer, PDF and picture.
class DesignPage : public PaintedSheet
{
    Q_OBJECT

public:
    // Printable width and height, paper width and height, margin.
    struct Geometry
    {
        int printW = 0;
        int printH = 0;
        int W = 0;
        int H = 0;
        int m = 0;
    };

    // A printable height below 800 (upright) or width below narrowest (across,
    // 1050 when 0) stands for a device that reported nonsense and gives the
    // fixed fallback page.
    static Geometry geometryFor(QPageLayout::Orientation orientation, const QRect &page, const QRect &paper,
                                int margin, int narrowest = 0);
    // Takes the geometry from a device's printable and paper rectangles and
    // sizes the widget to the paper.
    void setPageRects(const QRect &page, const QRect &paper);
    const Geometry &geometry() const { return m_geometry; }

    // 1 to 7 zoom out from 90 % to 30 %, any other level shows 100 %.
    void setZoom(int level);
    qreal zoom() const { return zoomMatrix().m11(); }

    bool printPage();
    bool exportPdf();
    bool exportImage();
    // The page at full size whatever the zoom, as output (no placeholders).
    QImage pageImage();

    // The whole page; output leaves the on-screen placeholders out.
    virtual void render(QPainter &painter, bool output) = 0;

signals:
    void popMe(const QPoint &globalPosition);

public slots:
    // Fits the page into the visible rectangle, or back to 100 %; the scale set.
    double scale(const QRect &visible);

protected:
    DesignPage(const QString &failureText, QWidget *parent,
               QPageLayout::Orientation orientation = QPageLayout::Portrait);

    // The zoom every page of the kind shares for the whole run.
    virtual QTransform &zoomMatrix() const = 0;
    // Nothing is painted before the page has something to show.
    virtual bool ready() const { return true; }
    void setMargin(int margin);
    // The narrowest printable width across that geometryFor() takes from a device.
    void setNarrowest(int width);

    void paintSheet(QPainter &painter, const Target &target) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Geometry m_geometry;
    int m_narrowest = 0;
};
