/*
 * Checks HtmlTemplate, which fills the %n markers of its text with escaped texts, numbers or
 * HtmlFragment values and yields a fragment. Plain strings are HTML-escaped, while fragments,
 * including a filled template, go in unchanged, so nesting escapes only once. Also checks
 * AlternatingRows, which fills two templates in turn for the rows of a list. It keeps the position
 * of the next row: restart begins again with the first template, countBackFrom sets the position
 * for rows written backwards, and appendNext adds a row straight to a string.
 */
#include "AlternatingRows.h"
#include "HtmlTemplate.h"

#include <gtest/gtest.h>

namespace {

using V = HtmlTemplate::Value;

struct HtmlCase
{
    const char *name;
    const char *text;
    QList<V> values;
    const char *expected;
};

class HtmlTemplateFill : public ::testing::TestWithParam<HtmlCase>
{
};

TEST_P(HtmlTemplateFill, EscapesTextsAndFillsLowestMarkersFirst)
{
    const HtmlCase &c = GetParam();
    EXPECT_EQ(HtmlTemplate(QString::fromUtf8(c.text)).fill(c.values).html(), QString::fromUtf8(c.expected));
}

// Values go to markers by rank, not by number: the lowest marker present takes the first value, so
// %0 takes a and %2 takes b. Every copy of a marker gets the same value, and a %2 inside a value
// is not filled again. A % not followed by a digit stays, and a marker with no value left remains
// as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlTemplateFill,
    ::testing::Values(
        HtmlCase{"ZeroBeforeTwo", "<td>%2</td><td>%0</td>", {V(QStringLiteral("a")), V(QStringLiteral("b"))},
                 "<td>b</td><td>a</td>"},
        HtmlCase{"RepeatedOne", "<h3>%1</h3>%1|%2", {V(QStringLiteral("X")), V(QStringLiteral("Y"))},
                 "<h3>X</h3>X|Y"},
        HtmlCase{"ValueWithMarkerPrintsAsWritten", "%1/%2", {V(QStringLiteral("Anna %2")), V(QStringLiteral("B"))},
                 "Anna %2/B"},
        HtmlCase{"RecordValuesAreEscaped", "<td>%1</td>", {V(QStringLiteral("<b>Tom & \"Jerry\"</b>"))},
                 "<td>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</td>"},
        HtmlCase{"FragmentsGoInAsTheyAre", "<table>%1</table>", {V(HtmlFragment::diaryRows("<tr><td>x</td></tr>"))},
                 "<table><tr><td>x</td></tr></table>"},
        HtmlCase{"NumbersAndPercentInMarkup", "<table width=100%><tr><td>%1</td></tr>", {V(42)},
                 "<table width=100%><tr><td>42</td></tr>"},
        HtmlCase{"MissingValuesLeaveMarkers", "%1 %3", {V(QStringLiteral("a"))}, "a %3"}),
    [](const auto &info) { return std::string(info.param.name); });

// A template's fill is a fragment: put into another template it is not escaped twice.
TEST(HtmlTemplate, FilledFragmentsNestWithoutEscapingTwice)
{
    // fill returns an HtmlFragment, so the cell goes into the row as markup and a<b is escaped
    // once.
    const HtmlFragment cell = HtmlTemplate(QStringLiteral("<td>%1</td>")).fill({QStringLiteral("a<b")});
    EXPECT_EQ(HtmlTemplate(QStringLiteral("<tr>%1</tr>")).fill({cell}).html(), "<tr><td>a&lt;b</td></tr>");
}

TEST(AlternatingRows, StartsWithTheFirstTemplateAndAgainAfterRestart)
{
    // After three rows the next one would use the second template; restart makes the fourth row
    // take the first.
    AlternatingRows rows(QStringLiteral("<tr class=a>%1</tr>"), QStringLiteral("<tr class=b>%1</tr>"));
    QString html;
    for (const char *name : {"1", "2", "3"})
        html += rows.next({QString::fromLatin1(name)}).html();
    rows.restart();
    html += rows.next({QStringLiteral("4")}).html();
    EXPECT_EQ(html, "<tr class=a>1</tr><tr class=b>2</tr><tr class=a>3</tr><tr class=a>4</tr>");
}

// The rows of a list made of cell tags: the cells in the tag of their row's
// colour, texts escaped, a fragment as it stands, the row end after each row.
TEST(AlternatingRows, RowsOfCellTagsEscapeTheirTextsAndAlternate)
{
    // ofCells builds both templates from one cell tag per colour, a cell count and a row end. The
    // %1 inside a text is printed as written, not filled.
    AlternatingRows rows =
        AlternatingRows::ofCells(2, QStringLiteral("<td bgcolor=white>"), QStringLiteral("<td bgcolor=\"#e2eaff\">"),
                                 QStringLiteral("\n"));
    QString html = rows.next(QList<HtmlTemplate::Value>{QStringLiteral("<b>Heu</b>"), QStringLiteral("%1 & 2")}).html();
    html += rows.next({QStringLiteral("x"), HtmlTemplate(QStringLiteral("<i>%1</i>")).fill({QStringLiteral("y")})})
                .html();
    EXPECT_EQ(html, "<tr><td bgcolor=white>&lt;b&gt;Heu&lt;/b&gt;</td><td bgcolor=white>%1 &amp; 2</td></tr>\n"
                    "<tr><td bgcolor=\"#e2eaff\">x</td><td bgcolor=\"#e2eaff\"><i>y</i></td></tr>\n");
}

// Rows written from the last back to the first fall in the colours of the list
// read forwards: the last row takes the first template, whatever their number.
TEST(AlternatingRows, RowsCountedBackEndWithTheFirstTemplate)
{
    for (const int count : {1, 2, 3, 4}) {
        AlternatingRows rows(QStringLiteral("<a>%1"), QStringLiteral("<b>%1"));
        // countBackFrom(count) lets row i, written counting down, take the template it would take
        // counting up. With count 2, the first row written (row 2) uses the second template.
        rows.countBackFrom(count);
        QString html;
        for (int i = count; i >= 1; --i)
            html += rows.next({i}).html();
        const QString forwards = QStringLiteral("<a>1<b>2<a>3<b>4");
        QString expected;
        for (int i = count; i >= 1; --i)
            expected += forwards.mid((i - 1) * 4, 4);
        EXPECT_EQ(html, expected) << count;
    }
}

// Appended straight to the output, texts are escaped as next() escapes them.
TEST(AlternatingRows, AppendedRowsEscapeAsFilledOnes)
{
    const QString first = QStringLiteral("<tr><td>%0</td><td>%1 %</td></tr>");
    const QString second = QStringLiteral("<tr class=b><td>%0</td><td>%1 %</td></tr>");
    AlternatingRows filled(first, second), appended(first, second);
    QString html = QStringLiteral("<table>");
    QString expected = html;
    // A name holding a tag, an ampersand, quotes and a marker, an empty name and an empty share
    // check that appendNext escapes and fills exactly as next does.
    for (const auto &[name, share] : {std::pair{"Mia <i> & \"%1\"", "50"}, std::pair{"", "25"}, std::pair{"Vito", ""}}) {
        const QString text = QString::fromUtf8(name), number = QString::fromUtf8(share);
        expected += filled.next({text, number}).html();
        // appendNext writes into html directly, so after the loop html must equal the opening tag
        // followed by the rows next produced.
        appended.appendNext(html, {text, number});
    }
    EXPECT_EQ(html, expected);
    EXPECT_TRUE(html.contains("Mia &lt;i&gt; &amp; &quot;%1&quot;"));
}

} // namespace
