/*
 * Drives the buyer dialog AbnehmerDlg against data written through the shared store. Each test
 * seeds hand-overs, take-backs or buyers, then builds the dialog for a buyer name and an optional
 * animal key. It then checks the detail tree, the closing summary row, the HTML outputs, the buyer
 * list and link handling. The fixture replaces the desktop URL opener with a hook that records
 * each URL in m_opened, so link tests can count what would have been opened. Questions go through
 * the base fixture's m_shown and m_answers, which the tests read and preset before calling dialog
 * slots.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "ADlg.h"
#include "AbnehmerDlg.h"
#include "DesktopUrls.h"
#include "RUECKNAHME_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "WhenShown.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

class AbnehmerDlgTest : public SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // Returning true makes the dialog treat the open as successful, while nothing is launched.
        DesktopUrls::setHook([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this, so it is cleared before teardown finishes. Otherwise a later
        // test could append to a list that no longer exists.
        DesktopUrls::setHook({});
        SaleTest::TearDown();
    }

    // Writes one sale record for the animal through the sales store. The text values are passed
    // exactly as written, so the dialog does its own price formatting, e.g. "150" is shown as
    // "150.00".
    static void handOver(const QString &animal, const QString &buyer, const QString &day, const QString &price)
    {
        ABGABE_ sale;
        sale.id = animal;
        sale.buyer = buyer;
        sale.dateText = day;
        sale.price = price;
        store().sales().modAbgabe(animal, sale, true);
    }

    // Both dates are fixed: hand-over on 01.04.2025 and take-back on 01.06.2025. The tree
    // assertions expect exactly these dates.
    static void takeBack(const QString &animal, const QString &buyer, const QString &price, const QString &backPrice)
    {
        RUECKNAHME_ back;
        back.animal = animal;
        back.buyer = buyer;
        back.handOverText = QStringLiteral("01.04.2025");
        back.handOverPrice = price;
        back.backText = QStringLiteral("01.06.2025");
        back.backPrice = backPrice;
        store().sales().addRuecknahme(back);
    }

    // Bella sold to Meier for 100, bought back for 80, then sold to Schulz for 150.
    QString resold()
    {
        const QString schulz = addBuyer(QStringLiteral("Schulz"));
        takeBack(m_bella, m_meier, QStringLiteral("100"), QStringLiteral("80"));
        // The new sale comes after the take-back, so Schulz holds the current sale and Meier's
        // sale becomes the earlier one.
        handOver(m_bella, schulz, QStringLiteral("01.07.2025"), QStringLiteral("150"));
        return schulz;
    }

    // Scans only the top-level rows and compares column 0 by exact text. It returns nullptr when
    // no row matches, which callers guard with ASSERT_TRUE.
    static QStandardItem *topRow(const AbnehmerDlg &dialog, const QString &name)
    {
        for (int row = 0; row < dialog.detailModel()->rowCount(); ++row) {
            if (dialog.detailModel()->item(row, 0)->text() == name)
                return dialog.detailModel()->item(row, 0);
        }
        return nullptr;
    }

    // Always returns five entries and fills missing cells with an empty string. This lets mid()
    // compare fixed column positions even when a row has fewer cells.
    static QStringList childTexts(const QStandardItem *parent, int row)
    {
        QStringList texts;
        for (int column = 0; column < 5; ++column)
            texts.append(parent->child(row, column) ? parent->child(row, column)->text() : QString());
        return texts;
    }

    // Relies on the last top-level row being the summary, which exists even for a buyer without
    // animals. It returns column 0 (animal count), column 2 (total) and column 4 (stock/young
    // split).
    static QStringList summary(const AbnehmerDlg &dialog)
    {
        const int last = dialog.detailModel()->rowCount() - 1;
        return {dialog.detailModel()->item(last, 0)->text(), dialog.detailModel()->item(last, 2)->text(),
                dialog.detailModel()->item(last, 4)->text()};
    }

    QList<QUrl> m_opened;
};

TEST_F(AbnehmerDlgTest, AResoldAnimalShowsItsEarlierSaleAndTheTakeBack)
{
    resold();
    {
        // With an empty animal key, no row is preselected and only the buyer list's current item
        // is checked.
        AbnehmerDlg dialog(nullptr, QStringLiteral("Schulz"), QString());
        ASSERT_EQ(dialog.buyerList()->currentItem()->text(), "Schulz");
        QStandardItem *bella = topRow(dialog, QStringLiteral("Bella"));
        ASSERT_TRUE(bella);
        EXPECT_FALSE(bella->icon().isNull()) << "the take-back icon";
        ASSERT_EQ(bella->rowCount(), 2);
        // The current sale has an empty buyer column, because the dialog already shows that buyer.
        // The earlier sale is numbered "1. Abgabe:" and names Meier.
        EXPECT_EQ(childTexts(bella, 0).mid(0, 4), (QStringList{"Abgabe:", "01.07.2025", "150.00", ""}));
        EXPECT_EQ(childTexts(bella, 1).mid(0, 4), (QStringList{"1. Abgabe:", "01.04.2025", "100.00", "Meier"}));
        // The take-back hangs under the earlier sale it reversed, not under the animal row.
        EXPECT_EQ(childTexts(bella->child(1, 0), 0).mid(0, 3), (QStringList{"Rücknahme:", "01.06.2025", "80.00"}));
        EXPECT_EQ(summary(dialog), (QStringList{"1 Tier", "150.00", "1 Stamm / 0 Junge"}));
    }
    // In Meier's view the sale becomes "Ex-Abgabe" and the buy-back price turns negative. So the
    // total is 100 − 80 = 20.00, and Bella no longer counts as Meier's stock.
    AbnehmerDlg dialog(nullptr, QStringLiteral("Meier"), m_bella + QStringLiteral("  "));
    QStandardItem *bella = topRow(dialog, QStringLiteral("Bella"));
    ASSERT_TRUE(bella);
    ASSERT_EQ(bella->rowCount(), 1);
    EXPECT_EQ(childTexts(bella, 0).mid(0, 3), (QStringList{"Ex-Abgabe:", "01.04.2025", "100.00"}));
    EXPECT_EQ(childTexts(bella->child(0, 0), 0).mid(0, 3), (QStringList{"Rücknahme:", "01.06.2025", "-80.00"}));
    EXPECT_EQ(summary(dialog), (QStringList{"1 Tier", "20.00", "0 Stamm / 0 Junge"}));
    EXPECT_EQ(dialog.detailView()->currentIndex(), bella->index()) << "the padded key finds its row";
    EXPECT_TRUE(dialog.detailView()->isExpanded(bella->index()));
}

TEST_F(AbnehmerDlgTest, AYoungHandedOverIsSelectedByItsPaddedKeyAndCountsOnce)
{
    const QString young = addYoung(1, QStringLiteral("Anna"), QStringLiteral("weiblich"), QStringLiteral("01.03.2025"));
    ABGABE_ sale;
    sale.buyer = m_meier;
    sale.dateText = QStringLiteral("01.05.2025");
    sale.price = QStringLiteral("45.5");
    // The young's sale is written to both the litter record and the sales price. The test then
    // expects it to appear once, counted as a young and not as stock.
    store().litters().setJungtierAbgabe(young, sale);
    store().sales().setAbgabePreis(young, QStringLiteral("45.5"));
    // The key is padded on both sides and still selects and expands Anna's row.
    AbnehmerDlg dialog(nullptr, QStringLiteral("Meier"), QStringLiteral("  ") + young + QStringLiteral(" "));
    QStandardItem *anna = topRow(dialog, QStringLiteral("Anna"));
    ASSERT_TRUE(anna);
    EXPECT_EQ(dialog.detailView()->currentIndex(), anna->index());
    EXPECT_TRUE(dialog.detailView()->isExpanded(anna->index()));
    EXPECT_EQ(childTexts(anna, 0).mid(0, 3), (QStringList{"Abgabe:", "01.05.2025", "45.50"}));
    EXPECT_EQ(summary(dialog), (QStringList{"1 Tier", "45.50", "0 Stamm / 1 Junge"}));
    // The open-all button is enabled as soon as the tree holds an animal row.
    EXPECT_TRUE(dialog.openAllButton()->isEnabled());
}

TEST_F(AbnehmerDlgTest, WithoutABuyerTheTreeIsEmptyAndCloseHandsNothingBack)
{
    AbnehmerDlg dialog(nullptr, QString(), QString());
    EXPECT_EQ(dialog.buyerList()->currentItem(), nullptr);
    EXPECT_EQ(dialog.detailModel()->rowCount(), 0);
    // A value preset here shows that ok_pressed clears chosenTier when no animal is selected, and
    // still accepts the dialog.
    dialog.chosenTier = QStringLiteral("x");
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.chosenTier.isEmpty());

    AbnehmerDlg empty(nullptr, QStringLiteral("Meier"), QString());
    // The zero count uses the plural form "Tiere", against "1 Tier" above. Both expand buttons are
    // disabled when there is nothing to expand.
    EXPECT_EQ(summary(empty), (QStringList{"0 Tiere", "0.00", "0 Stamm / 0 Junge"}));
    EXPECT_FALSE(empty.openAllButton()->isEnabled());
    EXPECT_FALSE(empty.closeAllButton()->isEnabled());
}

TEST_F(AbnehmerDlgTest, ABuyerWithAHandOverIsNotDeletedOneWithoutIsAfterTheQuestion)
{
    handOver(m_bella, m_meier, QStringLiteral("01.07.2025"), QStringLiteral("150"));
    addBuyer(QStringLiteral("Zander"));
    AbnehmerDlg dialog(nullptr, QStringLiteral("Meier"), QString());
    dialog.show();
    // Meier has a hand-over, so deletion is refused with a single message that counts each kind of
    // dependent record.
    dialog.delAbnehmer();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Nicht möglich...");
    EXPECT_TRUE(m_shown[0].text.contains("1 Abgaben, 0 Reservierungen, 0 Anfragen und 0 Rücknahmen"))
        << m_shown[0].text.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.buyerList()->findItems("Meier", Qt::MatchExactly).size(), 1);
    // Both buyer rows in export.dbf survive the refused delete.
    EXPECT_EQ(dbfRows("export.dbf", {"BEZ"}).size(), 2);

    dialog.buyerList()->setCurrentItem(dialog.buyerList()->findItems("Zander", Qt::MatchExactly).value(0));
    // Answer 0 picks the first button of the "Löschen?" question, which goes ahead with the
    // delete.
    m_answers = {0};
    dialog.delAbnehmer();
    QCoreApplication::processEvents();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[1].title, "Löschen?");
    EXPECT_TRUE(dialog.buyerList()->findItems("Zander", Qt::MatchExactly).isEmpty());
    const QStringList rows = dbfRows("export.dbf", {"BEZ"});
    EXPECT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows.join(' ').contains("Zander"));
}

TEST_F(AbnehmerDlgTest, OutputsPrintOneLinePerAnimalAndEscapeEveryAddress)
{
    resold();
    ADRESSE_ odd = store().addresses().getAbnehmerByName(QStringLiteral("Meier"));
    // Markup, a %4 placeholder and an ampersand test three things: HTML escaping, no argument
    // substitution, and plain-text display.
    odd.strasse = QStringLiteral("<b>Weg %4</b>");
    odd.bem = QStringLiteral("Tom & Jerry");
    store().addresses().modAbnehmer(odd);
    AbnehmerDlg dialog(nullptr, QStringLiteral("Schulz"), QString());
    const QString single = dialog.singleHtml();
    // Bella counts once for Schulz even though she was sold earlier, so exactly one data row
    // starts with bgcolor.
    EXPECT_EQ(single.count(QStringLiteral("<tr><td bgcolor=")), 1) << single.toStdString();
    EXPECT_TRUE(single.contains("Bella"));
    EXPECT_TRUE(single.contains("150.00"));
    const QString list = dialog.listHtml();
    // The %4 survives unchanged, so the address is not passed through QString::arg.
    EXPECT_TRUE(list.contains("&lt;b&gt;Weg %4&lt;/b&gt;")) << list.toStdString();
    EXPECT_TRUE(list.contains("Tom &amp; Jerry"));

    dialog.buyerList()->setCurrentItem(dialog.buyerList()->findItems("Meier", Qt::MatchExactly).value(0));
    dialog.loadAbnehmer(dialog.buyerList()->currentItem());
    EXPECT_TRUE(dialog.addressPane()->toPlainText().contains("<b>Weg %4</b>")) << "shown as typed, not as markup";
    // The clipboard copy keeps the address as typed, like the pane.
    dialog.snipAdress();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("<b>Weg %4</b>"));
}

TEST_F(AbnehmerDlgTest, OnlyWebAndPlainMailLinksReachTheDesktop)
{
    AbnehmerDlg dialog(nullptr, QStringLiteral("Meier"), QString());
    // A file URL and a mailto carrying a query are both refused. Each shows one message and none
    // reaches the hook.
    dialog.openLink(QUrl(QStringLiteral("file:///etc/passwd")));
    dialog.openLink(QUrl(QStringLiteral("mailto:a@b.de?attach=/etc/passwd")));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_shown.size(), 2);
    dialog.openLink(QUrl(QStringLiteral("mailto:a@b.de")));
    // The address without a scheme is opened as http; it is the second recorded URL.
    dialog.openLink(QUrl(QStringLiteral("www.example.de")));
    ASSERT_EQ(m_opened.size(), 2);
    EXPECT_EQ(m_opened[1].scheme(), "http");
}

} // namespace

TEST_F(AbnehmerDlgTest, BuyersStandInGermanOrderARenamedOneMovesAndTheKeyboardMovesThePane)
{
    // Each buyer gets a town derived from its name, so the address pane can be identified by that
    // town text.
    for (const char *name : {"Krüger", "Käufer", "adler"}) {
        ADRESSE_ buyer;
        buyer.bez = QString::fromUtf8(name);
        buyer.ort = QString::fromUtf8(name) + QStringLiteral("stadt");
        store().addresses().addAbnehmer(buyer, false);
    }
    AbnehmerDlg directory(nullptr, QString(), QString());
    auto *list = directory.findChild<QListWidget *>(QStringLiteral("buyers"));
    const auto names = [list] {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown.append(list->item(row)->text());
        return shown;
    };
    // The order ignores case and sorts "ä" near "a", so "Käufer" comes before "Krüger", and
    // lowercase "adler" comes first.
    EXPECT_EQ(names(), (QStringList{"adler", "Käufer", "Krüger", "Meier"}));

    directory.show();
    list->setFocus();
    list->setCurrentRow(0);
    EXPECT_TRUE(directory.addressPane()->toPlainText().contains("adlerstadt"));
    // A Down key press moves the current row from adler to Käufer, and the pane follows the
    // current row.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(directory.addressPane()->toPlainText().contains("Käuferstadt")) << "the pane follows the current row";

    // "Käufer" becomes "Zahn" in the address editor and moves to the end.
    whenShown<ADlg>([](ADlg *editor) {
        auto *designation = editor->findChild<QLineEdit *>(QStringLiteral("designation"));
        ASSERT_TRUE(designation);
        designation->setText(QStringLiteral("Zahn"));
        editor->modPartner();
    });
    ASSERT_TRUE(directory.modAbnehmer());
    QCoreApplication::processEvents();
    // The renamed buyer is re-sorted to the end and stays current.
    EXPECT_EQ(names(), (QStringList{"adler", "Krüger", "Meier", "Zahn"}));
    EXPECT_EQ(list->currentItem()->text(), "Zahn");
}

TEST_F(AbnehmerDlgTest, ABuyerMadeInTheDirectoryIsSelectedAndScrolledTo)
{
    // Forty zero-padded names ("Kunde 00" to "Kunde 39") make the list long enough to need
    // scrolling. The dialog opens at the top on Kunde 00.
    for (int number = 0; number < 40; ++number) {
        ADRESSE_ buyer;
        buyer.bez = QStringLiteral("Kunde %1").arg(number, 2, 10, QLatin1Char('0'));
        store().addresses().addAbnehmer(buyer, false);
    }
    AbnehmerDlg directory(nullptr, QStringLiteral("Kunde 00"), QString());
    auto *list = directory.findChild<QListWidget *>(QStringLiteral("buyers"));
    directory.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&directory));

    whenShown<ADlg>([](ADlg *editor) {
        EXPECT_EQ(editor->windowTitle(), "Neuen Abnehmer erstellen...");
        auto *designation = editor->findChild<QLineEdit *>(QStringLiteral("designation"));
        ASSERT_TRUE(designation);
        QTest::keyClicks(designation, QStringLiteral("Zander"));
        QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("town")), QStringLiteral("Zwickau"));
        editor->modPartner();
    });
    // "Zander" sorts after every "Kunde" name, so it lands at the end of the list, out of view
    // until the dialog scrolls.
    directory.newAbnehmer();
    QCoreApplication::processEvents();

    ASSERT_TRUE(list->currentItem());
    EXPECT_EQ(list->currentItem()->text(), "Zander");
    EXPECT_TRUE(list->currentItem()->isSelected());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())))
        << "scrolled to the end of the list";
    // One item only: the new buyer is not inserted twice.
    EXPECT_EQ(list->findItems(QStringLiteral("Zander"), Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(directory.addressPane()->toPlainText().contains("Zwickau")) << "its address is shown";
}
