/*
 * Caches the intrinsic sizes that a text layout's image handler reports, and passes drawing
 * straight to that handler. The object is parented to the layout, so it lives as long as the
 * layout. Sizes are kept by image name, then by the width and height the format asks for and the
 * device's DPI.
 */
#include "ImageSizeCache.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextDocument>
#include <QTextFormat>

#include <utility>

ImageSizeCache::ImageSizeCache(QTextDocument *document)
    : QObject(document->documentLayout()),
      m_handler(document->documentLayout()->handlerForObject(QTextFormat::ImageObject))
{
    // Without an existing handler, nothing is registered, and intrinsicSize and drawObject are
    // never called.
    if (m_handler)
        document->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

QSizeF ImageSizeCache::intrinsicSize(QTextDocument *document, int position, const QTextFormat &format)
{
    const QPaintDevice *device = document->documentLayout()->paintDevice();
    const double width = format.hasProperty(QTextFormat::ImageWidth) ? format.doubleProperty(QTextFormat::ImageWidth) : -1;
    const double height =
        format.hasProperty(QTextFormat::ImageHeight) ? format.doubleProperty(QTextFormat::ImageHeight) : -1;
    const int dpi = device ? device->logicalDpiY() : 0;
    // A name not seen before gets an empty list. A miss asks the handler once and keeps its
    // answer.
    QList<Known> &known = m_sizes[format.stringProperty(QTextFormat::ImageName)];
    for (const Known &size : std::as_const(known)) {
        if (size.width == width && size.height == height && size.dpi == dpi)
            return size.size;
    }
    known.append({width, height, dpi, m_handler->intrinsicSize(document, position, format)});
    return known.constLast().size;
}

void ImageSizeCache::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                                const QTextFormat &format)
{
    m_handler->drawObject(painter, rect, document, position, format);
}

#include "moc_ImageSizeCache.cpp"
