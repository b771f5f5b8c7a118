/*
 * The viewer's picture label. setPixPath resolves the file and shows it at its own size when that
 * fits, else fitted into the label. fitToMaximum and showOriginal repeat that choice, and zoomIn
 * and zoomOut move m_zoom by a step and reload at the new size. While the pointer is over the
 * label, a hand override cursor is held through WaitCursor and released on leave or click.
 */
#include "Pixi.h"

#include "PictureFit.h"
#include "PictureLoader.h"
#include "PicturePath.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>

namespace {
constexpr int Step = 20;
constexpr int PixiFitMargin = 20;
// A picture counts as fitting when each of its sides, less 10, is below the label's side; a fitted
// picture keeps a margin of 20.
constexpr int OwnSizeSlack = 10;
} // namespace

Pixi::Pixi(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// The hand must not stay on the whole program once the viewer is gone: m_hand takes it back.
Pixi::~Pixi() = default;

QSize Pixi::shownSize() const
{
    // Empty when no pixmap is shown, for example after a load error has put text in the label.
    return pixmap().isNull() ? QSize() : pixmap().size();
}

int Pixi::setPixPath(const QString &path)
{
    const QString file = PicturePath::resolve(path);
    // On failure the error text is shown and m_path keeps the earlier file.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        setText(tr("Fehler beim Laden des Bildes!"));
        return 0;
    }
    m_path = file;
    setHandCursor();
    return showFittedOrOwn(true);
}

void Pixi::fitToMaximum()
{
    // A large picture must not grow the label.
    setFixedSize(size());
    // Here the picture is always fitted, so a picture smaller than the label is scaled up.
    showFittedOrOwn(false);
}

void Pixi::showOriginal()
{
    showFittedOrOwn(true);
}

int Pixi::showFittedOrOwn(bool preferOwn)
{
    const QSize own = PictureLoader::size(m_path);
    if (!own.isValid())
        return 0;
    const QSize frame = size();
    // In an 800x600 label a 805x500 picture counts as fitting (795 < 800, 490 < 600) and is shown
    // at its own size, 5 pixels wider than the label.
    const bool fitsAsIs = own.width() - OwnSizeSlack < frame.width() && own.height() - OwnSizeSlack < frame.height();
    const QSize shown = preferOwn && fitsAsIs ? own : PictureFit::intoFrame(own, frame, PixiFitMargin);
    const QImage image = PictureLoader::load(m_path, [shown](QSize) { return shown; });
    if (image.isNull())
        return 0;
    setPixmap(QPixmap::fromImage(image));
    m_zoom = image.size();
    // m_zoom takes the size actually decoded, so the next step goes on from what is shown.
    return preferOwn && fitsAsIs ? 1 : 0;
}

void Pixi::zoomIn()
{
    const QSize next = m_zoom + QSize(Step, Step);
    // Zooming in stops before the next size reaches the label's width or height.
    if (next.width() < width() && next.height() < height())
        applyStep(next);
}

void Pixi::zoomOut()
{
    const QSize next = m_zoom - QSize(Step, Step);
    // Zooming out stops once the next size would no longer exceed 40 wide and 20 high.
    if (next.width() > 2 * Step && next.height() > Step)
        applyStep(next);
}

void Pixi::applyStep(QSize zoom)
{
    // If the step size is relatively wider than the label, its width is fixed, else its height.
    // The other side follows the picture's own ratio, while m_zoom keeps the requested size.
    const double zoomRatio = double(zoom.width()) / double(zoom.height());
    const double frameRatio = double(width()) / double(std::max(height(), 1));
    const QImage image = PictureLoader::load(m_path, [&](QSize own) {
        return zoomRatio >= frameRatio ? PictureFit::toWidth(own, zoom.width()) : PictureFit::toHeight(own, zoom.height());
    });
    if (image.isNull())
        return;
    setPixmap(QPixmap::fromImage(image));
    m_zoom = zoom;
}

void Pixi::setHandCursor()
{
    // If an override cursor is already active, it is changed in place instead of a new one being
    // stacked, and m_hand stays as it was.
    if (QApplication::overrideCursor()) {
        WaitCursor::change(Qt::PointingHandCursor);
        return;
    }
    m_hand = std::make_unique<WaitCursor>(Qt::PointingHandCursor);
}

void Pixi::dropHandCursor()
{
    if (QApplication::overrideCursor())
        WaitCursor::endLatest(); // the hand, or whatever override cursor shows
}

void Pixi::mousePressEvent(QMouseEvent *event)
{
    dropHandCursor();
    // Ignoring the event passes the click on to the parent.
    event->ignore(); // the viewer window asks whether to close
}

void Pixi::enterEvent(QEnterEvent *)
{
    if (!QApplication::overrideCursor())
        setHandCursor();
}

void Pixi::leaveEvent(QEvent *)
{
    dropHandCursor();
}

#include "moc_Pixi.cpp"
