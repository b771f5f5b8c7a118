#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Reads a picture decoded at the size it is shown, so that a large photo is
// never held or scaled at full size for a small label.
namespace PictureLoader {

// The picture's own size from the file header; invalid when it is no readable picture.
QSize size(const QString &path);
// The picture decoded at the size the function gives for its own size; a null
// image when the file is no readable picture.
QImage load(const QString &path, const std::function<QSize(QSize)> &shownSize);
// The picture at its own size.
QImage load(const QString &path);

} // namespace PictureLoader
