/*
 * Tests ReportSheet, the base that joins a head, a counted run of sections and a closing into one
 * HTML text while reporting steps through StepProgress. ThreeSections gives fixed fragments, and
 * the fixture installs a StepProgress hook that records every step and can answer with a cancel.
 * The tests pin the step order, what a cancel cuts and that repeated reads give the same text.
 */
#include "ReportSheet.h"

#include "HtmlTemplate.h"
#include "StepProgress.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A width passed to widthText and the text it must give.
struct WidthCase
{
    int width;
    const char *text;
};

class WidthRule : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(WidthRule, NegativeIsFullWidthElseTheNumber)
{
    EXPECT_EQ(ReportSheet::widthText(GetParam().width), QString::fromLatin1(GetParam().text));
}

// Any negative width gives "100%"; zero is not negative and prints as "0".
INSTANTIATE_TEST_SUITE_P(Widths, WidthRule,
                         ::testing::Values(WidthCase{-1, "100%"}, WidthCase{-7, "100%"}, WidthCase{500, "500"},
                                           WidthCase{0, "0"}));

// Three sections under a progress dialog of four steps.
class ThreeSections : public ReportSheet
{
public:
    // build() runs in the derived constructor's body, where the overrides below are already in
    // force; called from the ReportSheet constructor it would not reach them.
    explicit ThreeSections(int width) : ReportSheet(width) { build(); }

protected:
    HtmlFragment head() override
    {
        return HtmlTemplate(QStringLiteral("<table width=%1><tr><td>Kopf</td></tr>")).fill({widthText(width())});
    }
    int sectionCount() const override { return 3; }
    HtmlFragment section(int index) override
    {
        return HtmlTemplate(QStringLiteral("<tr><td>Teil %1</td></tr>")).fill({index + 1});
    }
    HtmlFragment closing() override { return HtmlTemplate(QStringLiteral("</table>")).fill(); }
    // Four steps: step 1 follows the head and steps 2 to 4 follow the three sections, as the
    // cancel tests show.
    Progress progress() const override { return {4, 1000, {}}; }
};

class ReportSheetTest : public ::testing::Test
{
protected:
    // The hook captures a local list by reference, so it has to be cleared before that list is
    // gone.
    void TearDown() override { StepProgress::setHook({}); }

    // The steps the sheet reported; the user cancels once step cancelAt is done (0: never).
    QList<int> buildWith(int cancelAt, QString &html)
    {
        QList<int> steps;
        StepProgress::setHook([&steps, cancelAt](int step) {
            steps.append(step);
            // Returning true asks for a cancel once the step reaches cancelAt; with 0 it never
            // does.
            return cancelAt > 0 && step >= cancelAt;
        });
        // The sheet builds in its constructor, so the hook has to be in place first.
        const ThreeSections sheet(-1);
        html = sheet.htmlText();
        EXPECT_EQ(sheet.isNotCanceled(), cancelAt == 0);
        return steps;
    }
};

TEST_F(ReportSheetTest, BuildsHeadSectionsAndClosingReportingEachStep)
{
    QString html;
    EXPECT_EQ(buildWith(0, html), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(html, "<table width=100%><tr><td>Kopf</td></tr><tr><td>Teil 1</td></tr><tr><td>Teil 2</td></tr>"
                    "<tr><td>Teil 3</td></tr></table>");
}

// The sections after the cancel are skipped; a row says the sheet is
// incomplete, and the closing tags are still written.
TEST_F(ReportSheetTest, ACancelEndsTheDocumentShorterClosedAndMarkedIncomplete)
{
    const QString cut = "<tr><td><font color=red><b>Die Erstellung wurde abgebrochen: das Datenblatt ist "
                        "unvollständig!</b></font></td></tr>";
    QString html;
    EXPECT_EQ(buildWith(2, html), (QList<int>{1, 2}));
    EXPECT_EQ(html, "<table width=100%><tr><td>Kopf</td></tr><tr><td>Teil 1</td></tr>" + cut + "</table>");

    EXPECT_EQ(buildWith(1, html), (QList<int>{1}));
    EXPECT_EQ(html, "<table width=100%><tr><td>Kopf</td></tr>" + cut + "</table>");

    EXPECT_EQ(buildWith(4, html), (QList<int>{1, 2, 3, 4}));
    // Cancelling at step 4 still marks the sheet canceled, yet nothing is left to skip.
    EXPECT_FALSE(html.contains(cut)) << "a cancel after the last step cut nothing short";
}

TEST_F(ReportSheetTest, TheDocumentReadsTheSameEveryTime)
{
    const ThreeSections sheet(500);
    const QString first = sheet.htmlText();
    // A second read must not build again or append to the first text.
    EXPECT_EQ(sheet.htmlText(), first);
    EXPECT_TRUE(first.startsWith("<table width=500>"));
}

} // namespace
