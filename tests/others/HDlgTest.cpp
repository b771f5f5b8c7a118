/*
 * Tests the origin editor dialog. Each test builds an HDlg from a designation and an isNew flag,
 * fills its child widgets by object name, presses the take button and then checks four things: the
 * dialog result, the recorded message boxes, the store's records and the origin dbf file. SetUp
 * puts a hook on message boxes so they are only recorded, and stores two origins as existing
 * designations. originRows closes the data folder to read the dbf file and then reopens the
 * database, so a test calls it only after its dialog work is done.
 */
#include "AppPaths.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "HDlg.h"
#include "HERKUNFT_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class HDlgTest : public ::testing::Test
{
protected:
    // Seeds two origins so the duplicate and rename cases have existing designations to collide
    // with. Only the first origin's key is kept, for later checks that a rename keeps the key.
    void SetUp() override
    {
        // Every box is recorded as "title | text" and answered with button 0, so a test can assert
        // that no box appeared or that exactly one with a known text did.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            return 0;
        });
        HERKUNFT_ origin;
        origin.bez = "Sonnenhof";
        origin.clan = "vom Sonnenhof";
        origin.ort = "Celle";
        m_sonnenhof = store().addresses().addHerkunft(origin, false);
        origin.bez = "Waldrand";
        origin.clan = "vom Waldrand";
        store().addresses().addHerkunft(origin, false);
    }
    void TearDown() override { m_folder.close(); }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static QLineEdit *line(HDlg &dialog, const char *name) { return dialog.findChild<QLineEdit *>(name); }
    // Finds the button by its visible text, mnemonic ampersand included. If that text changes,
    // nothing is clicked and the tests report a non-accepted result rather than a missing button.
    static void clickTake(HDlg &dialog)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == "&Übernehmen")
                button->click();
    }
    // Closes the data folder first so the dbf file is read as written, then reopens the store's
    // database so later store calls still work. The first test's expectation shows each row as the
    // listed columns joined by '|'.
    QStringList originRows()
    {
        m_folder.close();
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + "origin.dbf",
                                         {"BEZ", "ANREDE", "VORNAME", "NACHNAME", "PLZ", "ORT", "CLAN", "TELD"});
        store().openDatabase();
        return rows;
    }

    DataFolderBuilder m_folder;
    // Key returned when the first origin was stored; it is always compared trimmed.
    QString m_sonnenhof;
    // Boxes shown since SetUp, or since a test last cleared the list.
    QStringList m_boxes;
};

} // namespace

TEST_F(HDlgTest, ANewOriginIsStoredWithEveryFieldAndItsDesignationAndKennelNameAreOffered)
{
    HDlg dialog(nullptr, "Mühlenhof", true);
    EXPECT_EQ(dialog.windowTitle(), "Neue Herkunft anlegen...");
    EXPECT_EQ(line(dialog, "designation")->text(), "Mühlenhof");
    EXPECT_EQ(line(dialog, "lastName")->text(), "");
    // The salutation is an editable combo box, so setEditText puts a free value such as "Mrs" into
    // it.
    dialog.findChild<QComboBox *>("salutation")->setEditText("Mrs");
    line(dialog, "firstName")->setText("Erna");
    line(dialog, "lastName")->setText("Kunz");
    line(dialog, "postcode")->setText("29221");
    line(dialog, "town")->setText("Celle");
    line(dialog, "kennelName")->setText("von der Mühle");
    line(dialog, "officePhone")->setText("05141 1234");
    line(dialog, "mail")->setText("erna.kunz@a-rather-long-mail-domain.example");
    dialog.findChild<QTextEdit *>("remarks")->setPlainText("Rosetten");
    clickTake(dialog);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_EQ(dialog.bezeichnung(), "Mühlenhof");
    EXPECT_EQ(dialog.zuchtname(), "von der Mühle");
    // The record is found again by designation; its key must match the one the dialog reports
    // after accepting.
    const HERKUNFT_ stored = store().addresses().getHerkunftByName("Mühlenhof");
    EXPECT_EQ(stored.id.trimmed(), dialog.originId().trimmed());
    EXPECT_EQ(stored.mail, "erna.kunz@a-rather-long-mail-domain.example");
    EXPECT_EQ(stored.bem, "Rosetten");
    // Called last, because it closes and reopens the store underneath the test.
    EXPECT_TRUE(originRows().contains("Mühlenhof|Mrs|Erna|Kunz|29221|Celle|von der Mühle|05141 1234"));
}

TEST_F(HDlgTest, TheTitleTellsANewOriginFromAChangedOne)
{
    // An empty designation gives the title for a new origin even when isNew is false.
    EXPECT_EQ(HDlg(nullptr, "", false).windowTitle(), "Neue Herkunft anlegen...");
    HDlg change(nullptr, "Sonnenhof", false);
    EXPECT_EQ(change.windowTitle(), "Herkunftsdaten bearbeiten...");
    // A changed origin fills its fields from the stored record, here the town and kennel name
    // seeded in SetUp.
    EXPECT_EQ(line(change, "town")->text(), "Celle");
    EXPECT_EQ(line(change, "kennelName")->text(), "vom Sonnenhof");
}

TEST_F(HDlgTest, ADuplicateDesignationIsRefusedAndNothingIsStored)
{
    // Number of stored origins before the refused attempts; it must be the same after all of them.
    const int before = store().addresses().getHerkunftNames().size();
    struct Case
    {
        QString opened;
        bool isNew;
        QString typed;
        QString text;
    };
    // Each case gives the designation the dialog opens with, the isNew flag, the text typed over
    // the designation and the expected box text. A new or empty opened designation gets the
    // "exists" text; renaming a stored origin onto another gets the "you changed it" text.
    const QList<Case> cases{
        {"Waldrand", true, "Waldrand",
         "<qt>Die Kurzbezeichnung für diese Herkunft <b>existiert</b> bereits!!</p><p>Bitte ändern Sie die "
         "Bezeichnung!</qt>"},
        {"", false, "  Waldrand", // stored trimmed, so checked trimmed
         "<qt>Die Kurzbezeichnung für diese Herkunft <b>existiert</b> bereits!!</p><p>Bitte ändern Sie die "
         "Bezeichnung!</qt>"},
        {"Sonnenhof", false, "Waldrand",
         "<qt>Sie haben die Kurzbezeichnung für diese Herkunft geändert?!<p>Diese Bezeichnung <b>existiert</b> "
         "allerdings bereits!!</p><p>Bitte ändern Sie die Bezeichnung!</qt>"},
        // Letter case does not make another origin.
        {"", true, "WALDRAND",
         "<qt>Die Kurzbezeichnung für diese Herkunft <b>existiert</b> bereits!!</p><p>Bitte ändern Sie die "
         "Bezeichnung!</qt>"},
        {"Sonnenhof", false, "waldRand",
         "<qt>Sie haben die Kurzbezeichnung für diese Herkunft geändert?!<p>Diese Bezeichnung <b>existiert</b> "
         "allerdings bereits!!</p><p>Bitte ändern Sie die Bezeichnung!</qt>"},
    };
    // The boxes are cleared per case, so each case must produce exactly one box titled
    // "Bezeichnung geändert" and no other.
    for (const Case &c : cases) {
        m_boxes.clear();
        HDlg dialog(nullptr, c.opened, c.isNew);
        line(dialog, "designation")->setText(c.typed);
        clickTake(dialog);
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.typed.toStdString();
        EXPECT_EQ(m_boxes, QStringList{"Bezeichnung geändert | " + c.text}) << c.typed.toStdString();
    }
    EXPECT_EQ(store().addresses().getHerkunftNames().size(), before);
    // A refused rename leaves the opened origin's other fields untouched.
    EXPECT_EQ(store().addresses().getHerkunftByName("Sonnenhof").clan, "vom Sonnenhof");
}

// Covers three things in turn: keeping the designation, renaming, and changing only the letter
// case of the origin's own designation.
TEST_F(HDlgTest, AnUnchangedDesignationStoresTheOtherFieldsWithoutAQuestion)
{
    HDlg dialog(nullptr, "Sonnenhof", false);
    line(dialog, "town")->setText("Uelzen");
    clickTake(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(store().addresses().getHerkunftByName("Sonnenhof").ort, "Uelzen");
    // Saving an unchanged designation keeps the origin's key and raises no question box.
    EXPECT_EQ(store().addresses().getHerkunftIdByName("Sonnenhof").trimmed(), m_sonnenhof.trimmed());

    HDlg rename(nullptr, "Sonnenhof", false);
    line(rename, "designation")->setText("Sonnenwiese");
    clickTake(rename);
    // A rename moves the designation onto the same key, and the old designation no longer finds
    // anything.
    EXPECT_EQ(store().addresses().getHerkunftIdByName("Sonnenwiese").trimmed(), m_sonnenhof.trimmed());
    EXPECT_TRUE(store().addresses().getHerkunftIdByName("Sonnenhof").isNull());

    // Its own designation in other letter case is no duplicate.
    HDlg recase(nullptr, "Sonnenwiese", false);
    line(recase, "designation")->setText("SONNENWIESE");
    clickTake(recase);
    EXPECT_EQ(recase.result(), QDialog::Accepted);
    EXPECT_EQ(store().addresses().getHerkunftIdByName("SONNENWIESE").trimmed(), m_sonnenhof.trimmed());
}

// The dialog must be shown and active for focus to be observable. Focus is first moved to the town
// field, so the final check proves the dialog moved it back to the designation.
TEST_F(HDlgTest, AnEmptyDesignationIsRefusedWithTheFocusOnIt)
{
    HDlg dialog(nullptr, "", true);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // A designation of spaces only counts as empty.
    line(dialog, "designation")->setText("   ");
    line(dialog, "town")->setFocus();
    clickTake(dialog);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith("Bezeichnung | Sie haben noch keine Kurzbezeichnung"));
    EXPECT_TRUE(line(dialog, "designation")->hasFocus());
}

// Each field gets one character more than it takes: 31 into the five 30-character fields, 41 into
// the last name, 21 into fax and 16 into the salutation. The extra character must be dropped.
TEST_F(HDlgTest, FieldsTakeNoMoreThanTheirColumnHolds)
{
    HDlg dialog(nullptr, "", true);
    const QString thirtyOne(31, QLatin1Char('x'));
    for (const char *name : {"designation", "kennelName", "firstName", "street", "town"}) {
        QLineEdit *edit = line(dialog, name);
        QTest::keyClicks(edit, thirtyOne);
        EXPECT_EQ(edit->text().size(), 30) << name;
    }
    QTest::keyClicks(line(dialog, "lastName"), QString(41, QLatin1Char('y')));
    EXPECT_EQ(line(dialog, "lastName")->text().size(), 40);
    QTest::keyClicks(line(dialog, "fax"), QString(21, QLatin1Char('1')));
    EXPECT_EQ(line(dialog, "fax")->text().size(), 20);
    QTest::keyClicks(dialog.findChild<QComboBox *>("salutation")->lineEdit(), QString(16, QLatin1Char('z')));
    EXPECT_EQ(dialog.findChild<QComboBox *>("salutation")->currentText().size(), 15);
}

// Typing "a29x2213" keeps only digits and at most five of them: 2, 9, 2, 2, 1 are taken and the
// final 3 is dropped, giving "29221".
TEST_F(HDlgTest, ThePostcodeTakesFiveDigitsAndMayStayEmpty)
{
    HDlg dialog(nullptr, "Bergwiese", true);
    QLineEdit *postcode = line(dialog, "postcode");
    QTest::keyClicks(postcode, "a29x2213");
    EXPECT_EQ(postcode->text(), "29221");
    postcode->clear();
    // With the postcode cleared the dialog still accepts, and the store holds an empty postcode.
    clickTake(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().addresses().getHerkunftByName("Bergwiese").plz, "");
}

// Closing the shown dialog rejects it, and the prefilled new designation is not stored.
TEST_F(HDlgTest, ClosingDiscardsTheEntries)
{
    HDlg dialog(nullptr, "Neuhof", true);
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(store().addresses().getHerkunftIdByName("Neuhof").isNull());
}
