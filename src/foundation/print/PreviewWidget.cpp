/*
 * Shows the laid-out pages of a PrintText stacked one under another in a scroll area. updateView
 * lays the text out on the printer through PagedText::layOut, and refresh then sizes the scroll
 * ranges from the paper size, the zoom and the page count and repaints. paintEvent draws only the
 * pages that fall in the repainted rectangle: each is a white sheet with a two-line shadow, over
 * which the PagedText paints its contents at the zoom. Dragging with the mouse moves the scroll
 * bars relative to where the press found them.
 */
#include "PreviewWidget.h"

#include "TextPrinter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
// In unzoomed screen pixels, so the gaps stay 30 pixels at any zoom.
constexpr int PageGap = 30;         // screen pixels around the pages, not zoomed
constexpr double ZoomStep = 0.2;
constexpr double SmallestZoom = 0.2;
} // namespace

PreviewWidget::PreviewWidget(const PrintText &text, TextPrinter *printer, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_text(text)
    , m_printer(printer)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    horizontalScrollBar()->setSingleStep(25);
    verticalScrollBar()->setSingleStep(25);
    updateView();
}

PreviewWidget::~PreviewWidget() = default;

int PreviewWidget::pageCount() const
{
    return m_paged ? m_paged->pageCount() : 0;
}

// The text is laid out on the printer, as it is printed, and shown at the
// screen's resolution.
void PreviewWidget::updateView()
{
    // A null result means the layout was cancelled; the pages laid out before stay shown.
    std::unique_ptr<PagedText> paged = PagedText::layOut(m_text, *m_printer, m_printer->printer());
    if (paged)
        m_paged = std::move(paged);
    refresh();
}

void PreviewWidget::zoomIn()
{
    m_zoom += ZoomStep;
    refresh();
}

void PreviewWidget::zoomOut()
{
    // Zooming out stops at SmallestZoom, so the pages can never shrink to zero or a negative size.
    m_zoom = std::max(m_zoom - ZoomStep, SmallestZoom);
    refresh();
}

void PreviewWidget::pageSetup()
{
    // Only an accepted dialog changes the printer's paper or margins, so only then is the text
    // laid out again.
    QPageSetupDialog dialog(m_printer->printer(), parentWidget());
    if (dialog.exec() == QDialog::Accepted)
        updateView();
}

void PreviewWidget::refresh()
{
    updateScrollRanges();
    viewport()->update();
}

void PreviewWidget::updateScrollRanges()
{
    const QSizeF paper = m_printer->paperRect(viewport()).size();
    const int pages = pageCount();
    const QSize view = viewport()->size();
    // Paper 794 wide at zoom 1 gives 854; a 600-wide view scrolls 0 to 254. A view wider than that
    // gives a maximum below 0, which QScrollBar raises to the minimum, so it does not scroll.
    const int width = int(std::lround(paper.width() * m_zoom + 2 * PageGap));
    // Each page takes its zoomed height plus the gap above it, with one more gap under the last:
    // three pages 1123 high at zoom 1 take 3369 + 120 = 3489.
    const int height = int(std::lround(paper.height() * m_zoom * pages + PageGap * (pages + 1)));
    horizontalScrollBar()->setRange(0, width - view.width());
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, height - view.height());
    verticalScrollBar()->setPageStep(view.height());
}

void PreviewWidget::paintEvent(QPaintEvent *event)
{
    const QSizeF paper = m_printer->paperRect(viewport()).size();
    const double w = paper.width();
    const double h = paper.height();
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.translate(PageGap, PageGap);
    // The pages from the first in view to the last in view.
    const double pitch = h * m_zoom + PageGap;
    // The repainted rectangle in content coordinates, less the gap above the first page.
    const double top = verticalScrollBar()->value() + event->rect().top() - PageGap;
    const double bottom = verticalScrollBar()->value() + event->rect().bottom() - PageGap;
    // Page n starts at (n - 1) * pitch: with pitch 1153, a top of 2000 gives floor 1, so page 2 is
    // first. A top above the first page gives a negative floor, which max() turns into page 1.
    const int first = std::max(1, int(std::floor(top / pitch)) + 1);
    // Without a layout pageCount() is 0, so last is 0 and the loop does not run.
    const int last = std::min(pageCount(), int(std::floor(bottom / pitch)) + 1);
    // Skips the pages above the repainted rectangle.
    painter.translate(0, (first - 1) * pitch);
    for (int page = first; page <= last && m_paged; ++page) {
        painter.save();
        painter.scale(m_zoom, m_zoom);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // The sheet is drawn in paper units, so it and its shadow lines, one and two units off the
        // right and bottom edges, scale with the zoom.
        painter.drawRect(QRectF(0, 0, w, h));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QLineF(w + 1, 2, w + 1, h + 2));
        painter.drawLine(QLineF(w + 2, 2, w + 2, h + 2));
        painter.drawLine(QLineF(2, h + 1, w, h + 1));
        painter.drawLine(QLineF(2, h + 2, w, h + 2));
        // The page's contents go onto the same zoomed painter, over the white sheet.
        m_paged->paintPage(*m_printer, &painter, page);
        painter.restore();
        // Moves down one pitch to the next page's top, outside the save/restore so the move is
        // kept.
        painter.translate(0, h * m_zoom + PageGap);
    }
}

// A new viewport size changes both the page steps and how far the view can scroll.
void PreviewWidget::resizeEvent(QResizeEvent *)
{
    updateScrollRanges();
}

void PreviewWidget::mousePressEvent(QMouseEvent *event)
{
    // The press position and scroll values are kept so each move scrolls by its whole distance
    // from the press, not by steps that would add up rounding.
    m_pressPosition = event->position().toPoint();
    m_scrollOrigin = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    event->accept();
}

void PreviewWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressPosition.isNull()) {
        event->ignore();
        return;
    }
    // Moving the pointer down makes moved negative and scrolls up, so the pages follow the
    // pointer.
    const QPoint moved = m_pressPosition - event->position().toPoint();
    horizontalScrollBar()->setValue(m_scrollOrigin.x() + moved.x());
    verticalScrollBar()->setValue(m_scrollOrigin.y() + moved.y());
    event->accept();
}

void PreviewWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Back to the null point, which mouseMoveEvent reads as no drag.
    m_pressPosition = QPoint();
    event->accept();
}

#include "moc_PreviewWidget.cpp"
