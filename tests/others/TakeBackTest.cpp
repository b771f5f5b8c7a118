/*
 * Tests the take-back dialog for one animal and the list that shows each take-back under its sale.
 * The fixture builds a data folder with one stock animal and one buyer. It sends every message box
 * into a string list instead of showing it. It also gives helpers that record take-backs through
 * the sales store and read the written rows back from the table file. The list tests change data
 * through the list or the store, then call settle() to run pending events before checking the
 * model, since the list only follows the store's reports.
 */
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AppPaths.h"
#include "BackDirectDlg.h"
#include "BackTierDlg.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "DbfRows.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreSales.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TakeBackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each box is recorded as "title | text" and answered with 0. The tests compare these
        // strings, and with this answer the delete test's confirmation question lets the deletion
        // go ahead.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            return 0;
        });
        // Keys are trimmed so they match the ids held in records and model cells in the
        // comparisons below.
        m_animal = m_folder.addStammtier("Mara", "weiblich").trimmed();
        ADRESSE_ buyer;
        buyer.bez = "Meier";
        m_buyer = store().addresses().addAbnehmer(buyer, true).trimmed();
    }
    void TearDown() override
    {
        // An empty hook replaces the lambda, which captures this, so it cannot be called once the
        // fixture is gone.
        MessageBoxes::setHook({});
        m_folder.close();
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    // The store's report of the writes, and the catching up of a list a dialog held back.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Compares the whole label, mnemonic ampersand included, as in "&Übernehmen". Every matching
    // button is clicked, and no match clicks nothing, so the test then fails on the dialog's
    // result.
    static void clickText(QWidget &window, const QString &text)
    {
        for (QPushButton *button : window.findChildren<QPushButton *>())
            if (button->text() == text)
                button->click();
    }
    // Both prices are fixed at 40 and 30. The returned id is that of the last take-back the store
    // lists for the animal, so it relies on the new record coming last.
    QString addTakeBack(const QString &handOver, const QString &back, const QString &remark)
    {
        RUECKNAHME_ takeBack;
        takeBack.animal = m_animal;
        takeBack.handOverText = handOver;
        takeBack.handOverPrice = "40";
        takeBack.buyer = m_buyer;
        takeBack.backText = back;
        takeBack.backPrice = "30";
        takeBack.remark = remark;
        store().sales().addRuecknahme(takeBack);
        return store().sales().getRuecknahmenOfTier(m_animal).last().id.trimmed();
    }
    // The folder is closed first so the file is read as written, and the store is reopened so
    // calls after this helper still find it open. Each row is the four named fields joined with
    // "|", for example the animal key, "2021-06-01", "30" and "erste" in the list test.
    QStringList takeBackRows()
    {
        m_folder.close();
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + "backrev.dbf", {"TID", "ZAM", "ZPREIS", "BEM"});
        store().openDatabase();
        return rows;
    }

    // Builds the data folder the store works in; closed in TearDown.
    DataFolderBuilder m_folder;
    QString m_animal;
    QString m_buyer;
    // Every message box raised, in order, as "title | text".
    QStringList m_boxes;
};

TEST_F(TakeBackTest, TheDialogShowsTheHandOverAndBuildsTheRecordWhenTicked)
{
    ABGABE_ handOver;
    handOver.id = m_animal;
    handOver.buyer = m_buyer;
    handOver.dateText = "01.03.2022";
    handOver.price = "40";
    handOver.remark = "mit Papieren";
    store().sales().addAbgabe(handOver);

    // The dialog is never shown, so the checks below use labels and isEnabledTo rather than
    // anything that needs a visible window.
    BackTierDlg dialog(nullptr, m_animal);
    EXPECT_EQ(dialog.findChild<QLabel *>("buyer")->text(), "Meier");
    EXPECT_EQ(dialog.findChild<QLabel *>("handOverDate")->text(), "01.03.2022");
    EXPECT_EQ(dialog.findChild<QLabel *>("handOverPrice")->text(), "40");
    EXPECT_EQ(dialog.findChild<QLabel *>("handOverRemark")->text(), "mit Papieren");
    auto *box = dialog.findChild<QCheckBox *>("takenBack");
    auto *price = dialog.findChild<QLineEdit *>("backPrice");
    EXPECT_FALSE(price->isEnabledTo(&dialog));
    // Ticking enables the price field and unticking disables it again. The third click leaves the
    // box ticked for the rest of the test.
    box->click();
    EXPECT_TRUE(price->isEnabledTo(&dialog));
    box->click();
    EXPECT_FALSE(price->isEnabledTo(&dialog));
    box->click();

    price->setText("123456789"); // wider than the take-back column
    // Nine characters fail the check, so exactly one box explains it and the dialog stays open.
    // Its result is still Rejected, the value a QDialog has before it is accepted.
    clickText(dialog, "&Übernehmen");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.first(), "Betrag... | Der Rückkauf-Betrag ist inkorrekt!\n\nBitte verwenden Sie für die "
                               "Betragseingabe nur Zahlen und ein Komma oder einen Punkt als Trennzeichen\nfür die "
                               "sog. \"Nachkommastellen\" (den Cent-Anteil).\nGespeichert werden höchstens 8 Zeichen.");
    price->clear();
    // Typed key by key so the field's input rules apply. "12,50" reaches the record as "12.5": the
    // comma is read as a point and the trailing zero dropped.
    QTest::keyClicks(price, "12,50");
    dialog.findChild<DateEdit *>("backDate")->setDateText("10.03.2022");
    dialog.findChild<QTextEdit *>("backRemark")->setPlainText("zurückgekauft");
    clickText(dialog, "&Übernehmen");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isTakenBack());
    // The record joins the animal and buyer with the hand-over's date and price and the
    // take-back's own date, price and remark.
    const RUECKNAHME_ record = dialog.ruecknahme();
    EXPECT_EQ(record.animal, m_animal);
    EXPECT_EQ(record.buyer, m_buyer);
    EXPECT_EQ(record.handOverText, "01.03.2022");
    EXPECT_EQ(record.handOverPrice, "40");
    EXPECT_EQ(record.backText, "10.03.2022");
    EXPECT_EQ(record.backPrice, "12.5");
    EXPECT_EQ(record.remark, "zurückgekauft"); // the hand-over's remark is not carried over
}

// The list shows the edit and the deletion once it has read the store; the
// deleted sale's neighbour is current then.
TEST_F(TakeBackTest, TheListShowsEachTakeBackUnderItsSaleAndEditsOnlyThatOne)
{
    const QString first = addTakeBack("01.03.2021", "01.06.2021", "erste");
    const QString second = addTakeBack("01.01.2022", "01.02.2022", "zweite Zeile");
    BackDirectDlg list(nullptr, m_animal);
    list.show();
    // Columns as used here: 0 the kind of row, 1 the date, 2 the price, 3 the buyer on a sale row
    // or the remark on a take-back row, 4 the id. Each sale row holds its one take-back as a
    // child.
    SpecialItemModel *model = list.model();
    ASSERT_EQ(model->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(model->item(row, 0)->text(), "Verkauf/Abgabe");
        EXPECT_EQ(model->item(row, 3)->text(), "Meier");
        ASSERT_EQ(model->item(row)->rowCount(), 1);
        EXPECT_EQ(model->item(row)->child(0, 0)->text(), "Rücknahme/-kauf");
    }
    // The list shows a remark followed by "..." even when it is short; after an edit the edited
    // row shows it whole.
    EXPECT_EQ(model->item(0)->child(0, 3)->text(), "erste...");
    EXPECT_EQ(model->item(1)->child(0, 3)->text(), "zweite Zeile...");

    // Makes the second take-back current at its price cell, so the context menu and modEntry act
    // on that row.
    list.view()->setCurrentIndex(model->item(1)->child(0, 2)->index());
    list.popTheContextMenu({1, 1});
    // modEntry runs the edit dialog modally and returns only when it closes. The answers are
    // therefore queued with a zero timer, which fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto *edit = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(edit, nullptr);
        // Typed key by key: no sign, two decimals at most, a decimal comma read as a point.
        auto *price = edit->findChild<QLineEdit *>("backPrice");
        price->clear();
        QTest::keyClicks(price, "-35,505");
        EXPECT_EQ(price->text(), "35,50");
        for (QPushButton *button : edit->findChildren<QPushButton *>())
            if (button->text() == "&Übernehmen")
                button->click();
    });
    list.modEntry();
    EXPECT_EQ(model->item(1)->child(0, 2)->text(), "30") << "the list changes only by following the store";
    settle();
    // The typed "35,50" is stored and shown as "35.5".
    EXPECT_EQ(model->item(1)->child(0, 2)->text(), "35.5");
    EXPECT_EQ(model->item(1)->child(0, 3)->text(), "zweite Zeile"); // whole after an edit
    EXPECT_EQ(model->item(0)->child(0, 2)->text(), "30");
    EXPECT_EQ(model->item(0)->child(0, 3)->text(), "erste...");
    // The untouched first sale stays expanded after the list refreshes.
    EXPECT_TRUE(list.view()->isExpanded(model->item(0)->index()));
    EXPECT_EQ(store().sales().getRuecknahme(second).backPrice, "35.5");
    EXPECT_EQ(list.view()->currentIndex(), model->item(1)->child(0, 2)->index()) << "the edited row stays current";

    list.popTheContextMenu({1, 1});
    // Deletes the current take-back; the confirmation box goes through the hook, which answers 0.
    list.delEntry();
    EXPECT_TRUE(m_boxes.last().startsWith("Löschen? | Wollen Sie die Rücknahme/den Rückkauf wirklich dauerhaft"));
    settle();
    ASSERT_EQ(model->rowCount(), 1);
    // Column 4 of a sale row holds the take-back's id, so the remaining row is the first
    // take-back.
    EXPECT_EQ(model->item(0, 4)->text(), first);
    EXPECT_EQ(list.view()->currentIndex().siblingAtColumn(4).data().toString(), first) << "the neighbour is current";
    // Only the first take-back is left in the file. Its back date "01.06.2021" is written as
    // 2021-06-01, and its price 30 comes from addTakeBack.
    EXPECT_EQ(takeBackRows(), QStringList{m_animal + "|2021-06-01|30|erste"});
}

// A take-back recorded or a buyer renamed elsewhere reaches the open list.
TEST_F(TakeBackTest, TheListFollowsChangesMadeElsewhere)
{
    addTakeBack("01.03.2021", "01.06.2021", "erste");
    BackDirectDlg list(nullptr, m_animal);
    list.show();
    // The record read back is given the trimmed key as its id before it is written with the new
    // name.
    ADRESSE_ buyer = store().addresses().getAbnehmer(m_buyer);
    buyer.id = m_buyer;
    buyer.bez = "Schulze";
    store().addresses().modAbnehmer(buyer);
    addTakeBack("01.01.2022", "01.02.2022", "zweite");
    // Both the rename and the new take-back reach the open list only once events have run.
    settle();
    ASSERT_EQ(list.model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(list.model()->item(row, 3)->text(), "Schulze");
        EXPECT_TRUE(list.view()->isExpanded(list.model()->item(row)->index()));
    }
    EXPECT_EQ(list.model()->item(1)->child(0, 3)->text(), "zweite...");
}

TEST_F(TakeBackTest, TheSaleRowsSortByTheirDates)
{
    // The take-back added second has the earlier date.
    addTakeBack("05.03.2022", "06.03.2022", "");
    addTakeBack("10.12.2021", "11.12.2021", "");
    BackDirectDlg list(nullptr, m_animal);
    // Sorting as text would put "05.03.2022" first, because '0' sorts before '1'. The sort by date
    // puts "10.12.2021" first.
    list.model()->sort(1, Qt::AscendingOrder);
    EXPECT_EQ(list.model()->item(0, 1)->text(), "10.12.2021"); // by date, not by text
    EXPECT_EQ(list.model()->item(1, 1)->text(), "05.03.2022");
}

} // namespace
