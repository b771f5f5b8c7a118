/*
 * Reads pictures with QImageReader. The caller's function chooses the target size from the
 * picture's own size, so scaling happens while decoding whenever the header gives a size.
 */
#include "PictureLoader.h"

#include <QImageReader>

namespace PictureLoader {

QSize size(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead() ? reader.size() : QSize();
}

QImage load(const QString &path, const std::function<QSize(QSize)> &shownSize)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    QSize own = reader.size();
    // Without a size in the header, the whole image is decoded first and then scaled, so the
    // function still decides the result.
    if (!own.isValid()) {
        // Formats that cannot tell their size without decoding.
        const QImage whole = reader.read();
        if (whole.isNull())
            return whole;
        const QSize shown = shownSize(whole.size());
        return shown.isValid() ? whole.scaled(shown) : whole;
    }
    const QSize shown = shownSize(own);
    // When the function returns an invalid size or the own size, the reader decodes unscaled.
    if (shown.isValid() && shown != own)
        reader.setScaledSize(shown);
    return reader.read();
}

QImage load(const QString &path)
{
    return load(path, [](QSize own) { return own; });
}

} // namespace PictureLoader
