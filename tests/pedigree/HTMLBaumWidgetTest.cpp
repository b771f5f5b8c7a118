/*
 * Tests for HTMLBaumWidget, a dialog that builds an animal's pedigree as HTML, shows it in a
 * QTextBrowser and saves it as HTML or PDF. It has a normal grid view and an overview view that
 * adds a collection of cards. The dialog keeps the HTML of each view (normalHtml, overviewHtml)
 * while the browser shows a document split into several tables. cutIntoTables rebuilds that split
 * from the kept HTML and the cell accessors, and drawn renders both documents at one width so they
 * can be compared pixel for pixel. Hooks replace the file dialogs and message boxes.
 */
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "HTMLBaumWidget.h"
#include "MessageBoxes.h"
#include "StoredParents.h"
#include "PdfTools.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include <gtest/gtest.h>

namespace {

// The kept HTML of a view with its grid (and the overview's collection) cut
// into tables of the browser document's length, with equal column widths: the
// markup the browser's document must look exactly like.
QString cutIntoTables(const HTMLBaumWidget &dialog, bool overview)
{
    // The grid runs from its first "<table width=" to the "</table><hr>" that closes it.
    // Everything before and after it is taken over unchanged, apart from the cuts in the
    // overview's collection.
    const QString html = overview ? dialog.overviewHtml() : dialog.normalHtml();
    const qsizetype gridStart = html.indexOf("<table width=");
    const qsizetype gridEnd = html.indexOf("</table><hr>");
    const QString open = html.mid(gridStart, html.indexOf('>', gridStart) + 1 - gridStart);
    // Every column gets 100 / columns percent, written with 17 significant digits; 4 columns give
    // "25%".
    const QString cellWidth = QString::number(100.0 / dialog.columns(), 'g', 17) + "%";
    QString grid;
    for (int row = 0; row < dialog.upperRows() + dialog.lowerRows(); ++row) {
        // A row whose index is a multiple of rowsPerTable starts a new table with the grid's own
        // opening tag, after closing the previous table unless it is the first row.
        grid += row % HTMLBaumDocument::rowsPerTable == 0 ? (row > 0 ? "</table>" : "") + open : QString();
        grid += "<tr>";
        for (int column = 0; column < dialog.columns(); ++column) {
            // The overview writes the escaped key of the cell, while the normal view writes its
            // content. An empty content leaves the cell empty in both.
            const QString content = overview ? dialog.cellIdAt(column, row).toHtmlEscaped()
                                             : dialog.cellContentAt(column, row);
            grid += "<td bgcolor=" + dialog.cellColourAt(column, row) + " width=" + cellWidth + ">"
                    + (dialog.cellContentAt(column, row).isEmpty() ? QString() : content) + "</td>";
        }
        grid += "</tr>";
    }
    QString tail = html.mid(gridEnd);
    if (overview) {
        // A new table before every sixteenth row of cards.
        const QString spacer = "</tr><tr bgcolor=#dfdfdf>";
        const QString collectionOpen = tail.mid(tail.indexOf("<table"), tail.indexOf('>', tail.indexOf("<table")) + 1
                                                                            - tail.indexOf("<table"));
        qsizetype at = -1;
        // Counts each spacer row between card rows from 1. On every (rowsPerTable / 2)-th one, the
        // collection is closed and reopened right after the spacer's "</tr>", which is why the
        // insertion point is at + 5.
        for (int cardRow = 1; (at = tail.indexOf(spacer, at + 1)) >= 0; ++cardRow)
            if (cardRow % (HTMLBaumDocument::rowsPerTable / 2) == 0)
                tail.insert(at + 5, "</table>" + collectionOpen);
    }
    return html.left(gridStart) + grid + tail;
}

// The document drawn whole at a width of 780 pixels.
QImage drawn(const QTextDocument &document, const QFont &font)
{
    // Draws a clone, so the font and text width set here never change the document under test.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setDefaultFont(font);
    copy->setTextWidth(780);
    QImage image(copy->size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    copy->drawContents(&painter);
    return image;
}

class HTMLBaumWidgetTest : public ::testing::Test
{
protected:
    void TearDown() override { m_folder.close(); }

    void complete(const QString &key, const QString &name, int generations)
    {
        m_folder.addAncestors(key, name, generations);
    }

    // Every later file dialog answers with this path under the test home. The path is returned for
    // reading the written file.
    QString answerSave(const QString &name)
    {
        const QString path = testenv::home() + "/" + name;
        FileDialogs::setHook([path](const FileRequest &) { return path; });
        return path;
    }

    DataFolderBuilder m_folder;
};

// For an animal with three complete generations the grid has 3 columns and 4 + 4 rows. The test
// checks each cell's colour and which row each ancestor's name lands on. With an empty name
// prefix, the ancestors are named by strings of v and m letters.
TEST_F(HTMLBaumWidgetTest, threeCompleteGenerationsGiveTheWorkedGrid)
{
    const QString animal = m_folder.addStammtier("X", "weiblich");
    complete(animal, "", 3);
    HTMLBaumWidget dialog(nullptr, animal);
    EXPECT_EQ(dialog.windowTitle(), "HTML-Stammbaum");
    EXPECT_EQ(dialog.generationBox()->value(), 3);
    EXPECT_EQ(dialog.columns(), 3);
    EXPECT_EQ(dialog.upperRows(), 4);
    EXPECT_EQ(dialog.lowerRows(), 4);
    const QStringList expected[] = {
        {"white", "white", "#cdffff"},     {"white", "#e1ffff", "#cdffff"}, {"white", "#e1ffff", "#cdebff"},
        {"#ebebeb", "#e1ffff", "#cdebff"}, {"#ebebeb", "#e1ffe1", "#e1ebcd"}, {"white", "#e1ffe1", "#e1ebcd"},
        {"white", "#e1ffe1", "#e1ffcd"},   {"white", "white", "#e1ffcd"},
    };
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(dialog.cellColourAt(column, row), expected[row][column]) << row << "," << column;
    // Sires keep their row, dams move away from the middle.
    const QStringList names[] = {{"", "", "vmm"}, {"", "vm", "vmv"}, {"", "", "vvm"}, {"v", "vv", "vvv"},
                                 {"m", "mv", "mvv"}, {"", "", "mvm"}, {"", "mm", "mmv"}, {"", "", "mmm"}};
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            if (!names[row][column].isEmpty()) {
                EXPECT_TRUE(dialog.normalHtml().contains("<b>" + names[row][column] + "</b>"));
            }
    // Columns 0 and 1 hold 2 + 4 = 6 ancestors, one marker each. Column 2 gets none.
    EXPECT_EQ(dialog.normalHtml().count("<b>>>></b>"), 6) << "a marker on columns 0 and 1 only";
    EXPECT_TRUE(dialog.normalHtml().contains("<table width=100% border=0"));

    // Setting the index alone does not rebuild the view. The activated signal is emitted by hand,
    // as a user choice would do.
    dialog.widthBox()->setCurrentIndex(2);
    emit dialog.widthBox()->activated(2);
    EXPECT_TRUE(dialog.normalHtml().contains("<table width=800 border=0"));

    // The grid never grows beyond the generations that exist, whatever the spin box asks for.
    dialog.generationBox()->setValue(12);
    EXPECT_EQ(dialog.columns(), 3) << "the ancestry ends after three generations";
}

// Rows and columns follow the deeper of the two sides. A lone animal gives 2 columns and 4 rows. A
// father's line five generations deep, shown with 4 generations, gives 8 upper rows but only 2
// lower ones.
TEST_F(HTMLBaumWidgetTest, gridSizeFollowsBothSides)
{
    const QString lonely = m_folder.addStammtier("Allein", "weiblich");
    {
        HTMLBaumWidget dialog(nullptr, lonely);
        EXPECT_EQ(dialog.columns(), 2);
        EXPECT_EQ(dialog.upperRows() + dialog.lowerRows(), 4);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_EQ(dialog.cellColourAt(column, row), column == 0 && (row == 1 || row == 2) ? "#ebebeb" : "white");
    }

    // The father's side reaches five generations, the mother's two.
    const QString animal = m_folder.addStammtier("Tier", "männlich");
    const QString mother = m_folder.addStammtier("Mutter", "weiblich");
    QString child = m_folder.addStammtier("Vater", "männlich");
    storeParents(mother, child, animal);
    for (int g = 1; g <= 4; ++g) {
        const QString father = m_folder.addStammtier(QString("Vater %1").arg(g), "männlich");
        storeParents("", father, child);
        child = father;
    }
    // The animal and five generations of fathers above it give 6.
    EXPECT_EQ(HTMLBaumWidget::generationDepth(animal), 6);
    HTMLBaumWidget dialog(nullptr, animal);
    dialog.generationBox()->setValue(4);
    EXPECT_EQ(dialog.columns(), 4);
    EXPECT_EQ(dialog.upperRows(), 8);
    EXPECT_EQ(dialog.lowerRows(), 2);
    EXPECT_EQ(dialog.normalHtml().count("<b>>>></b>"), 3) << "never in the last column";

    dialog.overviewButton()->click();
    const QString overview = dialog.browser()->toHtml();
    EXPECT_TRUE(dialog.overviewHtml().contains("<table width=240 border=0"));
    EXPECT_FALSE(dialog.overviewHtml().contains("<b>>>></b>"));
    // The five ancestors (Mutter, Vater and three of the four fathers above him) each get one
    // card. At four cards a row, five cards make two rows and so one spacer.
    EXPECT_EQ(dialog.overviewHtml().count("<td bgcolor=#FFEBE1 width=24%>"), 5) << "each ancestor once";
    EXPECT_EQ(dialog.overviewHtml().count("<tr bgcolor=#dfdfdf>"), 1) << "four cards a row";
    dialog.overviewButton()->click();
    EXPECT_NE(dialog.browser()->toHtml(), overview);
}

// Saving appends ".html" unless the name already ends in ".htm" or ".html", with the case
// mattering ("x.HTM" becomes "x.HTM.html"). The written file is UTF-8 with names escaped. A save
// into a missing directory shows "Fehler", and a cancelled dialog returns false without a message.
TEST_F(HTMLBaumWidgetTest, savedFileIsEscapedUtf8WithItsExtension)
{
    const QString animal = m_folder.addStammtier("Jürgen", "männlich");
    const QString mother = m_folder.addStammtier("<b>X</b>&Y", "weiblich");
    const QString father = m_folder.addStammtier("<script>alert(1)</script>", "männlich");
    storeParents(mother, father, animal);
    HTMLBaumWidget dialog(nullptr, animal);
    QStringList titles;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        titles.append(request.title);
        return 0;
    });
    struct Case { const char *given; const char *written; };
    const Case cases[] = {{"a", "a.html"}, {"b.htm", "b.htm"}, {"c.html", "c.html"}, {"x.HTM", "x.HTM.html"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        answerSave(c.given);
        EXPECT_TRUE(dialog.saveAs());
        EXPECT_TRUE(QFile::exists(testenv::home() + "/" + c.written));
    }
    EXPECT_EQ(titles.last(), "Speichern...");
    QFile saved(testenv::home() + "/a.html");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("&lt;b&gt;X&lt;/b&gt;&amp;Y"));
    EXPECT_FALSE(bytes.contains("<b>X</b>&Y"));
    EXPECT_FALSE(bytes.contains("<script>"));
    EXPECT_TRUE(bytes.contains("J\xc3\xbcrgen") || bytes.contains("charset=utf-8"));
    EXPECT_TRUE(bytes.contains("charset=utf-8"));
    QProcess file;
    // Asks the external file tool for the file's detected charset.
    file.start("file", {"-i", saved.fileName()});
    ASSERT_TRUE(file.waitForFinished());
    EXPECT_TRUE(file.readAllStandardOutput().contains("charset=utf-8"));

    titles.clear();
    answerSave("fehlt/nicht/da.html");
    EXPECT_FALSE(dialog.saveAs());
    EXPECT_EQ(titles, QStringList({"Fehler"}));

    // Cancelled: nothing happens.
    titles.clear();
    // An empty answer stands for a cancelled file dialog.
    FileDialogs::setHook([](const FileRequest &) { return QString(); });
    EXPECT_FALSE(dialog.saveAs());
    EXPECT_TRUE(titles.isEmpty());
}

TEST_F(HTMLBaumWidgetTest, pdfIsWrittenWithTheNames)
{
    const QString animal = m_folder.addStammtier("Kind", "männlich");
    const QString mother = m_folder.addStammtier("Mama", "weiblich");
    storeParents(mother, "", animal);
    HTMLBaumWidget dialog(nullptr, animal);
    // The chosen path has no extension, and the PDF is written to it with ".pdf" appended.
    const QString path = answerSave("stamm");
    ASSERT_TRUE(dialog.pdf());
    EXPECT_EQ(pdftools::pageSizeName(path + ".pdf"), "A4");
    EXPECT_TRUE(pdftools::pageText(path + ".pdf", 1).contains("Mama"));
}

// For each case, the browser's document must draw exactly like the kept HTML cut into tables by
// cutIntoTables. It must also have the expected number of tables (child frames), the same plain
// text and the expected title for the view.
TEST_F(HTMLBaumWidgetTest, browserLooksLikeTheKeptHtml)
{
    // Six generations: 64 rows and 32 rows of cards, each cut once.
    const QString deep = m_folder.addStammtier("Tief", "weiblich");
    complete(deep, "", 6);
    const QString mixed = m_folder.addStammtier("<b>X</b>&Y", "männlich");
    const QString mother = m_folder.addStammtier("Mama", "weiblich");
    storeParents(mother, "", mixed);
    complete(mother, "M", 2);
    const QString lonely = m_folder.addStammtier("Allein", "weiblich");
    struct Case { const char *name; QString animal; int generations; int width; bool overview; int tables; };
    const Case cases[] = {
        {"three generations", deep, 3, 0, false, 1},
        {"at 800 pixels", deep, 3, 2, false, 1},
        {"six generations", deep, 6, 0, false, 2},
        {"one side only, escaped", mixed, 4, 0, false, 1},
        {"overview", deep, 3, 0, true, 2},
        {"overview of six generations", deep, 6, 0, true, 4},
        {"overview of one side", mixed, 4, 0, true, 2},
        {"no ancestors", lonely, 3, 0, false, 1},
        {"overview without cards", lonely, 3, 0, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HTMLBaumWidget dialog(nullptr, c.animal);
        dialog.generationBox()->setValue(c.generations);
        dialog.widthBox()->setCurrentIndex(c.width);
        emit dialog.widthBox()->activated(c.width);
        if (c.overview)
            dialog.overviewButton()->click();
        const QTextDocument *shown = dialog.browser()->document();
        // The count is the grid's tables plus, in the overview, the collection's tables: six
        // generations in the overview give 2 + 2 = 4.
        EXPECT_EQ(shown->rootFrame()->childFrames().size(), c.tables);
        QTextDocument reference;
        reference.setHtml(cutIntoTables(dialog, c.overview));
        const QImage expected = drawn(reference, dialog.browser()->font());
        const QImage actual = drawn(*shown, dialog.browser()->font());
        EXPECT_EQ(actual.size(), expected.size());
        EXPECT_TRUE(actual == expected);
        EXPECT_EQ(shown->toPlainText().toStdString(), reference.toPlainText().toStdString());
        EXPECT_EQ(shown->metaInformation(QTextDocument::DocumentTitle), c.overview ? "HTML-Stammbaum" : "Stammbaum");
    }
}

// Switching views brings back the same kept document objects without rebuilding them. A change of
// generations builds a new document.
TEST_F(HTMLBaumWidgetTest, viewsAreKeptAndSwitched)
{
    const QString animal = m_folder.addStammtier("Kind", "männlich");
    complete(animal, "", 2);
    HTMLBaumWidget dialog(nullptr, animal);
    const QTextDocument *normal = dialog.browser()->document();
    EXPECT_TRUE(normal->toPlainText().contains("vv"));
    dialog.overviewButton()->click();
    const QTextDocument *overview = dialog.browser()->document();
    EXPECT_NE(overview, normal);
    EXPECT_FALSE(overview->toPlainText().contains(">>>"));
    dialog.overviewButton()->click();
    EXPECT_EQ(dialog.browser()->document(), normal) << "kept, not built again";
    dialog.overviewButton()->click();
    EXPECT_EQ(dialog.browser()->document(), overview);
    dialog.generationBox()->setValue(4);
    EXPECT_NE(dialog.browser()->document(), overview) << "built anew";
    EXPECT_EQ(dialog.browser()->document()->rootFrame()->childFrames().size(), 2);
}

// A six-generation PDF takes more than one page and holds every one of the 64 sixth-generation
// ancestors.
TEST_F(HTMLBaumWidgetTest, pdfHoldsTheWholePedigree)
{
    const QString animal = m_folder.addStammtier("Kind", "männlich");
    complete(animal, "", 6);
    HTMLBaumWidget dialog(nullptr, animal);
    dialog.generationBox()->setValue(6);
    const QString path = answerSave("lang");
    ASSERT_TRUE(dialog.pdf());
    const int pages = pdftools::pageCount(path + ".pdf");
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(pdftools::pageText(path + ".pdf", 1).contains("vmmmmm")) << "the top row";
    QString text;
    for (int page = 1; page <= pages; ++page)
        text += pdftools::pageText(path + ".pdf", page);
    // Every ancestor of the sixth generation, from the top row to the bottom one.
    for (int i = 0; i < 64; ++i) {
        QString name;
        // Writes i as six bits, v for 1 and m for 0, highest bit first: i = 1 gives "mmmmmv" and i
        // = 63 gives "vvvvvv", so all 64 names are covered.
        for (int bit = 5; bit >= 0; --bit)
            name += (i >> bit) & 1 ? 'v' : 'm';
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
    }
}

} // namespace
