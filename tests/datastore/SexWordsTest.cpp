#include "SexWords.h"

#include <gtest/gtest.h>

namespace {
TEST(SexWordsKinds, FirstLetterTellsTheKindInEitherLanguage)
{
    EXPECT_EQ(SexWords::kind("weiblich"), SexKind::Female);
    EXPECT_EQ(SexWords::kind("female"), SexKind::Female);
    EXPECT_EQ(SexWords::kind(QString::fromUtf8("männlich")), SexKind::Male);
    EXPECT_EQ(SexWords::kind("male"), SexKind::Male);
    EXPECT_EQ(SexWords::kind("Kastrat"), SexKind::Castrate);
    EXPECT_EQ(SexWords::kind("Castrate"), SexKind::Castrate);
    EXPECT_EQ(SexWords::kind(" weiblich  "), SexKind::Female);
    EXPECT_EQ(SexWords::kind(""), SexKind::Unknown);
    EXPECT_EQ(SexWords::kind("x"), SexKind::Unknown);
}
} // namespace
