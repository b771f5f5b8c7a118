/*
 * Tests ExchangeDate::parse against a table of texts and receiver's pictures, each of which must
 * yield the 8th of May 2008 or no date. It also tests ImportValue::clean and ImportNotes::fit,
 * which clean a value and cut it to a column width with a note.
 */
#include "ExchangeDate.h"
#include "ImportNotes.h"
#include "ImportValue.h"

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    const char *name;
    const char *picture;
    QString text;
    QDate expected; // invalid: not read
};

class ExchangeDateTable : public testing::TestWithParam<DateCase>
{
};

TEST_P(ExchangeDateTable, ReadsTheFormsAPeerMayWrite)
{
    EXPECT_EQ(ExchangeDate::parse(GetParam().text, QString::fromLatin1(GetParam().picture)), GetParam().expected);
}

// Every readable form in the table stands for this one day.
const QDate may8(2008, 5, 8);

// Accepted: the picture itself, a short day or month, ISO, blanks around the text, and the
// day-first form when the receiver's picture uses other separators or is empty. Refused: an
// impossible day, empty text, trailing characters, a time after the ISO date, and years of two or
// five digits.
INSTANTIATE_TEST_SUITE_P(
    Dates, ExchangeDateTable,
    testing::Values(DateCase{"EnginePicture", "DD.MM.CCYY", "08.05.2008", may8},
                    DateCase{"ShortDayAndMonth", "DD.MM.CCYY", "8.5.2008", may8},
                    DateCase{"ShortDayOnly", "DD.MM.CCYY", "8.05.2008", may8},
                    DateCase{"Iso", "DD.MM.CCYY", "2008-05-08", may8},
                    DateCase{"SurroundingBlanks", "DD.MM.CCYY", "  08.05.2008 ", may8},
                    DateCase{"ReceiversOwnPictureFirst", "MM/DD/CCYY", "05/08/2008", may8},
                    // The receiver's picture has other separators: the sender's day comes first.
                    DateCase{"OtherSeparatorsFallBack", "MM/DD/CCYY", "08.05.2008", may8},
                    DateCase{"ReceiverIsoPicture", "CCYY-MM-DD", "2008-05-08", may8},
                    DateCase{"NoSuchDay", "DD.MM.CCYY", "31.02.2008", QDate()},
                    DateCase{"Empty", "DD.MM.CCYY", "", QDate()},
                    DateCase{"TrailingText", "DD.MM.CCYY", "08.05.2008x", QDate()},
                    DateCase{"IsoWithTime", "DD.MM.CCYY", "2008-05-08T10:00", QDate()},
                    DateCase{"TwoDigitYear", "DD.MM.CCYY", "08.05.08", QDate()},
                    DateCase{"FiveDigitYear", "DD.MM.CCYY", "8.5.20080", QDate()},
                    DateCase{"NoPicture", "", "8.5.2008", may8}),
    [](const testing::TestParamInfo<DateCase> &info) { return std::string(info.param.name); });

TEST(ImportValue, DropsControlCharactersAndMakesTabsBlanks)
{
    // The tab becomes a blank; \x01, DEL, U+0085, U+009D and the CR LF are dropped; ä and € stay.
    const QString raw = QString::fromUtf8("a\tb\x01" "c\x7f") + QChar(0x85) + QChar(0x9d) + QString::fromUtf8("dä\r\n€");
    EXPECT_EQ(ImportValue::clean(raw), QString::fromUtf8("a bcdä€"));
}

TEST(ImportNotes, CutsToTheWidthAndSaysSo)
{
    ImportNotes notes;
    // Dropping the control character leaves exactly six characters, so nothing is cut and no note
    // is written.
    EXPECT_EQ(notes.fit(u"abc\x01" "def", 6, "Name"), "abcdef");
    EXPECT_TRUE(notes.isEmpty()) << "a control character dropped is no cut";
    // Seven characters cut to six give one note, labelled with the name passed in.
    EXPECT_EQ(notes.fit(u"abcdefg", 6, "Name"), "abcdef");
    ASSERT_EQ(notes.notes().size(), 1);
    EXPECT_EQ(notes.notes()[0].first, "Name");
    EXPECT_EQ(notes.notes()[0].second, QString::fromUtf8("auf 6 Zeichen gekürzt"));
}

} // namespace
