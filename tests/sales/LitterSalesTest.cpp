/*
 * Drives the litter tree of the pair and litter page through its context-menu sale actions, with
 * the real payment and hand-over dialogs behind them. SetUp installs handlers for YoungSales::pay
 * and YoungSales::giveAway that build the dialog, let the test's current fill callback set its
 * widgets, press OK and hand the dialog's outcome back to the tree; TearDown closes both before
 * the fixture's teardown. A test loads m_bella into a shown page, finds the young's row, opens the
 * menu on it so the tree knows the row and its menu state, and then calls the tree's action slot.
 * The tree shows a change only after storeTells has run the event loop, so the tests check the
 * cells before and after that turn and compare the dbf tables.
 */
#include "SaleFixture.h"
#include "StoreStock.h"

#include "AbtierAbDlg.h"
#include "BackDirectDlg.h"
#include "BezahlDlg.h"
#include "DateEdit.h"
#include "Litter.h"
#include "PaarWurfWidget.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WhenShown.h"
#include "YoungSales.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// The litter tree on its page, shown, with the real sale dialogs behind its
// entries; each dialog is filled by the test's callback and confirmed as the
// user would.
class LitterSalesTest : public SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // Runs whenever the tree asks for a payment; with no m_fillPayment set the dialog is
        // confirmed as it opens. The returned Payment carries whether the dialog was accepted, its
        // payment status after and before, and the buyer chosen.
        YoungSales::pay.install([this](QWidget *parent, const QString &key, bool withReservation) {
            BezahlDlg dialog(false, parent, key, withReservation);
            if (m_fillPayment)
                m_fillPayment(dialog);
            // ok_pressed is called directly, so a dialog that refuses its input stays not Accepted
            // and the handler reports that, which
            // ARefusedDepositLeavesTheRowAndTheTablesAsTheyWere relies on.
            dialog.ok_pressed();
            return YoungSales::Payment{dialog.result() == QDialog::Accepted, dialog.bezahlStatus(),
                                       dialog.initialBezahlStatus(), dialog.abnehmer()};
        });
        YoungSales::giveAway.install([this](QWidget *parent, const QString &key, bool modify) {
            AbtierAbDlg dialog(parent, modify, key, QString());
            if (m_fillHandOver)
                m_fillHandOver(dialog);
            dialog.ok_pressed();
            // boughtBack reports whether the hand-over dialog was used to record a buy-back, as
            // the buy-back steps below do through modGiveAway.
            return YoungSales::HandOver{dialog.result() == QDialog::Accepted, dialog.boughtBack()};
        });
    }
    void TearDown() override
    {
        YoungSales::pay.close();
        YoungSales::giveAway.close();
        SaleTest::TearDown();
    }
    template <typename T> static T *in(QWidget &dialog, const char *name)
    {
        // The child is found by object name; a missing one fails the test with the name given, and
        // null is returned.
        T *child = dialog.findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    Litter &tree() { return *m_page->litter(); }
    // Walks the whole tree depth first and returns the first row whose RealIdColumn holds the key;
    // top-level rows are only descended into, never matched, since the check needs a valid parent.
    // An invalid index means no row has the key.
    QModelIndex rowOf(const QString &key, const QModelIndex &parent = QModelIndex())
    {
        QStandardItemModel &model = *tree().model();
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            if (parent.isValid() && index.siblingAtColumn(Litter::RealIdColumn).data().toString() == key)
                return index;
            if (const QModelIndex below = rowOf(key, index); below.isValid())
                return below;
        }
        return {};
    }
    QString cell(const QModelIndex &row, int column) { return row.siblingAtColumn(column).data().toString(); }
    // Makes the row current and pops the context menu at a fixed point so the tree sets menuState
    // for that row; the menu is hidden at once, and the test then calls the action slot itself.
    void menuOn(const QModelIndex &row)
    {
        tree().view()->setCurrentIndex(row);
        tree().popTheContextMenu(QPoint(1, 1));
        tree().contextMenu()->hide();
    }
    void load()
    {
        // m_bella must load before the page is made; loadAnimal then fills the litter tree, and
        // the page is shown before any test reads it.
        ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
        m_page = std::make_unique<PaarWurfWidget>();
        m_page->loadAnimal(m_bella);
        m_page->show();
    }
    // The store tells its changes on the event loop's next turn; the page reads the store then.
    static void storeTells() { QCoreApplication::processEvents(); }

    std::function<void(BezahlDlg &)> m_fillPayment;
    std::function<void(AbtierAbDlg &)> m_fillHandOver;
    // The page owns the litter tree that tree() returns, and it lives until the fixture is
    // destroyed.
    std::unique_ptr<PaarWurfWidget> m_page;
};

} // namespace

TEST_F(LitterSalesTest, AYoungIsReservedHandedOverAndBoughtBackFromTheLitterTree)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    load();
    const QModelIndex row = rowOf(young);
    ASSERT_TRUE(row.isValid());

    // A reservation with deposit: buyer Meier, 20 deposit on a total of 100. have.dbf then holds
    // the young, Meier's key, RES 1 and the 20 in ART.
    m_fillPayment = [](BezahlDlg &dialog) {
        in<QComboBox>(dialog, "buyer")->setCurrentText(QStringLiteral("Meier"));
        in<QAbstractButton>(dialog, "deposit")->click();
        in<QLineEdit>(dialog, "depositAmount")->setText(QStringLiteral("20"));
        in<QLineEdit>(dialog, "total")->setText(QStringLiteral("100"));
    };
    // The row is looked up afresh after each change instead of reusing row, which is used only for
    // the first menu.
    const auto now = [&] { return rowOf(young); };
    menuOn(row);
    tree().reservePlus();
    // Right after reservePlus the code cell still reads 3; only after storeTells does it read 8
    // with Meier as buyer.
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "3") << "the entry leaves the row to the store's change signal";
    storeTells();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "8");
    EXPECT_EQ(cell(now(), Litter::BuyerColumn), "Meier");
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ABN", "RES", "ART"}), QStringList{young + "|" + m_meier + "|1|20"});

    m_fillPayment = [](BezahlDlg &dialog) {
        // The payment dialog opens with 80.00 open, the total 100 less the deposit 20; the test
        // marks it paid, and the code then reads 7.
        EXPECT_EQ(in<QLineEdit>(dialog, "open")->text(), "80.00");
        in<QAbstractButton>(dialog, "paid")->click();
    };
    menuOn(now());
    tree().bezahlung();
    storeTells();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "7");

    m_fillHandOver = [](AbtierAbDlg &dialog) {
        // Hand-over on 10.05.2025 with a remark: litanim.dbf stores the date as 2025-05-10, Meier,
        // the 100 set as total at the reservation in EX3 and the remark, and have.dbf loses the
        // reservation.
        in<DateEdit>(dialog, "handOverDate")->setDateText(QStringLiteral("10.05.2025"));
        in<QTextEdit>(dialog, "remark")->setPlainText(QStringLiteral("mit Futter"));
    };
    menuOn(now());
    tree().giveAway();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "7") << "the entry leaves the row to the store's change signal";
    EXPECT_EQ(cell(now(), Litter::HandOverColumn), "");
    storeTells();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "9");
    EXPECT_EQ(cell(now(), Litter::BuyerColumn), "Meier");
    EXPECT_EQ(cell(now(), Litter::HandOverColumn), "10.05.2025");
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "ABNEHMER", "ABAM", "EX3", "BEM"}),
              QStringList{young + "|" + m_meier + "|2025-05-10|100|mit Futter"});
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty()) << "the hand-over removes the reservation";

    m_fillHandOver = [](AbtierAbDlg &dialog) {
        // The buy-back is entered through modGiveAway, which menuState offers as editGiveAway on a
        // handed-over row. backrev.dbf then records the back date and price beside the hand-over
        // date, buyer and price, and the buyer and hand-over cells become empty.
        in<QCheckBox>(dialog, "boughtBack")->click();
        in<DateEdit>(dialog, "backDate")->setDateText(QStringLiteral("01.07.2025"));
        in<QLineEdit>(dialog, "backPrice")->setText(QStringLiteral("50"));
    };
    menuOn(now());
    EXPECT_TRUE(tree().menuState().editGiveAway);
    tree().modGiveAway();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "9");
    storeTells();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "4");
    EXPECT_EQ(cell(now(), Litter::BuyerColumn), "");
    EXPECT_EQ(cell(now(), Litter::HandOverColumn), "");
    EXPECT_EQ(dbfRows("backrev.dbf", {"TID", "ZAM", "ZPREIS", "AM", "AN", "PREIS"}),
              QStringList{young + "|2025-07-01|50|2025-05-10|" + m_meier + "|100"});
    EXPECT_TRUE(onOffer(young)) << "on offer again";
    // After the buy-back the menu offers takeBack and reserve again, and no message was shown
    // through the whole test.
    menuOn(now());
    EXPECT_TRUE(tree().menuState().takeBack);
    EXPECT_TRUE(tree().menuState().reserve);
    EXPECT_TRUE(m_shown.isEmpty());
}

// A handed-over young is bought back through its hand-over; afterwards, also once it
// is handed over again, its buy-backs are listed from the tree.
TEST_F(LitterSalesTest, AYoungBoughtBackAndHandedOverAgainListsItsBuyBack)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    load();
    ASSERT_TRUE(rowOf(young).isValid());
    const auto row = [&] { return rowOf(young); };
    // handOver fills buyer, day and price, requires giveAway to be offered and expects code 9
    // after the store reports; it serves both the first hand-over and the one after the buy-back.
    const auto handOver = [this, &row](const QString &day, const QString &price) {
        m_fillHandOver = [day, price](AbtierAbDlg &dialog) {
            in<QComboBox>(dialog, "buyer")->setCurrentText(QStringLiteral("Meier"));
            in<DateEdit>(dialog, "handOverDate")->setDateText(day);
            in<QLineEdit>(dialog, "price")->setText(price);
        };
        menuOn(row());
        ASSERT_TRUE(tree().menuState().giveAway);
        tree().giveAway();
        storeTells();
        ASSERT_EQ(cell(row(), Litter::CodeColumn), "9");
    };
    handOver(QStringLiteral("10.05.2025"), QStringLiteral("100"));
    menuOn(row());
    // After one hand-over there is nothing to take back yet; the buy-back is reached by editing
    // the hand-over.
    EXPECT_FALSE(tree().menuState().takeBack) << "nothing bought back yet";
    EXPECT_TRUE(tree().menuState().editGiveAway) << "the buy-back is made there";

    m_fillHandOver = [](AbtierAbDlg &dialog) {
        in<QCheckBox>(dialog, "boughtBack")->click();
        in<DateEdit>(dialog, "backDate")->setDateText(QStringLiteral("01.07.2025"));
        in<QLineEdit>(dialog, "backPrice")->setText(QStringLiteral("50"));
    };
    tree().modGiveAway();
    storeTells();
    ASSERT_EQ(cell(row(), Litter::CodeColumn), "4");
    // The second hand-over on 01.08.2025 for 120 replaces the litanim.dbf values, while the
    // buy-back stays listed.
    handOver(QStringLiteral("01.08.2025"), QStringLiteral("120"));

    menuOn(row());
    EXPECT_TRUE(tree().menuState().editGiveAway);
    EXPECT_TRUE(tree().menuState().takeBack);
    QStringList listed;
    // whenShown catches the BackDirectDlg that backOrdered opens; the callback reads each
    // top-level sale row with its first child and rejects the list so backOrdered returns.
    // Expected: the sale of 10.05.2025 with its buy-back of 01.07.2025 below it.
    whenShown<BackDirectDlg>([&listed](BackDirectDlg *list) {
        const SpecialItemModel *rows = list->model();
        for (int top = 0; top < rows->rowCount(); ++top) {
            const QModelIndex sale = rows->index(top, 0);
            listed.append(sale.data().toString() + " " + rows->index(top, 1).data().toString());
            listed.append(rows->index(0, 0, sale).data().toString() + " " + rows->index(0, 1, sale).data().toString());
        }
        list->reject();
    });
    tree().backOrdered();
    EXPECT_EQ(listed, (QStringList{"Verkauf/Abgabe 10.05.2025", "Rücknahme/-kauf 01.07.2025"}));
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "ABNEHMER", "ABAM", "EX3"}),
              QStringList{young + "|" + m_meier + "|2025-08-01|120"});
}

TEST_F(LitterSalesTest, ARefusedDepositLeavesTheRowAndTheTablesAsTheyWere)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    load();
    const QModelIndex row = rowOf(young);
    // All tables are taken before the action and compared with them at the end, so any write at
    // all would fail the test.
    const QMap<QString, QByteArray> before = tables();
    m_fillPayment = [](BezahlDlg &dialog) {
        in<QAbstractButton>(dialog, "deposit")->click();
        in<QLineEdit>(dialog, "depositAmount")->setText(QStringLiteral("99999,99")); // wider than its column
        in<QLineEdit>(dialog, "total")->setText(QStringLiteral("100"));
    };
    menuOn(row);
    tree().reservePlus();
    // The refused amount shows one message titled Betrag..., and the code cell still reads 3.
    EXPECT_EQ(cell(row, Litter::CodeColumn), "3");
    EXPECT_EQ(shownTitles(), QStringList{"Betrag..."});
    EXPECT_TRUE(tables() == before);
}

TEST_F(LitterSalesTest, TheSimpleReservationIsSetAndRemoved)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    load();
    const auto now = [&] { return rowOf(young); };
    menuOn(now());
    // The plain reserve, with no payment dialog, writes RES 1 and ART 0 and shows code 6. Called
    // again once menuState offers unreserve, it shows one Reservierung... message and sets RES
    // back to 0 and the code to 3.
    tree().reserve();
    storeTells();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "6");
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "RES", "ART"}), QStringList{young + "|1|0"});
    menuOn(now());
    EXPECT_TRUE(tree().menuState().unreserve);
    tree().reserve();
    EXPECT_EQ(shownTitles(), QStringList{"Reservierung..."});
    storeTells();
    EXPECT_EQ(cell(now(), Litter::CodeColumn), "3");
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "RES"}), QStringList{young + "|0"});
}
