/*
 * Tests BezahlDlg, which records a reservation with its payment state, price, appointment and
 * remark. Each test fills the dialog's children, found by object name, and calls ok_pressed. It
 * then checks the dialog's result, the rows of have.dbf and litanim.dbf, and the messages SaleTest
 * gathers in m_shown. A refused input must show one message and leave every table as it was.
 * Payment states read back as 0 for not paid, 1 for paid in full and 2 for deposit, and a stored
 * payment of 1111 means paid in full.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"
#include "StoreSales.h"

#include "ADlg.h"
#include "BezahlDlg.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "RESERVIERUNG_.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace {

class BezahlDlgTest : public SaleTest
{
protected:
    // A missing child fails the test without stopping it, with the object name in the message, and
    // comes back as nullptr.
    template <typename T> static T *in(QWidget &dialog, const char *name)
    {
        T *child = dialog.findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    static void choose(BezahlDlg &dialog, const char *button) { in<QAbstractButton>(dialog, button)->click(); }
    // The whole text as the user's input, past the field's key-by-key rule.
    static void type(BezahlDlg &dialog, const char *field, const QString &text)
    {
        // setText clears QLineEdit's modified flag, so the flag is set again for the text to count
        // as typed.
        in<QLineEdit>(dialog, field)->setText(text);
        in<QLineEdit>(dialog, field)->setModified(true);
    }
    static QString text(BezahlDlg &dialog, const char *field) { return in<QLineEdit>(dialog, field)->text(); }
    static void selectBuyer(BezahlDlg &dialog, const QString &designation)
    {
        // A designation not yet in the list is added first, so setCurrentText can select it
        // whether or not the box is editable.
        auto *box = in<QComboBox>(dialog, "buyer");
        if (box->findText(designation) < 0)
            box->addItem(designation);
        box->setCurrentText(designation);
    }
};

} // namespace

TEST_F(BezahlDlgTest, AReservationWithDepositStoresBuyerStateAndPriceAndReopensWithTheOpenAmount)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    {
        // With true as fourth argument the dialog also takes a buyer and reserves; with false, as
        // used further down, it only records payment.
        BezahlDlg dialog(false, nullptr, young, true);
        EXPECT_EQ(dialog.windowTitle(), "Reservierung/Bezahlstatus");
        EXPECT_EQ(dialog.bezahlStatus(), 0) << "no reservation opens as not paid";
        selectBuyer(dialog, QStringLiteral("Meier"));
        choose(dialog, "deposit");
        type(dialog, "depositAmount", QStringLiteral("20"));
        type(dialog, "total", QStringLiteral("100"));
        // The open amount is the total less the deposit, 100 - 20, shown with a point and two
        // decimals.
        EXPECT_EQ(text(dialog, "open"), "80.00");
        in<QTextEdit>(dialog, "remark")->setPlainText(QStringLiteral("Anzahlung bar"));
        dialog.ok_pressed();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // 2 is the deposit state, while the state at opening stays 0.
        EXPECT_EQ(dialog.bezahlStatus(), 2);
        EXPECT_EQ(dialog.initialBezahlStatus(), 0);
        EXPECT_EQ(dialog.abnehmer(), "Meier");
    }
    // have.dbf keeps the buyer's id m_meier rather than the name, RES 1 for reserved, the deposit
    // in ART and the remark in BEM.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ABN", "RES", "ART", "BEM"}),
              QStringList{young + "|" + m_meier + "|1|20|Anzahlung bar"});
    // The total goes to EX3 of litanim.dbf.
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX3"}), QStringList{young + "|100"});
    EXPECT_TRUE(m_shown.isEmpty());

    // Reopened, the dialog starts from the stored deposit and total and works out the open 80.00
    // again.
    BezahlDlg again(false, nullptr, young, true);
    EXPECT_EQ(again.initialBezahlStatus(), 2);
    EXPECT_EQ(text(again, "depositAmount"), "20.00");
    EXPECT_EQ(text(again, "total"), "100.00");
    EXPECT_EQ(text(again, "open"), "80.00");
    EXPECT_EQ(again.abnehmer(), "Meier");
}

TEST_F(BezahlDlgTest, ARefusedAmountLeavesEveryTableUnchangedAndAddsNoBuyer)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    reserve(young, 0, m_meier);
    struct Case { const char *deposit; const char *total; const char *title; };
    // "99999,99" is too long for its column, "1OO" holds the letter O, "-3" is negative and ","
    // has no digits. Each case expects only the title listed with it.
    const QList<Case> cases{{"99999,99", "100", "Betrag..."}, {"12.50", "1OO", "Gesamtbetrag..."},
                            {"-3", "100", "Betrag..."}, {",", "100", "Betrag..."}};
    // Each case runs with and without a reservation; the buyer is set only with one.
    for (const bool withReservation : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.deposit) + " / " + c.total + (withReservation ? " reserving" : ""));
            m_shown.clear();
            // Every table is snapshotted here and compared whole after the refused OK.
            const QMap<QString, QByteArray> before = tables();
            BezahlDlg dialog(false, nullptr, young, withReservation);
            if (withReservation)
                selectBuyer(dialog, QStringLiteral("Neukunde")); // would be appended as a new buyer
            choose(dialog, "deposit");
            type(dialog, "depositAmount", QString::fromLatin1(c.deposit));
            type(dialog, "total", QString::fromLatin1(c.total));
            dialog.ok_pressed();
            EXPECT_NE(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(shownTitles(), QStringList{QString::fromLatin1(c.title)});
            EXPECT_TRUE(tables() == before) << "a table changed";
        }
    }
    // Neither run stored the new buyer.
    EXPECT_EQ(store().addresses().getAbnehmerIdByName(QStringLiteral("Neukunde")), QString());
}

TEST_F(BezahlDlgTest, ANewDesignationBecomesABuyerWhenTheAmountsPass)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    BezahlDlg dialog(false, nullptr, young, true);
    selectBuyer(dialog, QStringLiteral("Neukunde"));
    // Paid in full stores 1111 in ART.
    choose(dialog, "paid");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The id found by name is trimmed, and the have row must carry it.
    const QString id = store().addresses().getAbnehmerIdByName(QStringLiteral("Neukunde")).simplified();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ABN", "ART"}), QStringList{young + "|" + id + "|1111"});
}

TEST_F(BezahlDlgTest, ADepositOf1111IsToldAndStoredAsPaidInFull)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    reserve(young, 0, m_meier);
    BezahlDlg dialog(false, nullptr, young, false);
    EXPECT_EQ(dialog.windowTitle(), "Anzahlung/Bezahlstatus");
    choose(dialog, "deposit");
    type(dialog, "depositAmount", QStringLiteral("1111.00"));
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_shown.size(), 1);
    // 1111 typed as a deposit is reported as paid in full and saved with state 1.
    EXPECT_TRUE(m_shown[0].text.contains("vollständig bezahlt"));
    EXPECT_EQ(dialog.bezahlStatus(), 1);
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ART"}), QStringList{young + "|1111"});
    EXPECT_EQ(store().sales().getReservierung(young).payment, 1111);
}

TEST_F(BezahlDlgTest, PaymentOnlyKeepsTheTypedDepositExactAndWritesOnlyThePriceWithoutAReservation)
{
    const QString reserved = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    const QString free = addYoung(2, QStringLiteral("bert"), QStringLiteral("männlich"));
    reserve(reserved, 0, m_meier);
    // Runs once on a reserved young and once on one without a reservation, both times without the
    // reservation form.
    for (const QString &young : {reserved, free}) {
        BezahlDlg dialog(false, nullptr, young, false);
        choose(dialog, "deposit");
        type(dialog, "depositAmount", QStringLiteral("1234.50"));
        type(dialog, "total", QStringLiteral("2000.00"));
        // 2000.00 - 1234.50 = 765.50.
        EXPECT_EQ(text(dialog, "open"), "765.50");
        dialog.ok_pressed();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Only the reserved young gets a have row, with its deposit kept at 1234.5 and its stored
    // remark untouched; the other young gets only its price.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ART", "BEM"}), QStringList{reserved + "|1234.5|holt selbst ab"});
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX3"}), (QStringList{reserved + "|2000", free + "|2000"}));
}

TEST_F(BezahlDlgTest, TheOpenAmountFollowsTheStatus)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    BezahlDlg dialog(false, nullptr, young, true);
    type(dialog, "total", QStringLiteral("100"));
    // Not paid leaves the whole total open and keeps the deposit field disabled.
    EXPECT_EQ(text(dialog, "open"), "100.00");
    EXPECT_FALSE(in<QLineEdit>(dialog, "depositAmount")->isEnabled());
    choose(dialog, "deposit");
    EXPECT_TRUE(in<QLineEdit>(dialog, "depositAmount")->isEnabled());
    type(dialog, "depositAmount", QStringLiteral("25.5"));
    // 100 - 25.5 = 74.50.
    EXPECT_EQ(text(dialog, "open"), "74.50");
    choose(dialog, "paid");
    // Paid in full leaves nothing open, whatever the total becomes.
    EXPECT_EQ(text(dialog, "open"), "0.00");
    type(dialog, "total", QStringLiteral("120"));
    EXPECT_EQ(text(dialog, "open"), "0.00");
}

TEST_F(BezahlDlgTest, AnEmptyDepositIsStoredAsNotPaid)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    BezahlDlg dialog(false, nullptr, young, true);
    choose(dialog, "deposit");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // An empty deposit stores RES 1 and ART 0, the same as not paid.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "RES", "ART"}), QStringList{young + "|1|0"});
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX3"}), QStringList{young + "|"}) << "an empty price is not written";
}

// The payment column holds seven characters: typed key by key, 99999,99 stops at
// 99999,9; a decimal comma is read as a German user means it.
TEST_F(BezahlDlgTest, AmountsAreTypedWithADecimalCommaAndBoundToTheirColumns)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    BezahlDlg dialog(false, nullptr, young, true);
    selectBuyer(dialog, QStringLiteral("Meier"));
    choose(dialog, "deposit");
    // keyClicks goes key by key through the fields' rules, unlike type().
    QTest::keyClicks(in<QLineEdit>(dialog, "depositAmount"), "99999,99");
    QTest::keyClicks(in<QLineEdit>(dialog, "total"), "123456,785");
    EXPECT_EQ(text(dialog, "depositAmount"), "99999,9");
    EXPECT_EQ(text(dialog, "total"), "123456,7");
    // 123456.7 - 99999.9 = 23456.8, shown as "23456.80", so the comma was read as a decimal point.
    EXPECT_EQ(text(dialog, "open"), "23456.80");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_shown.isEmpty());
    // Both amounts are stored with a decimal point.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ART"}), QStringList{young + "|99999.9"});
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX3"}), QStringList{young + "|123456.7"});
}

TEST_F(BezahlDlgTest, ATypedAppointmentIsStoredAndAnImpossibleOneIsRefusedWithAMessage)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    BezahlDlg dialog(false, nullptr, young, true);
    selectBuyer(dialog, QStringLiteral("Meier"));
    auto *appointment = in<DateEdit>(dialog, "appointment");
    typeDate(*appointment, QStringLiteral("31.02.2026")); // starting where no date is set
    dialog.ok_pressed();
    // 31.02.2026 is no date, so OK is refused before anything is written.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ouupss...");
    EXPECT_TRUE(m_shown[0].text.startsWith("Das Datum ist inkorrekt?!")) << m_shown[0].text.toStdString();
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty());

    typeDate(*appointment, QStringLiteral("24.12.2025"));
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // TERMIN holds the date as year, month, day.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "TERMIN"}), QStringList{young + "|2025-12-24"});
}

TEST_F(BezahlDlgTest, CharactersTheTablesCannotHoldAreRefusedBeforeAnythingIsWritten)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    BezahlDlg dialog(false, nullptr, young, true);
    selectBuyer(dialog, QStringLiteral("Meier"));
    // The remark mixes German letters with ones such as Ł and ź; OK must show one message and
    // write no have row.
    in<QTextEdit>(dialog, "remark")->setPlainText(QStringLiteral("Übergabe in Łódź"));
    dialog.ok_pressed();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Nicht speicherbare Zeichen");
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty());
}

TEST_F(BezahlDlgTest, AnAppointmentEmptiedIsStoredEmptyAndTheRemarkLeftAloneStaysAsStored)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    {
        BezahlDlg dialog(false, nullptr, young, true);
        selectBuyer(dialog, QStringLiteral("Meier"));
        typeDate(*in<DateEdit>(dialog, "appointment"), QStringLiteral("24.12.2025"));
        // The remark spans two lines, and only the start of the stored row is checked, so how the
        // newline is kept doesn't matter.
        in<QTextEdit>(dialog, "remark")->setPlainText(QStringLiteral("bar\nbei Abholung"));
        dialog.ok_pressed();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    const QStringList stored = dbfRows("have.dbf", {"TID", "TERMIN", "BEM"});
    ASSERT_EQ(stored.size(), 1);
    ASSERT_TRUE(stored.first().startsWith(young + "|2025-12-24|bar"));

    BezahlDlg dialog(false, nullptr, young, true);
    // The date field's inner line edit, "dateText", is emptied as a user would: focus, select all,
    // Delete.
    auto *appointment = in<DateEdit>(dialog, "appointment")->findChild<QLineEdit *>(QStringLiteral("dateText"));
    appointment->setFocus();
    appointment->selectAll();
    QTest::keyClick(appointment, Qt::Key_Delete);
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_shown.isEmpty());
    // TERMIN is now empty. The section from field 2 on is the stored remark, which must come back
    // exactly as before.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "TERMIN", "BEM"}),
              QStringList{young + "||" + stored.first().section(QLatin1Char('|'), 2)});
}
