#pragma once

#include <QFrame>
#include <QPixmap>

// The intro window shown while the program starts: the intro picture with the
// program's version. The start-up code shows and closes it.
class IntroLabel : public QFrame
{
    Q_OBJECT

public:
    // Built (not shown) on the first call; lives until the process ends and is
    // never destroyed after the application object.
    static IntroLabel *instance();

    // 364 x 494 pixels whose top-left corner lies 150 pixels left of and 200
    // pixels above the middle of the given desktop.
    static QRect introGeometry(const QRect &desktop);

    static constexpr auto PictureName = "quib2_intro.jpg";
    static constexpr auto VersionText = "2.04-2 (0108-10)";

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IntroLabel();

    QPixmap m_picture; // null when the icons folder holds no intro picture
};
