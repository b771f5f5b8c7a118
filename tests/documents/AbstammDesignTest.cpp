/*
 * Tests the pedigree design stores and the background attributes derived from them.
 * AbstammDesign::design1, design2, design3 and deckblatt each return a store kept in its own ini
 * file under designfiles::folder(). Keys are numbers or named constants, read as ints, colours,
 * texts, dollar-separated int lists, dates or fonts. The tests check values through the getters
 * and what reached disk through designfiles::names() and lines(). BackgroundAttr caches a store's
 * background keys and follows changes only when reload is called.
 */
#include "AbstammDesign.h"
#include "BackgroundAttr.h"
#include "DesignFiles.h"
#include "SingletonRegistry.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// The name labels the case through PrintTo and the name generator. The type held in expected
// selects the getter the test calls.
struct DefaultCase
{
    const char *name;
    int key;
    QVariant expected; // an int, a QColor, a QList<int> (read with at least 12 entries) or a text
};
// Prints only the name, so a failing case is reported by its label rather than as the raw bytes of
// the struct.
void PrintTo(const DefaultCase &c, std::ostream *out) { *out << c.name; }

class AbstammDesignDefault : public ::testing::TestWithParam<DefaultCase>
{
};

// A failing ASSERT leaves only this helper, not the calling test. The content is written byte for
// byte, with its \r\n line ends and backslash escapes.
void writeIni(const QString &application, const QByteArray &content)
{
    ASSERT_TRUE(QDir().mkpath(designfiles::folder()));
    QFile file(designfiles::folder() + QLatin1Char('/') + application + QStringLiteral(".ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// A QList<int> has no case of its own and falls to default. There it is read with at least 12
// entries, so a shorter stored list is padded with zeros and a longer one, like the 13 entries of
// key 81, is kept whole. The final check shows that reading a default never creates an ini file.
TEST_P(AbstammDesignDefault, AFreshProfileReadsTheDefault)
{
    const AbstammDesign &design = AbstammDesign::design1();
    const DefaultCase &c = GetParam();
    switch (c.expected.typeId()) {
    case QMetaType::Int:
        EXPECT_EQ(design.intValue(c.key), c.expected.toInt());
        break;
    case QMetaType::QColor:
        EXPECT_EQ(design.color(c.key), c.expected.value<QColor>());
        break;
    case QMetaType::QString:
        EXPECT_EQ(design.stringValue(c.key), c.expected.toString());
        break;
    default:
        EXPECT_EQ(design.intList(c.key, 12), c.expected.value<QList<int>>());
    }
    EXPECT_TRUE(designfiles::names().isEmpty()) << "reading wrote a file";
}

INSTANTIATE_TEST_SUITE_P(Keys, AbstammDesignDefault, ::testing::Values(
    DefaultCase{"BaseGradientIsLinear", 7, 1},
    DefaultCase{"FemaleGradientIsPlain", 19, 0},
    DefaultCase{"BaseFillColour", 3, QColor(255, 255, 51)},
    DefaultCase{"MaleEndColour", 28, QColor(0xFF, 0x6C, 0xFF)},
    DefaultCase{"BackgroundColourInLowerCase", 99, QColor(Qt::white)},
    DefaultCase{"BasisRowsKeepAllThirteen", 81, QVariant::fromValue(QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1})},
    DefaultCase{"GreatGrandparentRowsArePaddedToTwelve",
                157, QVariant::fromValue(QList<int>{0, 1, 2, 10, 8, 8, 0, 0, 0, 0, 0, 0})},
    DefaultCase{"UnknownText", 48, QStringLiteral("unknown")},
    DefaultCase{"DateFormat", 58, QStringLiteral("dd.MM.CCYY")},
    DefaultCase{"BirthPrefix", 82, QStringLiteral("geb.")},
    DefaultCase{"DataFont", 153, QStringLiteral("Arial#8#50#0")},
    DefaultCase{"TextDefaultOfAnIntKey", 60, QStringLiteral("2")},
    DefaultCase{"SpacingAsNumber", 67, 5},
    DefaultCase{"SexSymbolIsLarge", 148, 1},
    DefaultCase{"PhotoOfAreaBByDefault", 92, 2},
    DefaultCase{"EmptyPicturePath", 163, QString()},
    DefaultCase{"ShadowWidth", 171, 10},
    DefaultCase{"PedigreeAdditionsHidden", 128, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// Key 58 stores formats using CCYY and YY, and dateFormat turns them into Qt's yyyy and yy. For
// example, "dd.MM.YY" becomes "dd.MM.yy" and writes 7 April 2023 as "07.04.23". An invalid date
// always formats as an empty text.
TEST(AbstammDesign, DatesFollowKey58AndAnInvalidDateIsEmpty)
{
    AbstammDesign &design = AbstammDesign::design1();
    EXPECT_EQ(design.dateFormat(), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(design.formatDate(QDate(2023, 4, 7)), QStringLiteral("07.04.2023"));
    EXPECT_EQ(design.formatDate(QDate()), QString());

    const struct { const char *stored; const char *format; const char *written; } cases[] = {
        {"dd.MM.YY", "dd.MM.yy", "07.04.23"},
        {"CCYY-MM-dd", "yyyy-MM-dd", "2023-04-07"},
        {"dd. MMMM CCYY", "dd. MMMM yyyy", "07. April 2023"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        design.setString(AbstammDesign::DateFormat, QString::fromUtf8(c.stored));
        EXPECT_EQ(design.dateFormat(), QString::fromUtf8(c.format));
        EXPECT_EQ(design.formatDate(QDate(2023, 4, 7)), QString::fromUtf8(c.written));
    }
}

// "0$$2$x$$5$" splits at each $ into 0, "", 2, x, "", 5, "". The empty parts are dropped, and "x"
// reads as 0, which gives {0, 2, 0, 5}. A minimum of 6 pads the list with zeros, while a minimum
// of 2 cuts nothing. setIntList joins with $ and adds no trailing separator.
TEST(AbstammDesign, IntListsDropEmptyPartsAndWriteWithDollars)
{
    AbstammDesign &design = AbstammDesign::design1();
    design.setString(155, QStringLiteral("0$$2$x$$5$"));
    EXPECT_EQ(design.intList(155), (QList<int>{0, 2, 0, 5}));
    EXPECT_EQ(design.intList(155, 6), (QList<int>{0, 2, 0, 5, 0, 0}));
    EXPECT_EQ(design.intList(155, 2), (QList<int>{0, 2, 0, 5})) << "nothing is cut";

    design.setIntList(81, {1, 0, 3});
    EXPECT_EQ(design.stringValue(81), QStringLiteral("1$0$3"));
}

TEST(AbstammDesign, SettingAKeyOfDesignIWritesOnlyItsOwnFile)
{
    AbstammDesign::design1().setInt(AbstammDesign::HideBreeder, 1);
    AbstammDesign::design1().sync();
    AbstammDesign::design2().sync();
    AbstammDesign::deckblatt().sync();

    EXPECT_EQ(designfiles::names(), QStringList{QStringLiteral("rurozededo_vo1.ini")});
    EXPECT_EQ(designfiles::lines(QStringLiteral("rurozededo_vo1")),
              (QStringList{QStringLiteral("[General]"), QStringLiteral("ZUCHTHIDE=1")}));
    EXPECT_EQ(AbstammDesign::design2().intValue(AbstammDesign::HideBreeder), 0);
    EXPECT_EQ(AbstammDesign::deckblatt().intValue(AbstammDesign::HideBreeder), 0);
    EXPECT_EQ(AbstammDesign::design3().intValue(AbstammDesign::HideBreeder), 0);
}

// Each listed key, including -1, has no name in the file. Writing to it is ignored, reading it
// gives an empty text and 0, and sync afterwards leaves the folder empty.
TEST(AbstammDesign, KeysWithoutANameReadEmptyAndAreNeverWritten)
{
    AbstammDesign &design = AbstammDesign::design3();
    for (const int key : {70, 85, 160, 176, 249, 250, -1}) {
        SCOPED_TRACE(key);
        design.setString(key, QStringLiteral("7"));
        EXPECT_EQ(design.stringValue(key), QString());
        EXPECT_EQ(design.intValue(key), 0);
    }
    design.sync();
    EXPECT_TRUE(designfiles::names().isEmpty());
}

// The Windows program writes every character outside ASCII as an escape; a
// letter that could continue the escape's hex digits is escaped as well.
TEST(AbstammDesign, AFileOfTheWindowsProgramReadsWithItsEscapes)
{
    // In "Z\xfc\x63hterei" the \xfc is expected to read as ü, and the following c is written as
    // \x63 because a plain c would extend the hex digits. "\x2a" must read as "*". BFONT
    // "Arial#12#75#1" must give 12 point, bold and italic.
    writeIni(QStringLiteral("rurozededo_vo2"),
             "[General]\r\nUTTEXT=Z\\xfc\\x63hterei unbekannt\r\nGEB_ABK=\\x2a\r\nBFONT=Arial#12#75#1\r\n"
             "VARIOUSW=0$1$2$8$10$10\r\n");
    const AbstammDesign &design = AbstammDesign::design2();
    EXPECT_EQ(design.stringValue(AbstammDesign::UnknownText), QStringLiteral("Züchterei unbekannt"));
    EXPECT_EQ(design.stringValue(AbstammDesign::BirthPrefix), QStringLiteral("*"));
    EXPECT_EQ(design.intList(AbstammDesign::AncestorRows), (QList<int>{0, 1, 2, 8, 10, 10}));
    const QFont font = design.font(int(AbstammDesign::StyleB) + AbstammDesign::Font);
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
}

// Font texts have the form family#size#weight#italic on the legacy weight scale. The factory text
// "Arial#8#1" reads with weight 1 as a normal face. Storing a bold 10-point Arial writes
// "Arial#10#75#0", where 75 means bold. A font read and stored again keeps the same text. A bare
// family name leaves the size unresolved.
TEST(AbstammDesignFont, StoredTextsReadAndWriteOnTheLegacyScale)
{
    AbstammDesign &design = AbstammDesign::design1();
    const int key = int(AbstammDesign::StyleM) + AbstammDesign::Font;

    const QFont factory = design.font(key);
    EXPECT_EQ(design.stringValue(key), QStringLiteral("Arial#8#1"));
    EXPECT_EQ(factory.family(), QStringLiteral("Arial"));
    EXPECT_EQ(factory.pointSize(), 8);
    EXPECT_EQ(factory.weight(), QFont::Normal) << "the factory weight 1 is a normal face";
    EXPECT_FALSE(factory.italic());

    QFont bold(QStringLiteral("Arial"), 10);
    bold.setBold(true);
    design.setFont(key, bold);
    EXPECT_EQ(design.stringValue(key), QStringLiteral("Arial#10#75#0"));
    EXPECT_EQ(design.font(key).weight(), QFont::Bold);

    design.setFont(key, design.font(AbstammDesign::DataFont));
    EXPECT_EQ(design.stringValue(key), QStringLiteral("Arial#8#50#0")) << "a font read and stored again is unchanged";

    design.setString(key, QStringLiteral("Arial"));
    const QFont familyOnly = design.font(key);
    EXPECT_EQ(familyOnly.family(), QStringLiteral("Arial"));
    EXPECT_FALSE(familyOnly.resolveMask() & QFont::SizeResolved) << "the size is left to the device";
}

// Designs made on Windows name its fonts: the stored name stays, and a font of
// the same metrics draws it, so that texts fit their boxes as before.
TEST(AbstammDesignFont, WindowsFamiliesKeepTheirNameAndDrawWithMetricTwins)
{
    // For each case, the stored family is kept as the font's family, while QFontInfo reports the
    // substitute actually drawn. Both give equal text widths. Storing the font again writes back
    // exactly the stored text.
    AbstammDesign &design = AbstammDesign::design1();
    const int key = int(AbstammDesign::StyleB) + AbstammDesign::Font;
    const QString text = QStringLiteral("Zucht vom Rosenhang, geb. 07.04.2023");
    const struct { const char *stored; const char *family; const char *drawnWith; } cases[] = {
        {"Arial#10#50#0", "Arial", "Liberation Sans"},
        {"Ms Sans Serif#8#50#0", "Ms Sans Serif", "Liberation Sans"},
        {"Times New Roman#11#50#0", "Times New Roman", "Liberation Serif"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        design.setString(key, QString::fromUtf8(c.stored));
        const QFont font = design.font(key);
        EXPECT_EQ(font.family(), QString::fromUtf8(c.family));
        EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.drawnWith));
        QFont twin(QString::fromUtf8(c.drawnWith), font.pointSize());
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), QFontMetrics(twin).horizontalAdvance(text));
        design.setFont(key, font);
        EXPECT_EQ(design.stringValue(key), QString::fromUtf8(c.stored));
    }
}

TEST(BackgroundAttr, ReadsItsVariantsStoreAndFollowsItOnlyOnReload)
{
    AbstammDesign &cover = AbstammDesign::deckblatt();
    cover.setInt(AbstammDesign::BackgroundPicture, 1);
    cover.setString(AbstammDesign::BackgroundColour, QStringLiteral("#10a0Ff"));
    cover.setInt(AbstammDesign::BackgroundMode, 3);
    cover.setString(AbstammDesign::BackgroundPath, QStringLiteral("/bilder/wiese.png"));
    cover.setInt(AbstammDesign::BackgroundUnderPicture, 1);

    BackgroundAttr &attr = BackgroundAttr::deckblatt();
    EXPECT_EQ(attr.variant, BackgroundAttr::Deckblatt);
    EXPECT_TRUE(attr.showPicture);
    EXPECT_TRUE(attr.colourUnderPicture);
    EXPECT_EQ(attr.mode, 3);
    EXPECT_EQ(attr.colour, QColor(0x10, 0xa0, 0xff));
    EXPECT_EQ(attr.path, QStringLiteral("/bilder/wiese.png"));

    const BackgroundAttr &first = BackgroundAttr::design1();
    EXPECT_FALSE(first.showPicture) << "design I has a store of its own";
    EXPECT_EQ(first.colour, QColor(Qt::white));
    EXPECT_EQ(first.variant, BackgroundAttr::Design1);
    EXPECT_EQ(BackgroundAttr::design2().variant, BackgroundAttr::Design2);
    EXPECT_EQ(BackgroundAttr::design3().variant, BackgroundAttr::Design3);

    cover.setInt(AbstammDesign::BackgroundPicture, 0);
    EXPECT_TRUE(attr.showPicture);
    attr.reload();
    EXPECT_FALSE(attr.showPicture);
}
