/*
 * Keeps two caches keyed by string: decoded images by path, and scaled images by path, size and
 * aspect mode. scaled fills the first cache through image, and only clear empties either of them.
 */
#include "PagePictures.h"

QImage PagePictures::image(const QString &path)
{
    const auto found = m_images.constFind(path);
    if (found != m_images.constEnd())
        return *found;
    QImage loaded;
    if (!path.isEmpty())
        loaded.load(path);
    // A failed or empty path is stored as a null image too, so it is not tried again until clear.
    m_images.insert(path, loaded);
    return loaded;
}

QImage PagePictures::scaled(const QString &path, const QSize &size, Qt::AspectRatioMode mode)
{
    // For example, the key reads "a.png|200x100|1".
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(path, QString::number(size.width()), QString::number(size.height()),
                                                                     QString::number(int(mode)));
    const auto found = m_scaled.constFind(key);
    if (found != m_scaled.constEnd())
        return *found;
    const QImage original = image(path);
    // An empty size or a file that does not load gives a null image, and that null image is cached
    // as well.
    const QImage result = original.isNull() || size.isEmpty() ? QImage()
                                                              : original.scaled(size, mode, Qt::FastTransformation);
    m_scaled.insert(key, result);
    return result;
}

void PagePictures::clear()
{
    m_images.clear();
    m_scaled.clear();
}
