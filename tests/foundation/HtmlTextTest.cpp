/*
 * Checks the helpers that turn plain text into HTML. Each non-blank line becomes a table row or a
 * line joined by <br>, with its text escaped and its own blanks kept. newlinesToBlanks replaces
 * each newline with one blank, and breakHtmlLines cuts text at blanks or hyphenates a word longer
 * than the width. Text is never read for %n markers.
 */
#include "HtmlText.h"

#include <gtest/gtest.h>

TEST(HtmlText, TablesAndLinesSkipBlankLines)
{
    const QString text = QStringLiteral("eins\n   \n zwei ");
    // The line of three blanks is dropped, while zwei keeps the blanks on both its sides.
    EXPECT_EQ(htmlTable(text),
              QStringLiteral("<table border=0 width=100%><tr><td>eins</td></tr><tr><td> zwei </td></tr></table>"));
    EXPECT_EQ(htmlBoldTable(text), QStringLiteral("<table border=0 width=100%><tr><td><b>eins</b></td></tr>"
                                                  "<tr><td><b> zwei </b></td></tr></table>"));
    EXPECT_EQ(htmlLineBreaks(text), QStringLiteral("eins<br> zwei "));
}

TEST(HtmlText, EmptyTextGivesNoLines)
{
    EXPECT_EQ(htmlLineBreaks(""), QString());
    EXPECT_EQ(htmlLineBreaks("\n \n"), QString());
    // With no lines at all, the table is still opened and closed.
    EXPECT_EQ(htmlTable(""), QStringLiteral("<table border=0 width=100%></table>"));
}

TEST(HtmlText, UserTextIsEscapedAndNotReadAsMarkers)
{
    const QString text = QStringLiteral("<b>Rex</b> & %1\n%2");
    EXPECT_EQ(htmlLineBreaks(text), QStringLiteral("&lt;b&gt;Rex&lt;/b&gt; &amp; %1<br>%2"));
    EXPECT_EQ(htmlTable(text), QStringLiteral("<table border=0 width=100%><tr><td>&lt;b&gt;Rex&lt;/b&gt; &amp; %1"
                                              "</td></tr><tr><td>%2</td></tr></table>"));
    // breakHtmlLines escapes its text as well; at width 45 this short text needs no break.
    EXPECT_EQ(breakHtmlLines("a<b", 45), QStringLiteral("a&lt;b"));
}

TEST(HtmlText, NewlinesToBlanks)
{
    EXPECT_EQ(newlinesToBlanks("a\nb\n\nc"), QStringLiteral("a b  c"));
}

struct BreakCase { const char *name; QString text; int width; QString html; };

class BreakLines : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLines, BreaksAtBlanksOrHyphenates)
{
    EXPECT_EQ(breakHtmlLines(GetParam().text, GetParam().width), GetParam().html);
}

// 49 characters stay whole at width 45, while 50 are cut after 45 with a hyphen, and a longer word
// is cut again every 45 characters. A width of 0 leaves the text unbroken.
INSTANTIATE_TEST_SUITE_P(Cases, BreakLines, ::testing::Values(
    BreakCase{"ShortEnough", QString(49, 'a'), 45, QString(49, 'a')},
    BreakCase{"JustTooLong", QString(50, 'a'), 45, QString(45, 'a') + "-<br>" + QString(5, 'a')},
    BreakCase{"LongWordEveryWidth", QString(100, 'a'), 45,
              QString(45, 'a') + "-<br>" + QString(45, 'a') + "-<br>" + QString(10, 'a')},
    BreakCase{"AtBlanks", "eins zwei drei vier fuenf", 10, "eins zwei<br> drei<br> vier<br> fuenf"},
    BreakCase{"LongWordAfterBlank", "x " + QString(60, 'y'), 45,
              "x<br>" + QString(45, 'y') + "-<br>" + QString(15, 'y')},
    BreakCase{"ZeroWidth", QString(20, 'a'), 0, QString(20, 'a')}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HtmlText, BrokenSentenceKeepsEveryCharacter)
{
    const QString sentence = QStringLiteral("Das Meerschweinchen lebt gern in Gruppen und frisst am liebsten "
                                            "frisches Heu, Kräuter und ein wenig Gemüse am Abend.");
    const QString html = breakHtmlLines(sentence, 20);
    const QStringList lines = html.split(QStringLiteral("<br>"));
    ASSERT_GT(lines.size(), 3);
    // Each piece between the <br> tags stays within the width, and joining the pieces gives the
    // sentence back. Breaks in this sentence therefore add no hyphen and drop no character.
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 20) << line.toStdString();
    EXPECT_EQ(lines.join(QString()), sentence);
}
