/*
 * Checks SexWords, which maps a German or English sex word to a SexKind. It also compares words by
 * kind, lists the initials of each kind and gives the word stored for a kind. Classification must
 * ignore surrounding blanks, including a leading no-break space, and must give the same result
 * from a QString and from Latin-1 bytes.
 */
#include "SexWords.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class SexWordKinds : public ::testing::TestWithParam<std::tuple<const char *, SexKind>>
{
};

TEST_P(SexWordKinds, FirstLetterTellsTheKindInEitherLanguage)
{
    const auto [word, kind] = GetParam();
    const QString text = QString::fromUtf8(word);
    EXPECT_EQ(SexWords::kind(text), kind);
    EXPECT_EQ(SexWords::kind(QStringLiteral("  ") + text + QStringLiteral(" ")), kind);
    EXPECT_EQ(SexWords::isFemale(text), kind == SexKind::Female);
    EXPECT_EQ(SexWords::isMale(text), kind == SexKind::Male);
    // Each variant is converted with toLatin1 and passed as a QLatin1String. "männlich" survives
    // this because ä is in Latin-1, and QChar(0xA0) is the no-break space.
    for (const QString &stored : {text, QStringLiteral("  ") + text + QStringLiteral("   "), QChar(0xA0) + text}) {
        const QByteArray bytes = stored.toLatin1();
        EXPECT_EQ(SexWords::kind(QLatin1String(bytes.constData(), bytes.size())), kind) << bytes.toStdString();
    }
}

// The empty word and "x" must classify as Unknown, so they match none of the three kinds.
INSTANTIATE_TEST_SUITE_P(Words, SexWordKinds,
                         ::testing::Values(std::make_tuple("weiblich", SexKind::Female),
                                           std::make_tuple("female", SexKind::Female),
                                           std::make_tuple("männlich", SexKind::Male),
                                           std::make_tuple("male", SexKind::Male),
                                           std::make_tuple("Kastrat", SexKind::Castrate),
                                           std::make_tuple("Castrate", SexKind::Castrate),
                                           std::make_tuple("", SexKind::Unknown),
                                           std::make_tuple("x", SexKind::Unknown)));

// Different words of one kind count as the same. Unknown words match only an identical word, so
// "x" differs from "" but equals "x".
TEST(SexWordsSame, WordsOfOneKindMatchAcrossLanguagesUnknownOnlyThemselves)
{
    EXPECT_TRUE(SexWords::same("weiblich", "female"));
    EXPECT_TRUE(SexWords::same(QString::fromUtf8("männlich"), "male"));
    EXPECT_TRUE(SexWords::same("Kastrat", "Castrate"));
    EXPECT_FALSE(SexWords::same("female", "male"));
    EXPECT_FALSE(SexWords::same("x", ""));
    EXPECT_TRUE(SexWords::same("x", "x"));
}

TEST(SexWordsInitials, EveryInitialClassifiesAsItsKind)
{
    for (SexKind kind : {SexKind::Female, SexKind::Male, SexKind::Castrate}) {
        for (const QString &initial : SexWords::initials(kind))
            EXPECT_EQ(SexWords::kind(initial), kind) << initial.toStdString();
    }
    // Unknown has no initials, so nothing can classify as Unknown by its first letter.
    EXPECT_TRUE(SexWords::initials(SexKind::Unknown).isEmpty());
}

// A new row stores the German word, which reads back as its kind.
TEST(SexWordsStored, TheGermanWordOfEachKind)
{
    EXPECT_EQ(SexWords::stored(SexKind::Female), "weiblich");
    EXPECT_EQ(SexWords::stored(SexKind::Male), QString::fromUtf8("männlich"));
    EXPECT_EQ(SexWords::stored(SexKind::Castrate), "Kastrat");
    EXPECT_TRUE(SexWords::stored(SexKind::Unknown).isEmpty());
    // Each stored word must classify back to the kind it was made from.
    for (SexKind kind : {SexKind::Female, SexKind::Male, SexKind::Castrate})
        EXPECT_EQ(SexWords::kind(SexWords::stored(kind)), kind);
}

} // namespace
