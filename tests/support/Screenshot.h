#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The screenshot programs: photograph windows on a real X server (xvfb-run) or
// offscreen, save the pictures under the build folder and check they are drawn.
namespace screenshot {

// Points HOME and the XDG folders at a fresh folder, before the application starts.
void useHome(const QString &home);

// The window as the screen shows it; the widget's own painting where no screen grab is had.
QImage grab(QWidget &window);

// Empty when the picture is drawn: enough colours, and none covering more than maxShare of it.
QString blankness(const QImage &image, double maxShare = 0.995);

// Shows the window, photographs it, hides it again, saves the picture at path
// and checks it; reports a failure on stderr.
bool shoot(QWidget &window, const QString &path);

// Saves and checks a picture taken already.
bool keep(const QImage &image, const QString &path, double maxShare = 0.995);

// Reports a failure of the program on stderr; 1 for main to return.
int fail(const QString &why);

} // namespace screenshot
