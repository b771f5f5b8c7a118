/*
 * A portrait sheet widget that keeps its page geometry in m_geometry and paints through
 * PaintedSheet's render. The page is zoomed on screen and unzoomed for printing, PDF and picture
 * export. An output paint first replaces the geometry with the target's page and paper. The widget
 * keeps that size until a later setPageRects or setMargin.
 */
#include "PortraitPage.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "PageImage.h"
#include "WaitCursor.h"

#include <QMouseEvent>
#include <QPainter>

PortraitPage::PortraitPage(const QString &failureText, QWidget *parent)
    : PaintedSheet(QPageLayout::Portrait, failureText, parent)
{
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Normal));
}

PortraitPage::Geometry PortraitPage::geometryFor(const QRect &page, const QRect &paper, int margin)
{
    // Pages under 800 pixels high get fixed sizes, 522 by 931 with paper of 690 by 1040; taller
    // pages use their own rectangles. The margin is kept in both cases.
    if (page.height() < 800)
        return Geometry{522, 931, 690, 1040, margin};
    return Geometry{page.width(), page.height(), paper.width(), paper.height(), margin};
}

void PortraitPage::setMargin(int margin)
{
    // The page and the paper both become the widget's page size, so a margin change also drops any
    // paper size set earlier.
    const QRect page(QPoint(0, 0), pageSize());
    m_geometry.m = margin;
    setPageRects(page, page);
}

void PortraitPage::setPageRects(const QRect &page, const QRect &paper)
{
    m_geometry = geometryFor(page, paper, m_geometry.m);
    resize(m_geometry.W, m_geometry.H);
}

void PortraitPage::setZoom(int level)
{
    // For example, level 3 gives 0.7. Level 0, or any level outside 1..7, leaves the identity
    // matrix, so the page shows at full size.
    static const qreal factors[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3};
    QTransform &zoom = zoomMatrix();
    zoom.reset();
    if (level >= 1 && level <= 7)
        zoom.scale(factors[level], factors[level]);
    // The widget keeps its unzoomed size; only the painting is scaled.
    resize(m_geometry.W, m_geometry.H);
    update();
}

double PortraitPage::scale(const QRect &visible)
{
    QTransform &zoom = zoomMatrix();
    // Works as a toggle. From full size it fits the page into the visible area less 40 pixels each
    // way; from any smaller zoom it returns to full size. A 522 by 931 page in a 600 by 700 view
    // gives min(560/522, 660/931), about 0.71. A page that already fits stays at 1.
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

void PortraitPage::paintSheet(QPainter &painter, const Target &target)
{
    if (!ready())
        return;
    if (target.output()) {
        setPageRects(target.page, target.paper);
        // Output paints without zoom, at the target's rectangles.
        render(painter, true);
        return;
    }
    painter.setWorldTransform(zoomMatrix());
    render(painter, false);
}

void PortraitPage::mousePressEvent(QMouseEvent *event)
{
    // Only the right button reacts, passing its screen position to popMe's receivers.
    if (event->button() == Qt::RightButton)
        emit popMe(event->globalPosition().toPoint());
}

bool PortraitPage::printPage()
{
    return printWithDialog();
}

bool PortraitPage::exportPdf()
{
    return savePdf();
}

QImage PortraitPage::pageImage()
{
    // The image is at the geometry's full size with a white ground, so a sheet that is not ready
    // still gives a blank page.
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
bool PortraitPage::exportImage()
{
    QImage image;
    {
        // The wait cursor lasts only while the page is painted, so the file dialog shows the
        // normal cursor.
        WaitCursor wait;
        image = pageImage();
    }
    const QString name = FileDialogs::getSaveFileName(this, tr("Wählen Sie das Bildformat und den Dateinamen..."),
                                                      AppPaths::instance().graphicsDir(),
                                                      tr("Bild-Formate (*.bmp *.png *.jpg)"));
    // A cancelled dialog returns false without writing anything. Otherwise PageImage::save picks
    // the format and reports failures.
    return !name.isEmpty() && PageImage::save(image, name, this);
}
