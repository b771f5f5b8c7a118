/*
 * Checks that the rows readers work on a column's raw bytes and give what reading the decoded text
 * gives. The check covers sample column contents and every single byte from 1 to 255 set among
 * letters, digits and blanks. rows::simplified is compared with a decode through Windows-1252, or
 * through a table's code page. rows::integer and rows::number are compared with the same bytes
 * read as Latin-1 text.
 */
#include "LegacyText.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Readings of a column's stored bytes must give what reading the decoded text
// gives, whatever white space, signs or digits the column holds.
class StoredBytes : public ::testing::TestWithParam<std::string>
{
protected:
    QByteArray bytes() const { return QByteArray::fromStdString(GetParam()); }
    // The view points into m_bytes without owning it, so it only lives as long as the fixture
    // member does.
    QLatin1String stored() const { return QLatin1String(m_bytes.constData(), m_bytes.size()); }
    QString text() const { return QString::fromLatin1(m_bytes); }
    QString decoded() const { return LegacyText::fromWindows1252(m_bytes); }

    // The bytes are kept in a member so that stored() always views data that outlives each check.
    void SetUp() override { m_bytes = bytes(); }

    QByteArray m_bytes;
};

TEST_P(StoredBytes, ReadAsTheirText)
{
    const xbase::CodePage page;
    EXPECT_EQ(rows::simplified(m_bytes, page), rows::orEmpty(decoded().simplified()));
    // Even the empty column reads as an empty, non-null string.
    EXPECT_FALSE(rows::simplified(m_bytes, page).isNull());
    // toInt gives 0 for text it cannot read, so "1x", "1 2" and the overflowing "12345678901" must
    // all read as 0.
    EXPECT_EQ(rows::integer(stored()), text().simplified().toInt());
    EXPECT_EQ(rows::number(stored()), rows::number(text()));
}

INSTANTIATE_TEST_SUITE_P(
    Columns, StoredBytes,
    ::testing::Values("", "        ", "Anna", "Anna      ", "  Anna", "Anna  Maria  ", "Anna Maria", "Anna\tMaria",
                      "Anna\nMaria", "Anna\xA0Maria", "\x85" "Anna", "Anna\x85", "Anna \xA0 ", "\x8A\xE1rka ",
                      "\xC4rger", "\t", "\xA0   ", "0", "5 ", " 1 ", "  12   ", "007", "-1", "+1", "1 2", "1x",
                      "2.5", "123456789 ", "1234567890", "12345678901", "99999999999999999999", "\t3",
                      "3\t", "\xA0" "4"));

TEST(StoredBytesEveryByte, ReadsAsItsCharacterAmongWordsAndBlanks)
{
    // Byte 0 is left out. Each byte is tried inside a word, before a digit and after one, with
    // trailing blanks.
    for (int byte = 1; byte < 256; ++byte) {
        for (const QByteArray &bytes : {"A" + QByteArray(1, char(byte)) + "B  ", QByteArray(1, char(byte)) + " 7  ",
                                        "7" + QByteArray(1, char(byte)) + "        "}) {
            const QLatin1String stored(bytes.constData(), bytes.size());
            const QString text = QString::fromLatin1(bytes);
            EXPECT_EQ(rows::simplified(bytes, xbase::CodePage()), LegacyText::fromWindows1252(bytes).simplified())
                << byte;
            EXPECT_EQ(rows::integer(stored), text.simplified().toInt()) << byte;
            EXPECT_EQ(rows::number(stored), rows::number(text)) << byte;
        }
    }
}

TEST(StoredBytesDigits, NumberReadsTheLeadingDigitsOfEitherForm)
{
    // Leading blanks are skipped and reading stops at the first non-digit. A sign is no digit, so
    // "-3" gives 0.
    EXPECT_EQ(rows::number(QLatin1String(" 42abc")), 42u);
    EXPECT_EQ(rows::number(QLatin1String("-3")), 0u);
    EXPECT_EQ(rows::number(QString::fromUtf8("\u0663\u0662")), 32u) << "digits of other scripts count in a text";
}

// A byte that is a blank only in the table's own code page (0xFF is IBM850's
// no-break space) is simplified as that page decodes it.
TEST(StoredBytesEveryByte, ReadsAsItsCharacterInEveryCodePage)
{
    // The same check runs for each of four code page marks, decoding through that page.
    for (const quint8 mark : {quint8(0x01), quint8(0x02), quint8(0x65), quint8(0xC9)}) {
        const xbase::CodePage page(mark);
        for (int byte = 1; byte < 256; ++byte) {
            for (const QByteArray &bytes : {"A" + QByteArray(1, char(byte)) + "B  ", QByteArray(1, char(byte)) + "7 ",
                                            "7" + QByteArray(1, char(byte))}) {
                EXPECT_EQ(rows::simplified(bytes, page), rows::orEmpty(page.decode(bytes).simplified()))
                    << "page " << int(mark) << ", byte " << byte;
            }
        }
    }
}

} // namespace
