/*
 * Tests the origin directory dialog. It shows the origin list, an address pane with links, a tree
 * of stock animals received from the current origin ending in a sum row, a table of foreign-bred
 * animals, HTML output, and the add, change and delete actions. The fixture records message boxes,
 * answering with m_answer, and records the URLs handed to the desktop instead of opening them.
 * Helpers write origins and bought animals into the store before the dialog is built. Modal
 * windows the dialog opens are driven by a zero-delay timer queued before the call, because their
 * own event loop runs it. The last tests change the store while a dialog is open and process
 * events before checking what it shows.
 */
#include "ABGABE_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "DesktopUrls.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HDlg.h"
#include "HerkunftsDlg.h"
#include "MessageBoxes.h"
#include "OPWidget.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Every link target of a pane, in document order, as a click would hand it on.
QStringList hrefsOf(const QTextDocument *document)
{
    QStringList hrefs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A link split over several formatted fragments repeats its href, so each href is
            // listed once; fragments without an href are skipped.
            if (format.isAnchor() && !format.anchorHref().isEmpty() && !hrefs.contains(format.anchorHref()))
                hrefs.append(format.anchorHref());
        }
    }
    return hrefs;
}

class HerkunftsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            // Returns the button index the test set in m_answer, so a test picks its answer before
            // the action that asks.
            return m_answer;
        });
        DesktopUrls::setHook([this](const QUrl &url) {
            m_opened.append(url);
            // Reports the URL as opened, so nothing leaves the test and m_opened shows exactly
            // what the dialog passed on.
            return true;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this, so they are cleared before the fixture is destroyed.
        MessageBoxes::setHook({});
        DesktopUrls::setHook({});
        m_folder.close();
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // Every origin gets the same last name and town. The list output test relies on this,
    // expecting the last name once per origin.
    QString addOrigin(const QString &designation, const QString &mail = QString(), const QString &http = QString())
    {
        HERKUNFT_ origin;
        origin.bez = designation;
        origin.nachname = "Kunz";
        origin.ort = "Celle";
        origin.clan = "vom " + designation;
        origin.mail = mail;
        origin.http = http;
        return store().addresses().addHerkunft(origin, false);
    }
    // A stock animal received from the origin on the day for the price.
    QString addBought(const QString &name, const QString &origin, const QString &day, const QString &price,
                      const QString &status = "1")
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = "weiblich";
        animal.status = status;
        animal.herkunft = origin;
        animal.birthText = "01.02.2024";
        COLOR_ colour;
        colour.rasse = "Rex";
        const QString id = store().stock().addStammtier(animal, colour, false);
        HERKUNFTTIER_ bought;
        bought.id = origin;
        bought.tid = id;
        bought.got = day;
        bought.euro = price;
        store().addresses().addHerkunftTier(bought);
        return id;
    }
    static QStandardItem *sumRow(HerkunftsDlg &dialog)
    {
        // The sum row is the model's last top-level row, read in the name column.
        return dialog.stockModel()->item(dialog.stockModel()->rowCount() - 1, HerkunftsDlg::NameColumn);
    }
    static QString cell(HerkunftsDlg &dialog, int row, int column)
    {
        return dialog.stockModel()->item(row, column)->text();
    }
    // The list as "name name*", the current one starred.
    static QString names(HerkunftsDlg &dialog)
    {
        const QListWidget *list = dialog.originList();
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text() + (list->item(row) == list->currentItem() ? "*" : "");
        return shown.join(' ');
    }
    // Runs the action with the origin editor it opens: the designation typed over, taken.
    static void withEditor(const QString &designation, const std::function<void()> &action)
    {
        QTimer::singleShot(0, [designation] {
            auto *editor = qobject_cast<HDlg *>(QApplication::activeModalWidget());
            ASSERT_TRUE(editor);
            auto *field = editor->findChild<QLineEdit *>("designation");
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, designation);
            for (QPushButton *button : editor->findChildren<QPushButton *>())
                if (button->text() == "&Übernehmen")
                    button->click();
        });
        action();
        QCoreApplication::processEvents();
    }
    // Opens the context menu at the centre of the row's first cell. This also selects that row's
    // animal; the tests close stockMenu themselves afterwards.
    static void rightClick(HerkunftsDlg &dialog, int row)
    {
        dialog.popTheContextMenu(dialog.stockView()->visualRect(dialog.stockModel()->index(row, 0)).center());
    }

    DataFolderBuilder m_folder;
    QStringList m_boxes;
    QList<QUrl> m_opened;
    // Button index returned by every recorded box; 0 unless a test changes it.
    int m_answer = 0;
};

} // namespace

// An origin without animals still gets a sum row of zero animals and zero price. With nothing to
// expand, both expand buttons and their menu actions are disabled.
TEST_F(HerkunftsDlgTest, AnOriginWithoutAnimalsShowsOnlyTheSumRowAndNothingToExpand)
{
    addOrigin("Leerhof");
    HerkunftsDlg dialog(nullptr, "Leerhof", QString());
    dialog.show();
    ASSERT_EQ(dialog.stockModel()->rowCount(), 1);
    EXPECT_EQ(cell(dialog, 0, HerkunftsDlg::NameColumn), "0 Tiere");
    EXPECT_EQ(cell(dialog, 0, HerkunftsDlg::PriceColumn), "0.00");
    EXPECT_EQ(sumRow(dialog)->data(Qt::UserRole).toString(), "Sum");
    EXPECT_FALSE(dialog.openAllButton()->isEnabled());
    EXPECT_FALSE(dialog.closeAllButton()->isEnabled());
    rightClick(dialog, 0);
    // The only row is the sum row, whose user-role data is "Sum", so going to a stock animal is
    // disabled.
    EXPECT_FALSE(dialog.gotoStammAction()->isEnabled()) << "the sum row names no animal";
    EXPECT_FALSE(dialog.openAllAction()->isEnabled());
    EXPECT_FALSE(dialog.closeAllAction()->isEnabled());
    dialog.stockMenu()->close();
}

// Prices are parsed per row: "12.5" shows 12.50, "abc" shows 0.00, "7" shows 7.00, and an empty
// price stays empty. The sum is 12.5 + 0 + 7 = 19.50 over four animals.
TEST_F(HerkunftsDlgTest, PricesThatAreNoNumbersShowAsZeroAndTheSumIsExact)
{
    const QString origin = addOrigin("Sonnenhof");
    addBought("Anni", origin, "03.04.2025", "12.5");
    addBought("Berta", origin, "04.04.2025", "abc");
    addBought("Cora", origin, "05.04.2025", "7");
    addBought("Dora", origin, "", "");
    HerkunftsDlg dialog(nullptr, "Sonnenhof", QString());
    ASSERT_EQ(dialog.stockModel()->rowCount(), 5);
    QMap<QString, QString> prices;
    // Rows are collected by name, so the test does not depend on the order of the animal rows.
    for (int row = 0; row < 4; ++row)
        prices[cell(dialog, row, HerkunftsDlg::NameColumn)] = cell(dialog, row, HerkunftsDlg::PriceColumn);
    EXPECT_EQ(prices, (QMap<QString, QString>{{"Anni", "12.50"}, {"Berta", "0.00"}, {"Cora", "7.00"}, {"Dora", ""}}));
    EXPECT_EQ(cell(dialog, 4, HerkunftsDlg::NameColumn), "4 Tiere");
    EXPECT_EQ(cell(dialog, 4, HerkunftsDlg::PriceColumn), "19.50");
    EXPECT_TRUE(dialog.openAllButton()->isEnabled());
    const int dora = dialog.stockModel()->findItems("Dora").value(0)->row();
    // An empty receiving day is shown as "---".
    EXPECT_EQ(cell(dialog, dora, HerkunftsDlg::DateColumn), "---") << "no date received";
    const int anni = dialog.stockModel()->findItems("Anni").value(0)->row();
    EXPECT_EQ(cell(dialog, anni, HerkunftsDlg::DateColumn), "03.04.2025");
}

// A handed-over and deceased animal (status "4") gets three child rows: data, hand-over and death.
// A kept animal has only the data row. The key given to the dialog has a leading space, and the
// matching animal is still made current and expanded.
TEST_F(HerkunftsDlgTest, AnimalRowsCarryTheirDataHandOverAndDeathAndTheGivenAnimalIsOpened)
{
    const QString origin = addOrigin("Sonnenhof");
    const QString sold = addBought("Anni", origin, "03.04.2025", "20", "4");
    ABGABE_ handOver;
    handOver.id = sold;
    handOver.dateText = "01.06.2025";
    handOver.price = "35";
    handOver.remark = "an Meier";
    store().sales().addAbgabe(handOver);
    TOD_ death;
    death.id = sold;
    death.dateText = "02.07.2025";
    death.cause = "Alter";
    store().sales().addTod(death);
    const QString kept = addBought("Berta", origin, "04.04.2025", "10");

    HerkunftsDlg dialog(nullptr, "Sonnenhof", " " + kept);
    QStandardItem *anni = dialog.stockModel()->findItems("Anni").value(0);
    ASSERT_TRUE(anni);
    ASSERT_EQ(anni->rowCount(), 3);
    const auto childRow = [&](int r) {
        QStringList texts;
        for (int c = 0; c < 4; ++c)
            texts << anni->child(r, c)->text();
        return texts;
    };
    // The fourth cell is compared with itself, so only the first three cells of the data row are
    // checked.
    EXPECT_EQ(childRow(0), (QStringList{"Tierdaten:", "01.02.2024 (geb.)", "weibl.", anni->child(0, 3)->text()}));
    // The hand-over price "35" is formatted with two decimals; the death row has no price.
    EXPECT_EQ(childRow(1), (QStringList{"Abgabe:", "01.06.2025", "35.00", "an Meier"}));
    EXPECT_EQ(childRow(2), (QStringList{"Tod:", "02.07.2025", "", "Alter"}));

    QStandardItem *berta = dialog.stockModel()->findItems("Berta").value(0);
    ASSERT_TRUE(berta);
    EXPECT_EQ(berta->rowCount(), 1) << "no hand-over or death rows for a kept animal";
    EXPECT_EQ(dialog.stockView()->currentIndex(), berta->index());
    EXPECT_TRUE(dialog.stockView()->isExpanded(berta->index()));
    EXPECT_FALSE(dialog.stockView()->isExpanded(anni->index()));
    // openAll expands every animal row and closeAll collapses them again, including the one opened
    // at start.
    dialog.openAll();
    EXPECT_TRUE(dialog.stockView()->isExpanded(anni->index()));
    dialog.closeAll();
    EXPECT_FALSE(dialog.stockView()->isExpanded(berta->index()));
}

// A right click sets the selected animal before the action runs, and triggering it accepts with
// that key. ok_pressed clears the key, so closing returns no animal.
TEST_F(HerkunftsDlgTest, GoingToAStockAnimalAcceptsWithItsKeyAndTheCloseButtonWithNone)
{
    const QString origin = addOrigin("Sonnenhof");
    const QString anni = addBought("Anni", origin, "03.04.2025", "20");
    HerkunftsDlg dialog(nullptr, "Sonnenhof", QString());
    dialog.show();
    rightClick(dialog, 0);
    EXPECT_EQ(dialog.selectedTierId().trimmed(), anni.trimmed());
    ASSERT_TRUE(dialog.gotoStammAction()->isEnabled());
    dialog.stockMenu()->close();
    dialog.gotoStammAction()->trigger();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedTierId().trimmed(), anni.trimmed());
    dialog.ok_pressed();
    EXPECT_EQ(dialog.selectedTierId(), "");
}

// Both foreign animals carry the origin as code. The relation reads "Züchter" when clan is the
// origin too and "Besitzer" when clan names another origin.
TEST_F(HerkunftsDlgTest, ForeignBredAnimalsNameTheirRelationAndTheViewButtonSwitchesTables)
{
    const QString origin = addOrigin("Sonnenhof");
    const QString other = addOrigin("Waldrand");
    FREMDTIER_ bred;
    bred.name = "Fina";
    bred.sex = "weiblich";
    bred.clan = origin;
    bred.code = origin;
    store().foreign().addFremdtier(bred);
    FREMDTIER_ owned;
    owned.name = "Gero";
    owned.sex = "männlich";
    owned.clan = other;
    owned.code = origin;
    store().foreign().addFremdtier(owned);

    HerkunftsDlg dialog(nullptr, "Sonnenhof", QString());
    ASSERT_EQ(dialog.foreignModel()->rowCount(), 2);
    QMap<QString, QString> relations;
    for (int row = 0; row < 2; ++row)
        relations[dialog.foreignModel()->item(row, 0)->text()] =
            dialog.foreignModel()->item(row, HerkunftsDlg::RelationColumn)->text();
    EXPECT_EQ(relations, (QMap<QString, QString>{{"Fina", "Züchter"}, {"Gero", "Besitzer"}}));

    EXPECT_EQ(dialog.tables()->currentWidget(), dialog.stockView());
    // changeView toggles the stacked widget between the stock and foreign views, and the button
    // text changes with each switch.
    dialog.changeView();
    EXPECT_EQ(dialog.tables()->currentWidget(), dialog.foreignView());
    EXPECT_EQ(dialog.viewButton()->text(), "Fremdzuchttiere...");
    dialog.changeView();
    EXPECT_EQ(dialog.viewButton()->text(), "für eigene Tiere...");
}

TEST_F(HerkunftsDlgTest, TheSingleOriginSheetSavedAsHtmlHoldsTheTitleAndAlternatingRows)
{
    const QString origin = addOrigin("Sonnenhof");
    addBought("Anni", origin, "03.04.2025", "12.5");
    addBought("<b>Berta</b>", origin, "04.04.2025", "7");
    HerkunftsDlg dialog(nullptr, "Sonnenhof", QString());
    // doOutputSingle prints the list's current item, so the origin is made current first.
    dialog.originList()->setCurrentItem(dialog.originList()->findItems("Sonnenhof", Qt::MatchExactly).value(0));

    QString shown;
    // Queued before doOutputSingle so it runs inside the output dialog's modal loop, copies the
    // pane's HTML and accepts.
    QTimer::singleShot(0, [&] {
        auto *output = qobject_cast<OP_Dlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(output);
        shown = output->outputWidget()->textPane()->toHtml();
        output->accept();
    });
    dialog.doOutputSingle();
    // The HTML is written to the working directory and read back as UTF-8; the file is left there
    // and its path is printed when a check fails.
    const QString path = QDir::current().absoluteFilePath("herkunft-sonnenhof.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shown.toUtf8());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(saved.contains("Herkunftsdaten von Sonnenhof")) << qPrintable(path);
    EXPECT_TRUE(saved.contains("#e2eaff", Qt::CaseInsensitive));
    EXPECT_TRUE(saved.contains("Erhaltene Tiere"));

    const QString html = dialog.singleHtml();
    // Six rows carry the alternate colour when two animals are listed.
    EXPECT_EQ(html.count("bgcolor=#e2eaff"), 6) << "the second of two rows";
    // An animal name holding markup appears escaped in the output and never as live markup.
    EXPECT_TRUE(html.contains("&lt;b&gt;Berta&lt;/b&gt;"));
    EXPECT_FALSE(html.contains("<b>Berta</b>"));
}

TEST_F(HerkunftsDlgTest, TheListOutputHoldsEveryListedOriginButNotTheOwnBreeding)
{
    addOrigin("Sonnenhof");
    addOrigin("Waldrand");
    // Without a designation the list shows every stored origin in order.
    HerkunftsDlg dialog(nullptr, QString(), QString());
    QStringList listed;
    for (int row = 0; row < dialog.originList()->count(); ++row)
        listed << dialog.originList()->item(row)->text();
    EXPECT_EQ(listed, (QStringList{"Sonnenhof", "Waldrand"}));
    const QString html = dialog.listHtml();
    EXPECT_TRUE(html.contains("Alle Herkunftsanschriften"));
    // One address block per listed origin; the own breeding adds none.
    EXPECT_EQ(html.count("<b>Anschrift</b>"), 2);
    EXPECT_EQ(html.count("Kunz"), 2);
}

TEST_F(HerkunftsDlgTest, OnlyWebAndPlainMailLinksLeaveTheProgram)
{
    // Two origins are stored: the first with a mail address that has a query part and a file URL
    // as web page, the second with a plain address and a host without a scheme.
    addOrigin("Gefahr", "zucht@example.org?attach=/etc/passwd", "file:///etc/passwd");
    addOrigin("Gut", "zucht@example.org", "www.example.org");
    HerkunftsDlg dialog(nullptr, "Gefahr", QString());
    const QStringList dangerous = hrefsOf(dialog.addressPane()->document());
    // Exactly one mail link and one web link are expected in the pane.
    ASSERT_EQ(dangerous.size(), 2);
    for (const QString &href : dangerous)
        dialog.openLink(QUrl(href));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_boxes.size(), 2);
    // Each refused link raises one box titled "Link..." and nothing is passed to the desktop.
    EXPECT_TRUE(m_boxes.value(0).startsWith("Link... | Dieser Link wird nicht geöffnet"));

    dialog.loadHerkunft(dialog.originList()->findItems("Gut", Qt::MatchExactly).value(0));
    for (const QString &href : hrefsOf(dialog.addressPane()->document()))
        dialog.openLink(QUrl(href));
    EXPECT_EQ(m_opened, (QList<QUrl>{QUrl("mailto:zucht@example.org"), QUrl("http://www.example.org")}));
    EXPECT_EQ(m_boxes.size(), 2);
}

// Values hold markup, a "%2" marker and a quote. The pane shows them as literal text, and the
// quote in the web address is percent-encoded as %22 in the href.
TEST_F(HerkunftsDlgTest, StoredValuesCannotBreakOutOfThePaneOrItsLinks)
{
    HERKUNFT_ origin;
    origin.bez = "Haken";
    origin.nachname = "<img src=x>";
    origin.clan = "%2 & Co";
    origin.http = "http://example.org/\"onclick=\"x";
    store().addresses().addHerkunft(origin, false);
    HerkunftsDlg dialog(nullptr, "Haken", QString());
    const QString plain = dialog.addressPane()->toPlainText();
    EXPECT_TRUE(plain.contains("<img src=x>"));
    // If the pane text were filled by successive QString::arg calls, the "%2" inside the clan
    // would be replaced by a later value; it must survive unchanged.
    EXPECT_TRUE(plain.contains("%2 & Co")) << "filled once: a marker in a value stays";
    EXPECT_TRUE(hrefsOf(dialog.addressPane()->document()).contains("http://example.org/%22onclick=%22x"));
}

TEST_F(HerkunftsDlgTest, DeletingAsksWithTheNumberOfAnimalsThatReferToTheOrigin)
{
    const QString origin = addOrigin("Sonnenhof");
    addOrigin("Waldrand");
    const QString anni = addBought("Anni", origin, "03.04.2025", "20");
    addBought("Berta", origin, "04.04.2025", "10");
    FREMDTIER_ bred;
    bred.name = "Fina";
    bred.clan = origin;
    store().foreign().addFremdtier(bred);

    HerkunftsDlg dialog(nullptr, QString(), QString());
    dialog.show();
    // With no origin current, deleting only asks which origin is meant.
    dialog.delHerkunft();
    EXPECT_TRUE(m_boxes.value(0).startsWith("Welche Herkunft? | "));
    QListWidgetItem *item = dialog.originList()->findItems("Sonnenhof", Qt::MatchExactly).value(0);
    dialog.originList()->setCurrentItem(item);
    dialog.loadHerkunft(item);

    // Button 1 declines the question, so the origin stays stored.
    m_answer = 1; // "&Nein"
    dialog.delHerkunft();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_TRUE(m_boxes[1].startsWith("Löschen? | "));
    // The question counts the references: two stock animals and one foreign animal whose clan is
    // the origin.
    EXPECT_TRUE(m_boxes[1].contains("verweisen 2 Stammtiere und 1 Fremdzuchttiere"));
    EXPECT_FALSE(store().addresses().getHerkunftIdByName("Sonnenhof").isEmpty());

    m_answer = 0;
    dialog.delHerkunft();
    // Lets queued updates run before the list and the tables are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(store().addresses().getHerkunftIdByName("Sonnenhof").isEmpty());
    EXPECT_EQ(dialog.originList()->count(), 1);
    // After deleting, the stock model holds no rows at all, not even a sum row, unlike an origin
    // without animals.
    EXPECT_EQ(dialog.stockModel()->rowCount(), 0);
    EXPECT_FALSE(dialog.listHtml().contains("Sonnenhof"));
    // Deleting the origin leaves the stock animals' origin keys as they were.
    EXPECT_EQ(store().stock().getStammtier(anni).herkunft.trimmed(), origin.trimmed()) << "the animals keep the ID";
}

TEST_F(HerkunftsDlgTest, TheOwnBreedingIsShownButNotListedSoNothingIsMarked)
{
    // The own breeding is shown in the pane but has no list item. So no item is current, and
    // deleting or changing only raises a box each.
    HerkunftsDlg dialog(nullptr, "my breeding", QString());
    EXPECT_TRUE(dialog.originList()->findItems("my breeding", Qt::MatchExactly).isEmpty());
    EXPECT_EQ(dialog.originList()->currentItem(), nullptr);
    EXPECT_TRUE(dialog.addressPane()->toPlainText().contains("Anschrift"));
    dialog.delHerkunft();
    dialog.modHerkunft();
    EXPECT_EQ(m_boxes.size(), 2);
    EXPECT_TRUE(m_boxes.value(0).startsWith("Welche Herkunft?"));
    EXPECT_TRUE(m_boxes.value(1).startsWith("Keine Herkunft..."));
}

// Origins made and renamed in the editor show in the list once the store has
// reported them, the origin current and shown, the list in order.
TEST_F(HerkunftsDlgTest, OriginsMadeOrRenamedHereShowThroughTheStore)
{
    addOrigin("Sonnenhof");
    HerkunftsDlg dialog(nullptr, "Sonnenhof", QString());
    dialog.show();

    // The new origin becomes current, the list stays sorted, and its empty stock table shows zero
    // animals.
    withEditor("Birkenhof", [&dialog] { dialog.newHerkunft(); });
    EXPECT_EQ(names(dialog), "Birkenhof* Sonnenhof");
    EXPECT_EQ(sumRow(dialog)->text(), "0 Tiere") << "the new origin's tables";

    // Changing renames the current origin: it moves behind Sonnenhof in sorted order, and the old
    // designation no longer finds a key.
    withEditor("Zollhof", [&dialog] { dialog.modHerkunft(); });
    EXPECT_EQ(names(dialog), "Sonnenhof Zollhof*");
    EXPECT_EQ(store().addresses().getHerkunftIdByName("Birkenhof"), QString());
}

// A change made in another window reaches the directory: an origin renamed
// keeps its place as the one shown, its animals show as they are now, and the
// row the user opened stays open and current.
TEST_F(HerkunftsDlgTest, AChangeMadeElsewhereShowsWithTheOpenedRowKept)
{
    const QString origin = addOrigin("Sonnenhof");
    addOrigin("Waldrand");
    addBought("Anni", origin, "03.04.2025", "20");
    const QString berta = addBought("Berta", origin, "04.04.2025", "10");
    HerkunftsDlg dialog(nullptr, "Sonnenhof", berta);
    dialog.show();
    QCoreApplication::processEvents();

    // The origin and one of its animals are changed directly in the store, bypassing the dialog;
    // the processEvents call below delivers the store's notices.
    HERKUNFT_ renamed = store().addresses().getHerkunft(origin);
    // The copy read back is given the stored key before it is handed to modHerkunft.
    renamed.id = origin;
    renamed.bez = "Zollhof";
    renamed.ort = "Uelzen";
    store().addresses().modHerkunft(renamed);
    STAMMTIER_ animal = store().stock().getStammtier(berta);
    animal.name = "Bertha";
    // The animal's colour record is read back and passed unchanged, so only the name changes.
    store().stock().modStammtier(animal, store().stock().getStammColor(berta, false));
    QCoreApplication::processEvents();

    EXPECT_EQ(names(dialog), "Waldrand Zollhof*");
    EXPECT_TRUE(dialog.addressPane()->toPlainText().contains("Uelzen"));
    // The current row is the renamed animal the dialog opened with, still expanded, and the sum
    // row still counts both animals.
    const QModelIndex current = dialog.stockView()->currentIndex();
    EXPECT_EQ(current.siblingAtColumn(HerkunftsDlg::NameColumn).data().toString(), "Bertha");
    EXPECT_TRUE(dialog.stockView()->isExpanded(current));
    EXPECT_EQ(sumRow(dialog)->text(), "2 Tiere");
}
