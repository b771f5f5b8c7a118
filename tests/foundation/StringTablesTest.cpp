/*
 * Checks the fixed text tables and the statusName lookup against known entries, so an edit that
 * shifts an index or changes a wording in any table shows up here. The certificate checks read the
 * same index in the English, German and Norwegian tables, which keeps the three lists aligned
 * entry for entry.
 */
#include "StringTables.h"

#include <gtest/gtest.h>

TEST(StringTables, StatusNamesByCode)
{
    EXPECT_EQ(StatusNames[0], QStringLiteral("Standard"));
    EXPECT_EQ(StatusNames[4], QStringLiteral("Sold/Deceased"));
    EXPECT_EQ(StatusNames[5], QStringLiteral("For sale"));
    EXPECT_EQ(SubStatusNames[0], QStringLiteral("Pup"));
}

struct StatusCase { const char *name; int status; int subStatus; const char *text; };

class StatusNameOf : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusNameOf, TakesSubStatusOnlyForStandard)
{
    // The cases show how the lookup works. Status 0 with sub-status 8 gives that sub-status text,
    // and any other status ignores the sub-status. A sub-status outside the table falls back to
    // the status name, and a status outside the table gives an empty string.
    EXPECT_EQ(statusName(GetParam().status, GetParam().subStatus), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusNameOf, ::testing::Values(
    StatusCase{"StandardPup", 0, 0, "Pup"},
    StatusCase{"StandardShow", 0, 8, "Prepare for show"},
    StatusCase{"Breeding", 1, 8, "Breeding"},
    StatusCase{"SoldDeceased", 4, 0, "Sold/Deceased"},
    StatusCase{"ForSale", 5, 3, "For sale"},
    StatusCase{"UnknownSubStatus", 0, 9, "Standard"},
    StatusCase{"NegativeSubStatus", 0, -1, "Standard"},
    StatusCase{"UnknownStatus", 6, 0, ""},
    StatusCase{"NegativeStatus", -1, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StringTables, CertificateLabelsSideBySide)
{
    EXPECT_EQ(CertLabelsEn[22], QStringLiteral("female"));
    EXPECT_EQ(CertLabelsDe[22], QStringLiteral("weiblich"));
    EXPECT_EQ(CertLabelsNo[22], QStringLiteral("hanner"));
    EXPECT_EQ(CertLabelsEn[23], QStringLiteral("male"));
    EXPECT_EQ(CertLabelsDe[23], QStringLiteral("männlich"));
    EXPECT_EQ(CertLabelsNo[23], QStringLiteral("hunner"));
    EXPECT_EQ(CertLabelsNo[2], QString::fromUtf8("F\xc3\xb8" "dselsdato"));
    EXPECT_EQ(CertLabelsDe[19], QString::fromUtf8("UrUrgro\xc3\x9f" "eltern"));
    EXPECT_EQ(CertLabelsNo[20], QStringLiteral("?"));
}

TEST(StringTables, FixedRowTexts)
{
    EXPECT_EQ(WeightClasses.front(), QStringLiteral("<30"));
    EXPECT_EQ(WeightClasses.back(), QStringLiteral(">120"));
    EXPECT_EQ(ColumnTitles[5], QStringLiteral(" Weight at separation *"));
    EXPECT_EQ(ColumnTitles[8], QStringLiteral(" Size of litter *"));
    // Every column title begins with a blank; the streamed message names any title that breaks
    // this.
    for (const QString &title : ColumnTitles)
        EXPECT_TRUE(title.startsWith(' ')) << title.toStdString();
    EXPECT_EQ(FieldLabels[8], QStringLiteral("Breeding No.:"));
    // NumberTexts holds the decimal text of its own index, checked for each entry.
    for (int n = 0; n < int(NumberTexts.size()); ++n)
        EXPECT_EQ(NumberTexts[n], QString::number(n));
}

TEST(StringTables, FooterIsOneCentredItalicLine)
{
    const QString start = QStringLiteral("<table width=\"100%\">  <tr>    <td align=\"center\"><i>");
    const QString end = QStringLiteral("</i></td>  </tr></table>");
    ASSERT_TRUE(HtmlFooter.startsWith(start));
    ASSERT_TRUE(HtmlFooter.endsWith(end));
    // The product line is whatever sits between the fixed opening and closing markup; it must be
    // present and hold no further tag.
    const QString productLine = HtmlFooter.mid(start.size(), HtmlFooter.size() - start.size() - end.size());
    EXPECT_FALSE(productLine.isEmpty());
    EXPECT_FALSE(productLine.contains('<'));
}
