#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures a painted page draws (background, photo, logos), decoded once
// per file and scaled once per size, so that a repaint costs no decoding.
class PagePictures
{
public:
    // The picture as stored; a null image when the file does not load.
    QImage image(const QString &path);
    // Scaled to size with the given proportions rule and a fast transformation.
    QImage scaled(const QString &path, const QSize &size, Qt::AspectRatioMode mode);
    // Forgets every picture: after a design change or a new animal.
    void clear();

private:
    QHash<QString, QImage> m_images;
    QHash<QString, QImage> m_scaled;
};
