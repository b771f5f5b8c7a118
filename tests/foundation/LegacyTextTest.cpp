/*
 * Checks how text for old files is converted to bytes and back. LegacyText::decode reads the whole
 * input as UTF-8 when all of it is valid UTF-8, dropping a leading byte order mark, and as
 * Windows-1252 otherwise. encode and appendEncoded write Windows-1252 and put a question mark for
 * each character that encoding cannot hold. writeFile and readFile apply this to files under
 * testenv::home(). The file tests also require that a failed read or write reports failure and
 * that a failed write leaves the old file as it was.
 */
#include "LegacyText.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so any check that expects content fails
    // instead of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

struct DecodeCase { const char *name; QByteArray bytes; const char16_t *text; };

class LegacyDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(LegacyDecode, TakesUtf8WhenValidElseWindows1252)
{
    EXPECT_EQ(LegacyText::decode(GetParam().bytes), QString::fromUtf16(GetParam().text));
}

// A single invalid byte anywhere makes the whole input Windows-1252. In "Utf8ThenCp1252" the valid
// pair before the lone byte therefore turns into two characters. The lone lead byte in
// "TruncatedUtf8" gives "Ã". Byte 0x81, which has no Windows-1252 character, is kept as U+0081.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyDecode, ::testing::Values(
    DecodeCase{"Ascii", "Title: X\n", u"Title: X\n"},
    DecodeCase{"Utf8Umlauts", "Fu\xc3\x9fzeile \xc3\xa4", u"Fußzeile ä"},
    DecodeCase{"Utf8Bom", "\xef\xbb\xbfTitle:", u"Title:"},
    DecodeCase{"Cp1252Umlauts", "Fu\xdfzeile \xe4", u"Fußzeile ä"},
    DecodeCase{"Cp1252Euro", "12 \x80", u"12 €"},
    DecodeCase{"Cp1252Quotes", "\x84" "a\x93", u"„a“"},
    DecodeCase{"UndefinedByteKept", "\x81", u"\u0081"},
    DecodeCase{"TruncatedUtf8", "\xc3", u"Ã"},
    DecodeCase{"Utf8ThenCp1252", "\xc3\xa4 \xe4", u"Ã¤ ä"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LegacyEncode, WritesWindows1252AndQuestionMarksForTheRest)
{
    EXPECT_EQ(LegacyText::encode(u"Fußzeile ä €"_qs), QByteArray("Fu\xdfzeile \xe4 \x80"));
    EXPECT_EQ(LegacyText::encode(u"Œ‚…"_qs), QByteArray("\x8c\x82\x85"));
    // Ω has no Windows-1252 byte and becomes '?', while the euro sign still maps to its byte.
    EXPECT_EQ(LegacyText::encode(u"Ω€"_qs), QByteArray("?\x80"));
    // One mark for a character outside the basic plane, not one per UTF-16 unit.
    EXPECT_EQ(LegacyText::encode(QString::fromUtf8("a\xf0\x9f\x90\xb9" "b")), QByteArray("a?b"));
}

// Appending gives the bytes encode gives, after what the buffer held.
TEST(LegacyEncode, AppendedLinesFollowWhatWasThere)
{
    QByteArray bytes("<a>\n");
    // The empty string adds nothing. The character outside the basic plane adds a single '?', as
    // encode does.
    for (const QString &line : {u"Fuß €\n"_qs, u"Ω ä\n"_qs, QString::fromUtf8("\xf0\x9f\x90\xb9\n"), QString()})
        LegacyText::appendEncoded(line, bytes);
    // Each line is appended after the four bytes already in the buffer, in call order, and no
    // earlier byte is rewritten.
    EXPECT_EQ(bytes, QByteArray("<a>\nFu\xdf \x80\n? \xe4\n?\n"));
}

TEST(LegacyEncode, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // The loop covers bytes 1 to 255. Every one of them, including bytes Windows-1252 leaves
    // undefined, must decode to a character that encodes back to the same byte.
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    // Lone high bytes are no valid UTF-8, so the whole text reads as Windows-1252.
    EXPECT_EQ(LegacyText::encode(LegacyText::decode(all)), all);
}

TEST(LegacyFile, WritesWindows1252AndReadsItBack)
{
    const QString path = testenv::home() + QStringLiteral("/chart.adg");
    // ASSERT stops the test here, so the bytes are never compared after a failed write.
    ASSERT_TRUE(LegacyText::writeFile(path, u"Title: Größe\n"_qs));
    EXPECT_EQ(bytesOf(path), QByteArray("Title: Gr\xf6\xdf" "e\n"));
    const Result<QString> read = LegacyText::readFile(path);
    // Result tests true only on success, and only then may *read be used.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, u"Title: Größe\n"_qs);
}

TEST(LegacyFile, ReplacesAnExistingFile)
{
    const QString path = testenv::home() + QStringLiteral("/names.txt");
    ASSERT_TRUE(LegacyText::writeFile(path, QStringLiteral("a much longer first text")));
    // The second text is shorter, so any tail of the first text left in the file would show up in
    // the check below.
    ASSERT_TRUE(LegacyText::writeFile(path, QStringLiteral("short")));
    EXPECT_EQ(bytesOf(path), QByteArray("short"));
}

TEST(LegacyFile, ReportsFailures)
{
    // The parent folder does not exist, so reading and writing must both fail.
    const QString missing = testenv::home() + QStringLiteral("/missing/none.txt");
    const Result<QString> read = LegacyText::readFile(missing);
    EXPECT_FALSE(read);
    // The error's detail carries the path that failed.
    EXPECT_EQ(read.error().detail, missing);
    EXPECT_FALSE(LegacyText::writeFile(missing, QStringLiteral("x")));
    // A failed write must not leave a file behind.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(LegacyFile, FailedWriteKeepsTheOldFile)
{
    const QString dir = testenv::home() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/old.txt");
    ASSERT_TRUE(LegacyText::writeFile(path, QStringLiteral("old")));
    // The folder keeps only read and search rights for its owner, while old.txt keeps its own
    // permissions.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool written = bool(LegacyText::writeFile(path, QStringLiteral("new")));
    // Full rights come back before the skip or the check, so the folder is writable again whatever
    // the outcome.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The superuser ignores permission bits, so the write can succeed and there is nothing left to
    // check.
    if (written)
        GTEST_SKIP() << "the folder cannot be locked (running as root)";
    EXPECT_EQ(bytesOf(path), QByteArray("old"));
}
