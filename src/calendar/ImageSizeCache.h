#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTextObjectInterface>

class QTextDocument;

// Stands in for the image handler of a document's layout and keeps the size
// it gave for each picture: a month sheet lays out thousands of the same few
// icons twice (once for the column widths, once at the real width), and each
// size cost the handler a look-up of the picture by its URL. Drawing is left
// to the handler. The sizes hold until clear(): the pictures may change
// between two fillings of the document.
class ImageSizeCache : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit ImageSizeCache(QTextDocument *document);

    void clear() { m_sizes.clear(); }

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    // What the handler's size follows besides the picture's name.
    struct Known
    {
        double width;  // asked for by the format; -1 if not
        double height; // likewise
        int dpi;       // of the device the layout measures for; 0 without one
        QSizeF size;
    };

    QTextObjectInterface *m_handler;
    QHash<QString, QList<Known>> m_sizes; // by picture name
};
