#pragma once

#include <QSize>

// The sizes at which pictures are shown. Every fit keeps the picture's aspect
// ratio; the other side is rounded down.
namespace PictureFit {

// Fitted into a frame less a margin: to the frame's height when the frame is
// relatively wider than the picture, else to its width.
QSize intoFrame(QSize picture, QSize frame, int margin);
// Picture labels: 108 pixels high in a label lower than 100, else intoFrame with 12.
QSize intoLabel(QSize picture, QSize label);
QSize toHeight(QSize picture, int height);
QSize toWidth(QSize picture, int width);

} // namespace PictureFit
