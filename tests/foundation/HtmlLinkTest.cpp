/*
 * Checks HtmlLink::from, which splits a program link such as HK:3 into its scheme, upper-cased,
 * and its key with trailing blanks removed. It also checks is, which compares a whole scheme
 * without regard to case. The key keeps its own case.
 */
#include "HtmlLink.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct LinkCase
{
    const char *name;
    const char *url;
    const char *scheme;
    const char *key;
};

class HtmlLinkParse : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(HtmlLinkParse, SchemeUpperCaseKeyTrimmed)
{
    const LinkCase &c = GetParam();
    const HtmlLink link = HtmlLink::from(QUrl(QString::fromUtf8(c.url)));
    EXPECT_EQ(link.scheme, QString::fromUtf8(c.scheme));
    EXPECT_EQ(link.key, QString::fromUtf8(c.key));
    EXPECT_TRUE(link.is(QString::fromUtf8(c.scheme).toLower()));
    EXPECT_TRUE(link.is(QString::fromUtf8(c.scheme)));
}

// %20%20 decodes to two blanks, which are trimmed from the key; an empty key is kept as empty.
INSTANTIATE_TEST_SUITE_P(Cases, HtmlLinkParse,
                         ::testing::Values(LinkCase{"Animal", "A:12", "A", "12"},
                                           LinkCase{"LowerCased", "a:u7", "A", "u7"},
                                           LinkCase{"Origin", "HK:3", "HK", "3"},
                                           LinkCase{"TwoLetters", "AB:12j3", "AB", "12j3"},
                                           LinkCase{"BlankPadded", "A:12%20%20", "A", "12"},
                                           LinkCase{"EmptyKey", "HK:", "HK", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HtmlLink, OtherSchemeIsNotTaken)
{
    const HtmlLink link = HtmlLink::from(QUrl(QStringLiteral("HKM:3")));
    // HKM is not taken as HK: is compares whole schemes, not prefixes.
    EXPECT_FALSE(link.is(QStringLiteral("HK")));
    EXPECT_TRUE(link.is(QStringLiteral("hkm")));
}

} // namespace
