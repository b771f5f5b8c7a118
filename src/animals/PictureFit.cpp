/*
 * Computes display sizes that keep a picture's aspect ratio. It multiplies in 64 bits and never
 * gives a side below 1, but returns an empty size when the side being scaled against is zero or
 * negative.
 */
#include "PictureFit.h"

#include <algorithm>

namespace PictureFit {

namespace {
double ratio(QSize size)
{
    // A zero height gives ratio 0 instead of dividing by zero.
    return size.height() == 0 ? 0.0 : double(size.width()) / double(size.height());
}
} // namespace

QSize toHeight(QSize picture, int height)
{
    if (picture.height() <= 0)
        return {};
    height = std::max(height, 1);
    // Fitting 640x480 to height 100 gives a width of 640*100/480 = 133.
    const int width = std::max(1, int(qint64(picture.width()) * height / picture.height()));
    return {width, height};
}

QSize toWidth(QSize picture, int width)
{
    if (picture.width() <= 0)
        return {};
    width = std::max(width, 1);
    const int height = std::max(1, int(qint64(picture.height()) * width / picture.width()));
    return {width, height};
}

QSize intoFrame(QSize picture, QSize frame, int margin)
{
    // A 200x100 frame (ratio 2) with a 400x400 picture (ratio 1) fits to the height, 100 less the
    // margin.
    if (ratio(frame) > ratio(picture))
        return toHeight(picture, frame.height() - margin);
    return toWidth(picture, frame.width() - margin);
}

QSize intoLabel(QSize picture, QSize label)
{
    // An 80-high label always gives height 108, whatever its width; a 300x200 label uses intoFrame
    // with a margin of 12.
    if (label.height() < 100)
        return toHeight(picture, 108);
    return intoFrame(picture, label, 12);
}

} // namespace PictureFit
