/*
 * Checks how ListDocument builds an HTML list from a Look and a list of columns. A Look holds
 * markup pieces with %-placeholders and two row colours. setHead fills the head, and addRow,
 * addGroup and addLine append body rows. html() joins the head, the opening (rule, table tag and
 * caption row), the body and the closing. opening(), takeBody() and closing() give the same pieces
 * without the head, and takeBody hands the body over only once. Texts are escaped, and
 * HtmlFragment values go in as written.
 */
#include "ListDocument.h"

#include <gtest/gtest.h>

namespace {

// A small look whose pieces are easy to read in the expected texts.
ListDocument::Look plainListLook()
{
    ListDocument::Look look;
    // %1 takes the title, %2 the second text, and %3 the subheadings, each wrapped in subHeading.
    look.head = QStringLiteral("<h1>%1|%2</h1>%3");
    look.subHeading = QStringLiteral("<h2>%1</h2>");
    look.belowHead = QStringLiteral("<hr>");
    look.table = QStringLiteral("<table>");
    look.firstColour = QStringLiteral("white");
    look.secondColour = QStringLiteral("blue");
    // %1 takes the number of columns and %2 the escaped group label.
    look.groupLine = QStringLiteral("<tr><td colspan=%1>%2</td></tr>");
    look.closing = QStringLiteral("</table>");
    return look;
}

} // namespace

// Titles, captions and values are texts: markup and markers print as written.
TEST(ListDocumentTest, TextsAreEscapedAndValuesFilledInOnePass)
{
    ListDocument list(plainListLook(), {{.caption = QStringLiteral("A&B")}, {.caption = QStringLiteral("<i>")}});
    // An empty subheading still gives an empty <h2></h2>.
    list.setHead(QStringLiteral("T<1>"), QStringLiteral("%2 & co"), {QStringLiteral("seit %1"), QString()});
    // All values are filled in one pass. The "%2" in this cell, the "%2" in the second head text
    // and the "%1" in the subheading therefore stay literal instead of taking later arguments.
    list.addRow({QStringLiteral("%2"), QStringLiteral("<b>x</b>")});
    // A fragment from salesListCell is inserted unescaped. The row has one cell for two columns,
    // and the missing cell comes out empty. This second row takes the second colour, blue.
    list.addRow({HtmlFragment::salesListCell(QStringLiteral("<br>"))});
    EXPECT_EQ(list.html(), "<h1>T&lt;1&gt;|%2 &amp; co</h1><h2>seit %1</h2><h2></h2><hr><table><tr><td><b>A&amp;B</b>"
                           "</td><td><b>&lt;i&gt;</b></td></tr><tr><td bgcolor=white>%2</td><td bgcolor=white>&lt;b&gt;"
                           "x&lt;/b&gt;</td></tr><tr><td bgcolor=blue><br></td><td bgcolor=blue></td></tr></table>");
}

// One column on its own, with the expected caption cell and the expected first body row.
struct ListColumnCase
{
    const char *name;
    ListDocument::Column column;
    bool colourRows;
    const char *caption;
    const char *firstRow;
};

class ListDocumentColumns : public ::testing::TestWithParam<ListColumnCase>
{
};

TEST_P(ListDocumentColumns, ShapeTheCaptionAndTheCells)
{
    const ListColumnCase &c = GetParam();
    ListDocument::Look look = plainListLook();
    // With colourRows set, the colour moves from each cell to the <tr>, as in the "ColouredRow"
    // case.
    look.colourRows = c.colourRows;
    // captionTag makes the caption cells <th>, while body cells stay <td>.
    look.captionTag = QStringLiteral("th");
    ListDocument list(look, {c.column});
    list.addRow({QStringLiteral("v")});
    // No head was set. opening() never contains the head anyway; it starts at belowHead.
    EXPECT_EQ(list.opening().html(), QStringLiteral("<hr><table><tr>") + c.caption + QStringLiteral("</tr>"));
    EXPECT_EQ(list.takeBody().html(), QString::fromUtf8(c.firstRow));
}

// width and boldCaption shape only the caption cell. align, noWrap and textColour shape only the
// body cells, after the bgcolor. In "ColouredRow" the cell keeps its align but has no bgcolor of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListDocumentColumns,
    ::testing::Values(
        ListColumnCase{"Plain", {.caption = QStringLiteral("C")}, false, "<th><b>C</b></th>",
                       "<tr><td bgcolor=white>v</td></tr>"},
        ListColumnCase{"WidthAndNotBold", {.caption = QStringLiteral("C"), .width = QStringLiteral("20%"),
                                           .boldCaption = false},
                       false, "<th width=20%>C</th>", "<tr><td bgcolor=white>v</td></tr>"},
        ListColumnCase{"RightNoWrapColoured",
                       {.caption = QStringLiteral("C"), .align = ListDocument::Align::Right, .noWrap = true,
                        .textColour = QStringLiteral("red")},
                       false, "<th><b>C</b></th>",
                       "<tr><td bgcolor=white align=\"right\" style=\"white-space:nowrap\"><font color=red>v</font>"
                       "</td></tr>"},
        ListColumnCase{"ColouredRow", {.caption = QStringLiteral("C"), .align = ListDocument::Align::Center}, true,
                       "<th><b>C</b></th>", "<tr bgcolor=white><td align=\"center\">v</td></tr>"}),
    [](const auto &info) { return std::string(info.param.name); });

// Below a group line the colours start again, unless the look lets them run
// on; a line as it stands leaves them as they are. A list written in steps
// is the same document in pieces.
TEST(ListDocumentTest, GroupsRestartTheColoursAndPiecesMakeTheWhole)
{
    for (const bool runOn : {false, true}) {
        ListDocument::Look look = plainListLook();
        look.coloursRunOn = runOn;
        ListDocument list(look, {{.caption = QStringLiteral("C")}});
        list.setHead(QStringLiteral("T"), QStringLiteral("H"));
        // A head alone does not count; only added body content makes the list non-empty.
        EXPECT_TRUE(list.isEmpty());
        list.addRow({QStringLiteral("1")});
        // The label is escaped, and the colspan is the column count, here 1.
        list.addGroup(QStringLiteral("<G>"));
        list.addRow({QStringLiteral("2")});
        // A textTable line goes in unescaped and neither advances nor restarts the colours. With
        // restart, the colours run 1 white, group, 2 white, 3 blue. Running on, they run 1 white,
        // 2 blue, 3 white.
        list.addLine(HtmlFragment::textTable(QStringLiteral("<tr><td>sum</td></tr>")));
        list.addRow({QStringLiteral("3")});
        EXPECT_FALSE(list.isEmpty());
        const QString second = runOn ? "blue" : "white";
        const QString third = runOn ? "white" : "blue";
        const QString body = "<tr><td bgcolor=white>1</td></tr><tr><td colspan=1>&lt;G&gt;</td></tr><tr><td bgcolor=" +
                             second + ">2</td></tr><tr><td>sum</td></tr><tr><td bgcolor=" + third + ">3</td></tr>";
        EXPECT_EQ(list.html(), "<h1>T|H</h1><hr><table><tr><td><b>C</b></td></tr>" + body + "</table>") << runOn;
        // The three pieces together equal html() without the head.
        EXPECT_EQ((list.opening() + list.takeBody() + list.closing()).html(),
                  "<hr><table><tr><td><b>C</b></td></tr>" + body + "</table>");
        // After the first takeBody the body is gone, so a second call gives an empty fragment.
        EXPECT_EQ(list.takeBody().html(), "") << "taken once";
    }
}

// A group line without the number of columns takes the label alone; the
// order book's rule below the captions spans every column.
TEST(ListDocumentTest, TheOrderBookLookSpansItsRuleAndGroupLine)
{
    ListDocument list(ListDocument::orderBookLook(), {{.caption = QStringLiteral("A")}, {.caption = QStringLiteral("B")}});
    list.addGroup(QStringLiteral("März"));
    // The rule below the captions has colspan=2, one per column.
    EXPECT_TRUE(list.opening().html().endsWith("<tr><th><b>A</b></th><th><b>B</b></th></tr><tr><td colspan=2><hr></td></tr>"));
    // The order-book group line shows the label larger and bold, with no colspan.
    EXPECT_TRUE(list.takeBody().html().contains("<font size=+1><b>März</b></font>"));
}
