/*
 * Tests PageImage::save, with message boxes replaced by a hook that records each request and
 * answers 0. Each case saves a 120x80 white page with a coloured diagonal and reads back the
 * written file's real format and size. A name with no extension, or one other than jpg or png, is
 * written as BMP with ".bmp" appended. The JPEG file must match Qt's own encoder at the stored
 * quality, and an unwritable path must give one error message.
 */
#include "MessageBoxes.h"
#include "PageImage.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// The format the file's content shows, and its size.
QString formatOf(const QString &path)
{
    // The format comes from the bytes, not the name, so "x.gif.bmp" holding BMP data reports BMP.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(reader.format()).toUpper()).arg(size.width()).arg(size.height());
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which cannot equal a real encoding.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PageImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Recording messages lets the tests check for none on success and exactly one on failure.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append(request);
            return 0;
        });
        page.fill(Qt::white);
        // x runs 0..99 with y = x/2, so the line spans rows 0..49 and its colour changes along it.
        for (int x = 0; x < 100; ++x)
            page.setPixel(x, x / 2, qRgb(x, 200, 255 - x));
    }
    // Removing the hook keeps its captured this from outliving the fixture.
    void TearDown() override { MessageBoxes::setHook({}); }

    QImage page = QImage(120, 80, QImage::Format_RGB32);
    QList<MessageRequest> messages;
};

} // namespace

TEST_F(PageImageTest, TheNameChoosesTheFormat)
{
    // The quality is stored as text. The reference encoding below uses the same 85.
    ProgramSettings::instance().writeString(int(SettingId::Kompressor), QStringLiteral("85"));
    const QString folder = testenv::home() + QLatin1Char('/');
    const struct { const char *chosen; const char *written; const char *format; } cases[] = {
        {"x.gif", "x.gif.bmp", "BMP"},
        {"x", "x.bmp", "BMP"},
        {"x.jpg", "x.jpg", "JPEG"},
        {"x.png", "x.png", "PNG"},
        {"y.bmp", "y.bmp", "BMP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        ASSERT_TRUE(PageImage::save(page, folder + QString::fromUtf8(c.chosen), nullptr));
        const QString written = folder + QString::fromUtf8(c.written);
        EXPECT_EQ(formatOf(written), QStringLiteral("%1 120 80").arg(c.format));
    }
    // The same encoder at the stored quality gives the same bytes.
    QByteArray expected;
    QBuffer buffer(&expected);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(page.save(&buffer, "JPG", 85));
    EXPECT_EQ(bytesOf(folder + QStringLiteral("x.jpg")), expected);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PageImageTest, AnUnwritablePathSaysFehler)
{
    // The folder does not exist, so the write must fail.
    EXPECT_FALSE(PageImage::save(page, QStringLiteral("/nowhere/at/all/x.png"), nullptr));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Beim Erstellen der Grafik ist ein Fehler aufgetreten!"));
}
