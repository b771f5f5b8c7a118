/*
 * Turns a device's printable and paper rectangles into the page geometry, sizes the widget to the
 * paper and paints through the subclass's render(). On screen the painter carries the kind's
 * shared zoom, while the widget keeps the full paper size. For output, the geometry is first taken
 * again from the target device and render() runs unzoomed.
 */
#include "DesignPage.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "PageImage.h"
#include "WaitCursor.h"

#include <QMouseEvent>
#include <QPainter>

DesignPage::DesignPage(const QString &failureText, QWidget *parent, QPageLayout::Orientation orientation)
    : PaintedSheet(orientation, failureText, parent)
{
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Normal));
}

DesignPage::Geometry DesignPage::geometryFor(QPageLayout::Orientation orientation, const QRect &page,
                                             const QRect &paper, int margin, int narrowest)
{
    if (orientation == QPageLayout::Landscape) {
        // Example: across with narrowest 0, a printable width of 1000 is under 1050 and gives the
        // fixed 1040 by 690 page; a width of 1100 falls through to the device's own rectangles.
        if (page.width() < (narrowest > 0 ? narrowest : 1050))
            return Geometry{931, 522, 1040, 690, margin};
    } else if (page.height() < 800) {
        return Geometry{522, 931, 690, 1040, margin};
    }
    return Geometry{page.width(), page.height(), paper.width(), paper.height(), margin};
}

void DesignPage::setMargin(int margin)
{
    const QRect page(QPoint(0, 0), pageSize());
    // The margin is stored first because setPageRects() hands the current one on to geometryFor();
    // both rectangles come from pageSize().
    m_geometry.m = margin;
    setPageRects(page, page);
}

void DesignPage::setNarrowest(int width)
{
    m_narrowest = width;
    const QRect page(QPoint(0, 0), pageSize());
    setPageRects(page, page);
}

void DesignPage::setPageRects(const QRect &page, const QRect &paper)
{
    m_geometry = geometryFor(orientation(), page, paper, m_geometry.m, m_narrowest);
    resize(m_geometry.W, m_geometry.H);
}

void DesignPage::setZoom(int level)
{
    static const qreal factors[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3};
    QTransform &zoom = zoomMatrix();
    zoom.reset();
    // Level 3 scales by 0.7; level 0, or anything outside 1 to 7, leaves the identity, which is
    // 100 %.
    if (level >= 1 && level <= 7)
        zoom.scale(factors[level], factors[level]);
    resize(m_geometry.W, m_geometry.H);
    update();
}

double DesignPage::scale(const QRect &visible)
{
    QTransform &zoom = zoomMatrix();
    // Works as a toggle: from 100 % it fits, and from any reduced zoom it goes back to 100 %.
    // Example: a 1040 by 690 page in an 800 by 600 view keeps 40 pixels spare, so min(760/1040,
    // 560/690) gives about 0.73.
    if (zoom.m11() >= 1) {
        zoom.reset();
        const qreal width = visible.width() - 40;
        const qreal height = visible.height() - 40;
        if (m_geometry.W > width || m_geometry.H > height) {
            const qreal factor = std::min(width / m_geometry.W, height / m_geometry.H);
            zoom.scale(factor, factor);
        }
    } else {
        zoom.reset();
    }
    resize(m_geometry.W, m_geometry.H);
    update();
    return zoom.m11();
}

void DesignPage::paintSheet(QPainter &painter, const Target &target)
{
    if (!ready())
        return;
    if (target.output()) {
        // The device's own rectangles replace the screen geometry before the unzoomed output
        // render.
        setPageRects(target.page, target.paper);
        render(painter, true);
        return;
    }
    painter.setWorldTransform(zoomMatrix());
    render(painter, false);
}

void DesignPage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit popMe(event->globalPosition().toPoint());
}

bool DesignPage::printPage()
{
    return printWithDialog();
}

bool DesignPage::exportPdf()
{
    return savePdf();
}

QImage DesignPage::pageImage()
{
    QImage image(m_geometry.W, m_geometry.H, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (ready()) {
        QPainter painter(&image);
        render(painter, true);
    }
    return image;
}

// The picture is the page at full size: a grab of the zoomed widget would
// hold the page in its top-left corner.
bool DesignPage::exportImage()
{
    QImage image;
    {
        // The wait cursor lasts only while the page is painted, not during the file dialog.
        WaitCursor wait;
        image = pageImage();
    }
    const QString name = FileDialogs::getSaveFileName(this, tr("Wählen Sie das Bildformat und den Dateinamen..."),
                                                      AppPaths::instance().graphicsDir(),
                                                      tr("Bild-Formate (*.bmp *.png *.jpg)"));
    return !name.isEmpty() && PageImage::save(image, name, this);
}

#include "moc_DesignPage.cpp"
