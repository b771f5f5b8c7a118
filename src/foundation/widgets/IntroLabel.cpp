/*
 * Draws the start-up window: a frameless splash frame above other windows, centred on the desktop,
 * painting the intro picture from the icons folder and the version text in its top-right corner.
 */
#include "IntroLabel.h"

#include "AppPaths.h"
#include "SingletonRegistry.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
QRect desktopGeometry()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    // One screen gives its virtual geometry; several give only the first screen's own geometry.
    if (screens.size() < 2)
        return screens.first()->virtualGeometry();
    return screens.first()->geometry();
}
} // namespace

IntroLabel *IntroLabel::instance()
{
    return &registeredWindow<IntroLabel>([] { return new IntroLabel; });
}

IntroLabel::IntroLabel()
    : QFrame(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    // A failed load leaves the pixmap null, and paintEvent then draws only the text.
    m_picture.load(AppPaths::instance().iconsDir() + QLatin1String(PictureName), "JPEG");
    setGeometry(introGeometry(desktopGeometry()));
}

QRect IntroLabel::introGeometry(const QRect &desktop)
{
    // Measured from the desktop's own corner, so that a screen that does not
    // start at (0, 0) still gets the window in its middle.
    const int cx = desktop.left() + desktop.width() / 2;
    const int cy = desktop.top() + desktop.height() / 2;
    // For a 1920 x 1080 desktop at (0, 0): centre (960, 540), corners (810, 340) and (1173, 833).
    return QRect(QPoint(cx - 150, cy - 200), QPoint(cx + 213, cy + 293));
}

void IntroLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.drawText(QRect(QPoint(width() - 120, 10), QPoint(width() - 1, 39)), Qt::AlignLeft,
                     QLatin1String(VersionText));
}

#include "moc_IntroLabel.cpp"
