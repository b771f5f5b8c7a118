/*
 * Tests the hand-over dialog AbtierAbDlg for a young or a stock animal. The boolean constructor
 * argument chooses between a new hand-over ("Abgabe") and a correction of an existing one. The
 * helpers fill the dialog's child widgets by object name, and ok_pressed then validates and
 * writes. Each test compares the dialog result, the questions shown and the dbf table rows before
 * and after.
 */
#include "SaleFixture.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "ABGABE_.h"
#include "AbtierAbDlg.h"
#include "COLOR_.h"
#include "DateEdit.h"
#include "STAMMTIER_.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

class AbtierAbDlgTest : public SaleTest
{
protected:
    // Uses a non-fatal check so a missing widget is reported by its object name.
    template <typename T> static T *in(QWidget &dialog, const char *name)
    {
        T *child = dialog.findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    // Only sets widget contents; nothing is stored until ok_pressed.
    static void handOver(AbtierAbDlg &dialog, const QString &buyer, const QString &date, const QString &price,
                         const QString &remark)
    {
        in<QComboBox>(dialog, "buyer")->setCurrentText(buyer);
        in<DateEdit>(dialog, "handOverDate")->setDateText(date);
        in<QLineEdit>(dialog, "price")->setText(price);
        in<QTextEdit>(dialog, "remark")->setPlainText(remark);
    }
    static void buyBack(AbtierAbDlg &dialog, const QString &date, const QString &amount)
    {
        // Assumes the checkbox starts unchecked, so one click turns the buy-back on. The fixed
        // remark is what the backrev.dbf assertion expects.
        in<QCheckBox>(dialog, "boughtBack")->click();
        in<DateEdit>(dialog, "backDate")->setDateText(date);
        in<QLineEdit>(dialog, "backPrice")->setText(amount);
        in<QTextEdit>(dialog, "backRemark")->setPlainText(QStringLiteral("zu groß geworden"));
    }
};

} // namespace

TEST_F(AbtierAbDlgTest, AHandOverWritesBuyerDatePriceAndRemarkAndRemovesTheReservation)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    reserve(young, 20, m_meier);
    AbtierAbDlg dialog(nullptr, false, young, QString());
    EXPECT_EQ(dialog.windowTitle(), "Abgabe");
    // Buyer, date 15.05.2025 and remark all come from the reservation made by reserve().
    EXPECT_EQ(in<QComboBox>(dialog, "buyer")->currentText(), "Meier") << "preloaded from the reservation";
    EXPECT_EQ(in<DateEdit>(dialog, "handOverDate")->dateText(), "15.05.2025");
    EXPECT_EQ(in<QTextEdit>(dialog, "remark")->toPlainText(), "holt selbst ab");
    handOver(dialog, QStringLiteral("Meier"), QStringLiteral("10.05.2025"), QStringLiteral("120.50"),
             QStringLiteral("mit Futter"));
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_shown.isEmpty());
    // The date is stored as 2025-05-10 and "120.50" as 120.5. Writing the hand-over also removes
    // the reservation row in have.dbf.
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "ABNEHMER", "ABAM", "EX3", "BEM"}),
              QStringList{young + "|" + m_meier + "|2025-05-10|120.5|mit Futter"});
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty());
}

TEST_F(AbtierAbDlgTest, ABuyBackAppendsTheTakeBackRowAndPutsTheYoungOnOfferAgain)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    {
        // The first dialog is scoped, so it is destroyed before the correction dialog reads the
        // stored hand-over.
        AbtierAbDlg first(nullptr, false, young, QString());
        handOver(first, QStringLiteral("Meier"), QStringLiteral("10.05.2025"), QStringLiteral("120"), QString());
        first.ok_pressed();
        ASSERT_EQ(first.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(onOffer(young));

    AbtierAbDlg dialog(nullptr, true, young, QString());
    EXPECT_EQ(dialog.windowTitle(), "Abgabedaten ändern für das Tier...");
    EXPECT_EQ(in<QComboBox>(dialog, "buyer")->currentText(), "Meier");
    // Nine digits do not fit the take-back price column, so the dialog refuses the amount with a
    // "Betrag..." message.
    buyBack(dialog, QStringLiteral("01.07.2025"), QStringLiteral("123456789")); // wider than its column
    const QMap<QString, QByteArray> before = tables();
    dialog.ok_pressed();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shownTitles(), QStringList{"Betrag..."});
    EXPECT_TRUE(tables() == before) << "a refused amount writes nothing";

    // A comma is accepted as the decimal sign: "12,50" is stored as 12.5.
    in<QLineEdit>(dialog, "backPrice")->setText(QStringLiteral("12,50"));
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.boughtBack());
    // The take-back row keeps the earlier hand-over's date, buyer and price (120) beside its own
    // date and price.
    EXPECT_EQ(dbfRows("backrev.dbf", {"TID", "ZAM", "ZPREIS", "AM", "AN", "PREIS", "BEM"}),
              QStringList{young + "|2025-07-01|12.5|2025-05-10|" + m_meier + "|120|zu groß geworden"});
    // Buyer, date and price are blanked in the young's row, which puts it on offer again.
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "ABNEHMER", "ABAM", "EX3"}), QStringList{young + "|||"});
    EXPECT_TRUE(onOffer(young));
}

TEST_F(AbtierAbDlgTest, WithoutBuyerAndDateTheDialogAsksAndCancellingWritesNothing)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    AbtierAbDlg dialog(nullptr, false, young, QString());
    const QMap<QString, QByteArray> before = tables(); // reading may first make the empty sales tables
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Answer 0 returns to the dialog; answer 1 on the next try rejects it.
    m_answers = {0};
    dialog.ok_pressed();
    EXPECT_EQ(shownTitles(), QStringList{"Fehlende Angaben"});
    EXPECT_EQ(rejected.count(), 0) << "\"&Ergänzen\" goes back to the dialog";
    m_answers = {1};
    dialog.ok_pressed();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(tables() == before);

    m_shown.clear();
    AbtierAbDlg dated(nullptr, false, young, QString());
    // Only the date is set and the buyer is left empty, which is enough to pass without a
    // question.
    in<DateEdit>(dated, "handOverDate")->setDateText(QStringLiteral("10.05.2025"));
    dated.ok_pressed();
    EXPECT_TRUE(m_shown.isEmpty()) << "only a missing buyer and date together ask";
    EXPECT_EQ(dated.result(), QDialog::Accepted);
}

TEST_F(AbtierAbDlgTest, CorrectingTheHandOverOfADeceasedOwnAnimalKeepsItsStatus)
{
    // Each status is written to m_bruno first, then a correction is saved.
    for (const char *status : {"4", "5"}) {
        SCOPED_TRACE(status);
        STAMMTIER_ animal = store().stock().getStammtier(m_bruno);
        animal.status = QString::fromLatin1(status);
        store().stock().modStammtier(animal, store().stock().getStammColor(m_bruno, false));
        AbtierAbDlg dialog(nullptr, true, m_bruno, QString());
        handOver(dialog, QStringLiteral("Meier"), QStringLiteral("10.05.2025"), QStringLiteral("80"), QString());
        dialog.ok_pressed();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        // Status "4" is kept, while "5" becomes "2" after the correction.
        EXPECT_EQ(store().stock().getStammtier(m_bruno).status, QString::fromLatin1(*status == '4' ? "4" : "2"));
        // Still one staab.dbf row on the second pass, so the correction replaces the earlier row
        // instead of appending.
        EXPECT_EQ(dbfRows("staab.dbf", {"ID", "IDAB", "ABAM", "PREIS"}),
                  QStringList{m_bruno + "|" + m_meier + "|2025-05-10|80"});
    }
}

// A price of eleven digits kept in the young's wide column would be cut to eight
// in the hand-over tables. Left as it is, it stays as stored: an unchanged
// correction writes nothing, and a changed remark leaves the price alone; typed
// anew, the field takes no more than the narrow column holds.
TEST_F(AbtierAbDlgTest, APriceTheHandOverTablesCannotHoldIsKeptUntilItIsTypedAnew)
{
    const QString young = addYoung(1, QStringLiteral("anna"), QStringLiteral("weiblich"));
    {
        AbtierAbDlg first(nullptr, false, young, QString());
        // The hand-over is saved without a price, so only the wider price written next is stored.
        handOver(first, QStringLiteral("Meier"), QStringLiteral("10.05.2025"), QString(), QString());
        first.ok_pressed();
        ASSERT_EQ(first.result(), QDialog::Accepted);
    }
    ABGABE_ price;
    price.id = young;
    price.price = QStringLiteral("99999999999");
    store().litters().setJungtierAbgabe(young, price); // as a wider field once let it through

    {
        AbtierAbDlg dialog(nullptr, true, young, QString());
        // The stored eleven digits are loaded in full and shown with two decimals.
        ASSERT_EQ(in<QLineEdit>(dialog, "price")->text(), "99999999999.00");
        const QMap<QString, QByteArray> before = tables();
        dialog.ok_pressed();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(m_shown.isEmpty());
        EXPECT_TRUE(tables() == before) << "nothing changed: nothing written";
    }
    {
        AbtierAbDlg dialog(nullptr, true, young, QString());
        // Changing only the remark writes the row again but carries the price across untouched.
        QTest::keyClicks(in<QTextEdit>(dialog, "remark"), QStringLiteral("holt ab"));
        dialog.ok_pressed();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX3", "BEM"}), QStringList{young + "|99999999999|holt ab"});
    }
    AbtierAbDlg dialog(nullptr, true, young, QString());
    auto *field = in<QLineEdit>(dialog, "price");
    field->clear();
    QTest::keyClicks(field, "99999999999");
    // Typing is cut at eight characters, the width of the hand-over price column.
    EXPECT_EQ(field->text(), "99999999");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "EX3"}), QStringList{young + "|99999999"});
}
