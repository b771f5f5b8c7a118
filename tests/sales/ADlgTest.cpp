/*
 * Tests the buyer editor for creating and changing buyers on the sale fixture's folder, which
 * already holds the buyer Meier. Fields are reached by object name and filled, then modPartner is
 * called; the dialog is accepted only when the short name is valid, otherwise it stays open and
 * shows a titled message that shownTitles reports. Stored results are read back from the address
 * store and, for the length rules, from the rows of the table files. whenShown reaches the editor
 * when another dialog opens it modally.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"
#include "StoreStock.h"

#include "ADRESSE_.h"
#include "ADlg.h"
#include "LitterDlg.h"
#include "LitterYoungForm.h"
#include "LitterYoungPage.h"
#include "StatusWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class ADlgTest : public SaleTest
{
protected:
    // Looks a field up by object name; a missing field fails the test with that name but still
    // returns null.
    static QLineEdit *field(ADlg &dialog, const char *name)
    {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
        EXPECT_TRUE(edit) << name;
        return edit;
    }
    static QLineEdit *designation(ADlg &dialog) { return field(dialog, "designation"); }
    void TearDown() override
    {
        // The new-buyer entry installed by one test is closed again so it does not carry into the
        // next.
        StatusWindows::newBuyer.close();
        SaleTest::TearDown();
    }
    // Runs act on the buyer editor once it is shown modally.
    static void whenShown(std::function<void(ADlg &)> act, int tries = 200)
    {
        // A modal dialog blocks the caller, so the action is queued before the click and polled
        // every 5 ms, up to 200 more times, until the editor is the active modal widget.
        QTimer::singleShot(5, [act, tries] {
            if (auto *editor = qobject_cast<ADlg *>(QApplication::activeModalWidget()))
                act(*editor);
            else if (tries > 0)
                whenShown(act, tries - 1);
        });
    }
};

} // namespace

TEST_F(ADlgTest, ANewBuyerIsStoredWithItsAddress)
{
    ADlg dialog(nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), "Neuen Abnehmer erstellen...");
    designation(dialog)->setText(QStringLiteral("Schulz"));
    field(dialog, "town")->setText(QStringLiteral("Bremen"));
    // modPartner checks and stores the entry; on success the dialog result becomes Accepted.
    dialog.modPartner();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.hasBezeichnung());
    EXPECT_EQ(dialog.bezeichnung(), "Schulz");
    EXPECT_EQ(store().addresses().getAbnehmerByName(QStringLiteral("Schulz")).ort, "Bremen");
}

TEST_F(ADlgTest, ANewBuyerWithATakenShortNameIsRefusedAndTheDialogStaysOpen)
{
    // A snapshot of all tables shows that the refused save writes nothing.
    const QMap<QString, QByteArray> before = tables();
    ADlg dialog(nullptr, QString());
    designation(dialog)->setText(QStringLiteral("Meier"));
    field(dialog, "town")->setText(QStringLiteral("Bremen"));
    dialog.modPartner();
    // Meier exists already, so a new buyer with that short name is refused.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shownTitles(), QStringList{"Bezeichnung existiert bereits"});
    EXPECT_TRUE(tables() == before);
    // Meier's town stays empty, so the typed town was not applied to the existing buyer.
    EXPECT_EQ(store().addresses().getAbnehmerByName(QStringLiteral("Meier")).ort, "");
}

TEST_F(ADlgTest, RenamingABuyerToAnotherBuyersNameIsRefusedButKeepingOrCaseChangesPass)
{
    addBuyer(QStringLiteral("Schulz"));
    ADlg dialog(nullptr, QStringLiteral("Meier"));
    EXPECT_EQ(dialog.windowTitle(), "Abnehmerdaten bearbeiten...");
    designation(dialog)->setText(QStringLiteral("Schulz"));
    // Renaming to another buyer's short name is refused with a different message than the
    // new-buyer case.
    dialog.modPartner();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shownTitles(), QStringList{"Bezeichnung geändert"});

    // Keeping its own short name passes, and the buyer keeps its key.
    designation(dialog)->setText(QStringLiteral("Meier"));
    field(dialog, "street")->setText(QStringLiteral("Hauptstr. 1"));
    dialog.modPartner();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().addresses().getAbnehmerByName(QStringLiteral("Meier")).strasse, "Hauptstr. 1");
    EXPECT_EQ(store().addresses().getAbnehmerIdByName(QStringLiteral("Meier")).simplified(), m_meier);
}

TEST_F(ADlgTest, AnEmptyShortNameIsRefused)
{
    ADlg dialog(nullptr, QString());
    dialog.modPartner();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shownTitles(), QStringList{"Bezeichnung"});
}

// The young editor of the litter dialog enters a new buyer through this editor.
TEST_F(ADlgTest, TheLitterDialogsNewBuyerEntryStoresTheBuyerAndSelectsIt)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
    // The litter dialog reaches the editor only through this installed entry.
    StatusWindows::newBuyer.install(&ADlg::enterNew); // as the main window installs it
    LitterDlg litter(nullptr, QString());
    litter.youngPage()->newBaby();
    ASSERT_TRUE(litter.youngPage()->form()->newBuyerButton()->isEnabled());

    // The action is queued before the click because the click blocks while the editor is open.
    whenShown([](ADlg &editor) { editor.reject(); });
    litter.youngPage()->form()->newBuyerButton()->click();
    EXPECT_EQ(litter.youngPage()->form()->buyerList()->currentIndex(), 0) << "cancelled: nothing chosen";

    whenShown([](ADlg &editor) {
        EXPECT_EQ(editor.windowTitle(), "Neuen Abnehmer erstellen...");
        designation(editor)->setText(QStringLiteral("Schulz"));
        field(editor, "town")->setText(QStringLiteral("Bremen"));
        editor.modPartner();
    });
    litter.youngPage()->form()->newBuyerButton()->click();
    EXPECT_EQ(litter.youngPage()->form()->buyerList()->currentText(), "Schulz");
    EXPECT_EQ(litter.youngPage()->form()->buyerList()->count(), 3) << "the empty item, Meier and Schulz";
    EXPECT_EQ(store().addresses().getAbnehmerByName(QStringLiteral("Schulz")).ort, "Bremen");
}

// The e-mail and web address columns hold 30 characters: longer addresses
// are typed whole and kept in the address memos, the columns marked "-1".
TEST_F(ADlgTest, ANewBuyersLongEMailAndHomepageAreStoredWhole)
{
    const QString mail = QStringLiteral("familie.mueller-luedenscheid@kleintierzucht.example");
    const QString web = QStringLiteral("http://www.meerschweinchen-paradies-am-see.example/zucht");
    ADlg dialog(nullptr, QString());
    QTest::keyClicks(designation(dialog), QStringLiteral("Schulz"));
    QTest::keyClicks(field(dialog, "mail"), mail);
    QTest::keyClicks(field(dialog, "http"), web);
    EXPECT_EQ(field(dialog, "mail")->text(), mail) << "typed whole";
    dialog.modPartner();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const ADRESSE_ stored = store().addresses().getAbnehmerByName(QStringLiteral("Schulz"));
    EXPECT_EQ(stored.mail, mail);
    EXPECT_EQ(stored.http, web);
    // Rows are read as the named fields joined by "|"; the -1 in MAIL and HTTP marks values held
    // in the memos.
    EXPECT_TRUE(dbfRows("export.dbf", {"BEZ", "MAIL", "HTTP"}).contains(QStringLiteral("Schulz|-1|-1")));
}

// Shortened to fit its column, a long e-mail address leaves its memo: the
// column holds it, the memo table nothing of the buyer.
TEST_F(ADlgTest, ALongEMailShortenedLeavesNoMemo)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Schulz");
    buyer.mail = QStringLiteral("familie.mueller-luedenscheid@kleintierzucht.example");
    const QString id = store().addresses().addAbnehmer(buyer, false).trimmed();
    // The long address created one memo row, keyed by the buyer's key plus the suffix am.
    ASSERT_EQ(dbfRows("address_add.dbf", {"ID"}), QStringList{id + "am"});
    ADlg dialog(nullptr, QStringLiteral("Schulz"));
    dialog.show();
    QLineEdit *mail = field(dialog, "mail");
    // Ctrl+A selects the old text so the typed address replaces it.
    QTest::keyClick(mail, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(mail, QStringLiteral("mueller@example.org"));
    // The save is triggered through the button labelled Übernehmen, as a user would, rather than
    // by calling modPartner.
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->text() == QStringLiteral("&Übernehmen"))
            QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // This save shows no message at all.
    EXPECT_EQ(shownTitles(), QStringList());
    // The shorter address fits its column, so its memo row is removed.
    EXPECT_TRUE(dbfRows("address_add.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(dbfRows("export.dbf", {"BEZ", "MAIL"}).contains(QStringLiteral("Schulz|mueller@example.org")));
    EXPECT_EQ(store().addresses().getAbnehmerByName(QStringLiteral("Schulz")).mail, "mueller@example.org");
}

// The remark is shown with its lines; blanks at its ends stay.
TEST_F(ADlgTest, TheRemarkShowsItsLines)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Schulz");
    // The lines end in CR LF, and the text starts and ends with a blank.
    buyer.bem = QStringLiteral(" holt selbst ab\r\n\r\nnur samstags ");
    store().addresses().addAbnehmer(buyer, false);
    ADlg dialog(nullptr, QStringLiteral("Schulz"));
    auto *remarks = dialog.findChild<QTextEdit *>(QStringLiteral("remarks"));
    ASSERT_NE(remarks, nullptr);
    // CR LF pairs become single line breaks, and the empty middle line makes three blocks.
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral(" holt selbst ab\n\nnur samstags "));
    EXPECT_EQ(remarks->document()->blockCount(), 3);
}
