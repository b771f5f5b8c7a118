#include "ImageSizeCache.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Two pictures in a folder and a document showing them: one as it is, one
// twice (once scaled by a width of its own) and one whose file is missing.
class ImageSizeCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QImage(QSize(8, 6), QImage::Format_ARGB32).save(picture("small.png")));
        QImage large(QSize(20, 12), QImage::Format_ARGB32);
        large.fill(Qt::red);
        ASSERT_TRUE(large.save(picture("large.png")));
        QTextCursor cursor(&m_document);
        for (const char *name : {"small.png", "large.png", "missing.png"})
            m_formats.append(imageFormat(name));
        QTextImageFormat scaled = imageFormat("large.png");
        scaled.setWidth(30);
        m_formats.append(scaled);
        for (const QTextImageFormat &format : std::as_const(m_formats)) {
            cursor.insertText(QStringLiteral("Bild "));
            cursor.insertImage(format);
        }
        m_document.setTextWidth(400);
    }

    QString picture(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    QTextImageFormat imageFormat(const char *name) const
    {
        QTextImageFormat format;
        format.setName(picture(name));
        return format;
    }
    QTextObjectInterface *handler() { return m_document.documentLayout()->handlerForObject(QTextFormat::ImageObject); }
    QImage drawn()
    {
        QImage image(m_document.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_document.drawContents(&painter);
        return image;
    }

    QTemporaryDir m_folder;
    QTextDocument m_document;
    QList<QTextImageFormat> m_formats;
};

} // namespace

// In place of the layout's image handler, the cache gives each picture the
// size the handler gives it, asked again or not, and the document is drawn as
// it was.
TEST_F(ImageSizeCacheTest, GivesTheHandlersSizesAndDrawsAsIt)
{
    QTextObjectInterface *own = handler();
    QList<QSizeF> sizes;
    for (const QTextImageFormat &format : std::as_const(m_formats))
        sizes.append(own->intrinsicSize(&m_document, 0, format));
    const QImage before = drawn();
    const QSizeF size = m_document.size();

    ImageSizeCache cache(&m_document);
    ASSERT_EQ(handler(), &cache);
    for (int round = 0; round < 2; ++round) {
        for (qsizetype i = 0; i < m_formats.size(); ++i) {
            SCOPED_TRACE(m_formats[i].name().toStdString());
            EXPECT_EQ(cache.intrinsicSize(&m_document, 0, m_formats[i]), sizes[i]);
        }
    }
    m_document.markContentsDirty(0, m_document.characterCount());
    EXPECT_EQ(m_document.size(), size);
    EXPECT_TRUE(drawn() == before);
}

// A picture that changes keeps its old size until the cache is cleared.
TEST_F(ImageSizeCacheTest, MeasuresAnewOnlyAfterClearing)
{
    ImageSizeCache cache(&m_document);
    const QTextImageFormat &small = m_formats[0];
    EXPECT_EQ(cache.intrinsicSize(&m_document, 0, small), QSizeF(8, 6));
    m_document.addResource(QTextDocument::ImageResource, QUrl(small.name()), QImage(QSize(40, 30), QImage::Format_ARGB32));
    EXPECT_EQ(cache.intrinsicSize(&m_document, 0, small), QSizeF(8, 6));
    cache.clear();
    EXPECT_EQ(cache.intrinsicSize(&m_document, 0, small), QSizeF(40, 30));
}
