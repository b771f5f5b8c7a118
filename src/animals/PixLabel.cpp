/*
 * A framed picture label. setPixPath resolves a stored path and fits the picture with intoLabel,
 * while showFitted uses the caller's margin. m_path keeps the path as given and is what showFull
 * sends. m_showsPicture records whether a picture is actually shown, and mousePressEvent checks it
 * before asking for the full view.
 */
#include "PixLabel.h"

#include "PictureFit.h"
#include "PictureLoader.h"
#include "PicturePath.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPixmap>

PixLabel::PixLabel(QWidget *parent, int clickEdits) : QLabel(parent), m_clickEdits(clickEdits)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    // The picture follows the label's size, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PixLabel::setPixPath(const QString &path)
{
    // An empty path clears the label but leaves the previous m_path in place.
    if (path.isEmpty()) {
        clear();
        m_showsPicture = false;
        return;
    }
    m_path = path;
    const QString file = PicturePath::resolve(path);
    if (!QFileInfo(file).isFile()) {
        m_showsPicture = false;
        // The file name is HTML-escaped because the text is shown as rich text.
        setText(tr("<qt>ungültiger Pfad:<p>") + PicturePath::fileName(file).toHtmlEscaped() +
                QStringLiteral("</p></qt>"));
        return;
    }
    // The fit uses the label's size at the moment of the call; a later resize does not refit the
    // picture.
    const QSize shown = size();
    const QImage image = PictureLoader::load(file, [shown](QSize own) { return PictureFit::intoLabel(own, shown); });
    // An unreadable file leaves the previous pixmap and m_showsPicture unchanged.
    if (!image.isNull())
        showImage(image);
}

bool PixLabel::showFitted(const QString &path, int margin)
{
    const QSize shown = size();
    const QImage image = PictureLoader::load(path, [&](QSize own) { return PictureFit::intoFrame(own, shown, margin); });
    if (image.isNull())
        return false;
    m_path = path;
    showImage(image);
    return true;
}

void PixLabel::showImage(const QImage &image)
{
    setPixmap(QPixmap::fromImage(image));
    m_showsPicture = true;
}

void PixLabel::mousePressEvent(QMouseEvent *event)
{
    // With nonzero clickEdits, any mouse button emits workOn, even on an empty label.
    if (m_clickEdits != 0) {
        emit workOn();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        if (m_showsPicture)
            emit showFull(m_path);
    } else if (event->button() == Qt::RightButton) {
        emit workOn();
    }
}

#include "moc_PixLabel.cpp"
