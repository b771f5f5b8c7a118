/*
 * Exercises the cash-book article, stock and order lists and the order dialog against the store
 * built by KassenFixture, with today fixed at 10.03.2026 so that dated headers can be compared
 * exactly. Each test adds articles and bookings through the fixture or the cash book, loads a list
 * view, and compares its model rows or its printed HTML with exact expected text. The rows are
 * flattened into strings by shownRows. Scripted message-box answers go into m_answers, and the
 * texts of the boxes shown are collected in m_boxes. whenShown drives a modal dialog from inside
 * the call that opens it, and QAbstractItemModelTester checks the model while it loads.
 */
#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "BestandListView.h"
#include "BestellDlg.h"
#include "BestellListView.h"
#include "Clock.h"
#include "EINNAHME_.h"
#include "KassenFixture.h"
#include "ObjectDataStore.h"
#include "PostenListView.h"
#include "ProgramSettings.h"
#include "QStringPrinter.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreCashBook.h"
#include "WhenShown.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace {

// The rows of a list, each as its cells joined by "|", children indented by two blanks.
QStringList shownRows(const QStandardItemModel &model, int columns, const QModelIndex &parent = {})
{
    // The rows are walked depth first, so each child follows its parent directly. Only the
    // validity of the parent decides the indent, so a grandchild would get the same two blanks as
    // a child.
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << model.index(row, column, parent).data().toString();
        rows << (parent.isValid() ? "  " : "") + cells.join('|');
        // Children hang off column 0 of their row, so the recursion descends through that index.
        rows += shownRows(model, columns, model.index(row, 0, parent));
    }
    return rows;
}

// Makes the row of that article current.
void choose(QTreeView &view, int idColumn, const QString &id)
{
    const QAbstractItemModel &model = *view.model();
    // MatchRecursive also searches inside the categories. With the hit limit of 1, the assert
    // below checks that the id was found at all, not that it is unique.
    const QModelIndexList found =
        model.match(model.index(0, idColumn), Qt::DisplayRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    // An ASSERT in a void helper returns only from choose, so on failure the test goes on with the
    // previous current row.
    ASSERT_EQ(found.size(), 1) << id.toStdString();
    view.setCurrentIndex(found.first());
}

class KassenListsTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        // With the fixed date, the stock header reads "Bestand vom 10.03.2026".
        Clock::setToday(QDate(2026, 3, 10));
    }
    void TearDown() override
    {
        // Undone before the fixture's own teardown, in reverse order to SetUp.
        Clock::reset();
        KassenFixture::TearDown();
    }
};

// One row of the reorder table: the reorder flag and minimum passed to addArticle, the stock
// quantity bought, and the Bestellen text expected for that article.
struct ReorderCase
{
    const char *reorder;
    const char *minimum;
    const char *stock;
    const char *shown;
};

} // namespace

TEST_F(KassenListsTest, TheArticlesAreGroupedByCategoryWithTheirCount)
{
    const QString hay = addArticle("Heu", "Straw/Hay", "1", "5");
    const QString straw = addArticle("Stroh", "Straw/Hay");
    const QString poster = addArticle("Plakat", "Advertisement");
    PostenListView list;
    QAbstractItemModelTester tester(list.model());
    list.loadData();
    EXPECT_EQ(shownRows(*list.model(), PostenListView::ColumnCount),
              (QStringList{"Straw/Hay|Anz.:  2||||", "  |Heu|25.00 kg / 12.50||ja|" + hay,
                           "  |Stroh|25.00 kg / 12.50||nein|" + straw, "Advertisement|Anz.:  1||||",
                           "  |Plakat|25.00 kg / 12.50||nein|" + poster}));

    // A category row offers nothing; an article row all four.
    list.tree()->setCurrentIndex(list.model()->index(0, 0));
    // A separator counts as not enabled here, so only a real, enabled action fails the check.
    for (QAction *action : list.contextMenu()->actions())
        EXPECT_FALSE(action->isEnabled() && !action->isSeparator()) << action->text().toStdString();
    choose(*list.tree(), PostenListView::Id, hay);
    int enabled = 0;
    for (QAction *action : list.contextMenu()->actions())
        enabled += action->isEnabled() && !action->isSeparator();
    // An article row enables four actions.
    EXPECT_EQ(enabled, 4);
}

// Deleting an article takes its stock row and every booking of it along; its
// category goes with its last article.
TEST_F(KassenListsTest, DeletingAnArticleRemovesItsBookingsAndStock)
{
    const QString hay = addArticle("Heu", "Straw/Hay");
    const QString food = addArticle("Pellets", "Food");
    // Each article gets one sale and one purchase, so each booking table starts with two rows.
    for (const QString &article : {hay, food}) {
        EINNAHME_ sale;
        sale.posid = article;
        sale.menge = "1.00";
        sale.datum = "01.03.2026";
        store().cashBook().addEinnahme(sale);
        AUSGABE_ purchase;
        purchase.posid = article;
        purchase.menge = "2.00";
        purchase.datum = "01.02.2026";
        store().cashBook().addAusgabe(purchase);
    }
    PostenListView list;
    list.show(); // the list follows the store while it is shown
    list.loadData();
    choose(*list.tree(), PostenListView::Id, hay);
    m_answers = {1}; // "&Nein, abbrechen"
    // Refusing leaves the article table untouched at two rows.
    list.delInput();
    EXPECT_EQ(dbfRows("artman.dbf", {"ID"}).size(), 2);
    // Answer 0 confirms the deletion.
    m_answers = {0};
    list.delInput();
    // The shown list reloads when the store's change notice is delivered through the event loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.last().startsWith("Posten löschen..."));
    // In each table only the row belonging to Pellets remains.
    for (const char *table : {"artman.dbf", "bestman.dbf", "einbu.dbf", "ausbu.dbf"})
        EXPECT_EQ(dbfRows(table, {"ID"}).size(), 1) << table;
    EXPECT_EQ(dbfRows("einbu.dbf", {"POSID"}), QStringList{food});
    EXPECT_EQ(dbfRows("ausbu.dbf", {"POSID"}), QStringList{food});
    // Straw/Hay lost its last article, so its category row is gone as well.
    EXPECT_EQ(shownRows(*list.model(), 2), (QStringList{"Food|Anz.:  1", "  |Pellets"}));

    // Nothing chosen: the user is asked to choose and nothing happens.
    list.tree()->setCurrentIndex({});
    // Cleared so that the count below sees only the message from this call.
    m_boxes.clear();
    list.delInput();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Welcher Posten/Artikel..."));
}

// A category the user closed stays closed when the list reads the store again.
TEST_F(KassenListsTest, AClosedCategoryStaysClosedWhenTheListFollowsTheStore)
{
    addArticle("Heu", "Straw/Hay");
    addArticle("Pellets", "Food");
    PostenListView list;
    list.show();
    list.loadData();
    // The match starts at the top-level row 0 without MatchRecursive, so it finds category rows
    // only. An empty result becomes an invalid index. The category is looked up anew each time
    // because a reload can rebuild the rows and leave earlier indexes stale.
    const auto category = [&list](const QString &name) {
        const QModelIndexList found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name);
        return found.isEmpty() ? QModelIndex() : found.first();
    };
    ASSERT_TRUE(category("Straw/Hay").isValid());
    list.tree()->setFocus();
    list.tree()->setCurrentIndex(category("Straw/Hay"));
    QTest::keyClick(list.tree(), Qt::Key_Left); // the user closes the category
    ASSERT_FALSE(list.tree()->isExpanded(category("Straw/Hay")));

    addArticle("Stroh", "Straw/Hay"); // made elsewhere
    // Lets the store's change notice reach the shown list, which then reads the store again.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.model()->rowCount(category("Straw/Hay")), 2) << "the new article is read";
    EXPECT_FALSE(list.tree()->isExpanded(category("Straw/Hay")));
    // Food was never closed, so it is still expanded after the reload.
    EXPECT_TRUE(list.tree()->isExpanded(category("Food")));
}

TEST_F(KassenListsTest, TheStockListShowsValuePerUnitAndWhatToReorder)
{
    // Worked cases: with reorder on and minimum 5, stock 5.00 gives "nein" and 4.99 gives "ja".
    // Reorder "0" gives "nein" even at 1.00 below the minimum. An empty minimum gives "nein" at
    // 0.00. Minimum "viel" gives "ja" at -1.00. The case 5.49 against 5.5 shows that decimals of
    // the minimum count.
    const ReorderCase cases[] = {{"1", "5", "5.00", "nein"},   {"1", "5", "4.99", "ja"},
                                 {"0", "5", "1.00", "nein"},   {"1", "", "0.00", "nein"},
                                 {"1", "viel", "-1.00", "ja"}, {"1", "5.5", "5.49", "ja"}};
    QStringList expected;
    for (const ReorderCase &c : cases) {
        // The name is built from the case's values, so every row is distinct; the rows are
        // compared in the order they were added.
        const QString id = addArticle(QString("Heu %1 %2 %3").arg(c.reorder, c.minimum, c.stock), "Straw/Hay",
                                      c.reorder, c.minimum);
        buy(id, c.stock, "0.00");
        expected << QString::fromUtf8(c.shown);
    }
    const QString valued = addArticle("Pellets", "Food");
    // 4 kg worth 10 gives the value per unit 2.50 shown in the Pellets row.
    buy(valued, "4", "10");
    addArticle("Plakat", "Advertisement");
    BestandListView list;
    QAbstractItemModelTester tester(list.model());
    list.loadData();
    const SpecialItemModel &model = *list.model();
    const QModelIndex straw = model.index(1, 0);
    // Straw/Hay is the second category row; this assert guards that order before the child rows
    // are read.
    ASSERT_EQ(straw.data().toString(), "Straw/Hay");
    QStringList shown;
    for (int row = 0; row < model.rowCount(straw); ++row)
        shown << model.index(row, BestandListView::Bestellen, straw).data().toString();
    EXPECT_EQ(shown, expected);
    // Only the columns up to and including Mindestmenge are compared.
    const QStringList rows = shownRows(model, BestandListView::Mindestmenge + 1);
    EXPECT_EQ(rows.mid(0, 2), (QStringList{"Food|Anz.:  1|||||", "  |Pellets|4.00 kg|10.00|2.50|nein|"}));
    // The Heu row for 1 5 5.00 shows its minimum of 5; a value of 0.00 gives 0.00 per unit.
    EXPECT_EQ(rows.mid(2, 2), (QStringList{"Straw/Hay|Anz.:  6|||||", "  |Heu 1 5 5.00|5.00 kg|0.00|0.00|nein|5"}));
    // Straw/Hay fills rows 2 to 8, its category row plus six articles, so Advertisement starts at
    // row 9.
    EXPECT_EQ(rows.mid(9), (QStringList{"Advertisement|Anz.:  1|||||", "  |Plakat|0.00 kg|0.00|0.00|nein|"}));
}

// Every stored value reaches the printed and saved list as text.
TEST_F(KassenListsTest, ThePrintedListsEscapeStoredValues)
{
    // Tags and an ampersand in the name must come out escaped in both printed lists.
    addArticle("<b>Heu</b> & Stroh", "Straw/Hay", "1", "5");
    BestandListView stock;
    stock.loadData();
    const QString stockHtml = stock.document().html();
    EXPECT_TRUE(stockHtml.contains("&lt;b&gt;Heu&lt;/b&gt; &amp; Stroh")) << stockHtml.toStdString();
    EXPECT_TRUE(stockHtml.contains("Bestand vom 10.03.2026"));
    BestellListView orders;
    orders.loadData();
    const QString orderHtml = orders.document().html();
    EXPECT_TRUE(orderHtml.contains("&lt;b&gt;Heu&lt;/b&gt; &amp; Stroh")) << orderHtml.toStdString();
    // No raw tag from the name survives in the order list.
    EXPECT_FALSE(orderHtml.contains("<b>Heu"));
    // The order body holds a single row, the one for this article.
    EXPECT_EQ(orders.document().takeBody().html().count("<tr>"), 1);
}

// The printed lists take their header and cells from the columns of their
// view, the printed ones only; the rows alternate white and light blue, from
// white again under each category.
TEST_F(KassenListsTest, ThePrintedListsHoldThePrintedColumnsInAlternatingRows)
{
    const QString hay = addArticle("Heu", "Straw/Hay", "1", "5");
    buy(hay, "2", "8");
    const QString straw = addArticle("Stroh", "Straw/Hay", "1", "5");
    buy(straw, "9", "18");
    const QString pellets = addArticle("Pellets", "Food");
    buy(pellets, "1", "3");
    // The currency is escaped the same way as it appears in the printed header.
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry).toHtmlEscaped();
    // The table prelude that both printed lists put before their header cells.
    const QString open = "<tr><td><hr></td></tr><tr><td></td></tr><tr><td><table width=100% border=0 cellpadding=2 "
                         "cellspacing=2><tr bgcolor=#F9FACF>";
    // Builds one body row in which every cell carries the same background colour.
    const auto cells = [](const char *colour, const QStringList &texts) {
        QString row = "<tr>";
        for (const QString &text : texts)
            row += QString("<td bgcolor=%1>%2</td>").arg(colour, text);
        return row + "</tr>\n";
    };
    const char *white = "white";
    const char *blue = "\"#e2eaff\"";

    BestandListView stock;
    stock.loadData();
    EXPECT_EQ(stock.document().opening().html(),
              open + "<td><b>Artikel/Posten</b></td><td><b>Bestand</b></td><td><b>Wert[" + currency +
                  "]</b></td><td><b>Bestellen?</b></td><td><b>Mindestmenge</b></td></tr>");
    // The colouring restarts under each category: Pellets and Heu are first and white, and Stroh,
    // second under Straw/Hay, is blue. Heu at 2 is below its minimum of 5 and shows "ja"; Stroh at
    // 9 shows "nein".
    EXPECT_EQ(stock.document().takeBody().html(), "<tr bgcolor=\"#FCE9CD\"><td colspan=5><b>Food</b></td></tr>\n" +
                        cells(white, {"Pellets", "1.00 kg", "3.00", "nein", ""}) +
                        "<tr bgcolor=\"#FCE9CD\"><td colspan=5><b>Straw/Hay</b></td></tr>\n" +
                        cells(white, {"Heu", "2.00 kg", "8.00", "ja", "5"}) +
                        cells(blue, {"Stroh", "9.00 kg", "18.00", "nein", "5"}));

    BestellListView orders;
    orders.loadData();
    EXPECT_EQ(orders.document().opening().html(),
              open + "<td><b>Kategorie</b></td><td><b>Artikel/Posten</b></td><td><b>Minusbestand</b></td><td><b>"
                     "bevorzugter Händler</b></td></tr>");
    // Only Heu is listed; order rows carry the category as a cell instead of category rows.
    EXPECT_EQ(orders.document().takeBody().html(), cells(white, {"Straw/Hay", "Heu", "25.00 kg / 12.50", ""}));
}

// An accepted order leaves the row on its article: a second "Bearbeiten" opens
// the same article.
TEST_F(KassenListsTest, AnAcceptedOrderKeepsItsArticle)
{
    const QString hay = addArticle("Heu", "Straw/Hay", "1", "5");
    buy(hay, "2", "8");
    const QString full = addArticle("Stroh", "Straw/Hay", "1", "5");
    // Stroh at 5 meets its minimum of 5, so it stays off the order list.
    buy(full, "5", "8");
    // With reorder "0", Pellets stays off the list even though it has no stock.
    addArticle("Pellets", "Food", "0", "5");
    BestellListView list;
    QAbstractItemModelTester tester(list.model());
    list.loadData();
    ASSERT_EQ(shownRows(*list.model(), BestellListView::ColumnCount),
              QStringList{"Straw/Hay|Heu|25.00 kg / 12.50||" + hay});
    // Row 0 is the single row, the one for Heu.
    list.tree()->setCurrentIndex(list.model()->index(0, 0));
    QStringList opened;
    for (int run = 0; run < 2; ++run) {
        // The handler is registered before modInput opens the modal dialog; each round opens and
        // accepts the dialog once.
        whenShown<BestellDlg>([&](BestellDlg *dialog) {
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text() == "Heu")
                    opened << label->text() + " " + dialog->findChild<QLineEdit *>("quantity")->text();
            // Clicking "correct" enables the minimum-stock mark, as the next test shows.
            dialog->findChild<QCheckBox *>("correct")->click();
            dialog->findChild<QCheckBox *>("belowMinimum")->setChecked(true);
            dialog->ok_pressed();
        });
        list.modInput();
    }
    // Both rounds opened Heu with its stock of 2.00.
    EXPECT_EQ(opened, (QStringList{"Heu 2.00", "Heu 2.00"}));
    // After the accepted order the row still carries Heu's id.
    EXPECT_EQ(list.model()->index(0, BestellListView::Id).data().toString(), hay);
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
}

// The order's stock quantity and value change only through bookings: they are
// shown read-only. The minimum-stock mark, open on "Bestellung korrigieren...",
// and the comment are kept on the article's stock row.
TEST_F(KassenListsTest, AnOrderStoresItsMarkAndCommentAndShowsTheStockReadOnly)
{
    const QString hay = addArticle("Heu", "Straw/Hay", "1", "5");
    buy(hay, "2", "8");
    // Opened directly on the article's id with no parent widget.
    BestellDlg dialog(nullptr, hay);
    auto *quantity = dialog.findChild<QLineEdit *>("quantity");
    auto *value = dialog.findChild<QLineEdit *>("value");
    auto *mark = dialog.findChild<QCheckBox *>("belowMinimum");
    EXPECT_TRUE(quantity->isReadOnly());
    EXPECT_TRUE(value->isReadOnly());
    // These values come from buy(hay, "2", "8").
    EXPECT_EQ(quantity->text() + " / " + value->text(), "2.00 / 8.00");
    EXPECT_FALSE(mark->isEnabled());
    dialog.findChild<QCheckBox *>("correct")->click();
    EXPECT_TRUE(mark->isEnabled());
    EXPECT_TRUE(quantity->isReadOnly()) << "correcting the order does not open the stock";
    mark->setChecked(true);
    dialog.findChild<QTextEdit *>("comment")->setPlainText("bei <Müller> bestellen");
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
    // NACH 1 stores the checked mark; MENGE and WERT keep the bought values.
    EXPECT_EQ(dbfRows("bestman.dbf", {"ID", "MENGE", "WERT", "NACH"}), QStringList{hay + "|2.00|8.00|1"});
    // The comment is stored as typed, angle brackets included.
    EXPECT_EQ(store().cashBook().getBestand(hay).desc, "bei <Müller> bestellen");

    // Unless corrected, the mark stays as stored; the comment is kept in any case.
    BestellDlg again(nullptr, hay);
    // The mark is read back from the stored NACH.
    EXPECT_TRUE(again.findChild<QCheckBox *>("belowMinimum")->isChecked());
    again.findChild<QCheckBox *>("belowMinimum")->setChecked(false);
    again.findChild<QTextEdit *>("comment")->clear();
    again.ok_pressed();
    // Without "correct", unchecking the disabled mark is not saved, so NACH stays 1.
    EXPECT_EQ(dbfRows("bestman.dbf", {"ID", "NACH"}), QStringList{hay + "|1"});
    // The cleared comment replaces the stored one.
    EXPECT_EQ(store().cashBook().getBestand(hay).desc, "");
}
