#include "AppFixture.h"
#include "AppPaths.h"
#include "DbfRows.h"
#include "HERKUNFT_.h"
#include "LabelledField.h"
#include "EachWriteFailing.h"
#include "MyDlg.h"
#include "OwnDataSave.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList OriginFields = {"BEZ", "ANREDE", "VORNAME", "NACHNAME", "STRASSE", "PLZ", "ORT", "CLAN",
                                  "TELP", "TELD", "FAX", "MAIL", "HTTP", "BEM"};
const QString LongMail = QStringLiteral("zucht.vom.sonnenhof@example.org"); // 31 characters: kept in a memo

class MyDlgTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        settings().writeSystemString(SettingId::OwnerName, "Eva Stein");
        settings().writeSystemString(SettingId::OwnerStreet, "Weg 1");
        settings().writeSystemString(SettingId::OwnerPostcode, "12345 Au");
        settings().writeSystemString(SettingId::OwnerTown, "Bayern");
        store().info().setInfo("CLAN_MAN", "vom Sonnenhof");
        // Whatever an older version or an import left in the own breeding's row stays there.
        HERKUNFT_ own;
        own.id = store().addresses().getHerkunftIdByName("my breeding");
        own.bez = "my breeding";
        own.anrede = "Frau";
        own.vorname = "Eva";
        own.nachname = "Stein";
        own.strasse = "Alter Weg 3";
        own.plz = "54321";
        own.ort = "Altdorf";
        own.clan = "alt";
        own.telp = "0123";
        own.teld = "0456";
        own.fax = "0789";
        own.mail = "eva@example.org";
        own.http = "www.example.org";
        own.bem = "erste Zeile\nzweite Zeile";
        store().addresses().modHerkunft(own);
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    static QStringList ownRow()
    {
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + "origin.dbf", OriginFields);
        for (const QString &row : rows)
            if (row.startsWith("my breeding|"))
                return row.split('|');
        ADD_FAILURE() << "no own breeding row";
        return {};
    }

    static QLineEdit *edit(MyDlg &dialog, const QString &label) { return lineEditBesideLabel(dialog, label); }

    static void click(MyDlg &dialog, const QString &text)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == text)
                return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    DataFolderBuilder herd;
};

TEST_F(MyDlgTest, ShowsTheOwnerTheBreedingNameAndTheOwnContacts)
{
    MyDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Persönliche Daten");
    EXPECT_EQ(edit(dialog, "Name:")->text(), "Eva Stein");
    EXPECT_EQ(edit(dialog, "Straße:")->text(), "Weg 1");
    EXPECT_EQ(edit(dialog, "Ort:")->text(), "12345 Au");
    EXPECT_EQ(edit(dialog, "Land:")->text(), "Bayern");
    EXPECT_EQ(edit(dialog, "Zuchtname:")->text(), "vom Sonnenhof");
    EXPECT_EQ(edit(dialog, "Tel.(d):")->text(), "0456");
    EXPECT_EQ(edit(dialog, "Tel.(p):")->text(), "0123");
    EXPECT_EQ(edit(dialog, "Fax.:")->text(), "0789");
    EXPECT_EQ(edit(dialog, "E-Mail:")->text(), "eva@example.org");
    EXPECT_EQ(edit(dialog, "Http:")->text(), "www.example.org");
}

TEST_F(MyDlgTest, SavingChangesOnlyTheContactsAndKeepsTheRemarkAndTheOtherFields)
{
    const QStringList before = ownRow();
    MyDlg dialog(nullptr);
    edit(dialog, "Name:")->setText("Eva Berg");
    edit(dialog, "Land:")->setText("Franken");
    edit(dialog, "Ort:")->setText("97070 Würzburg");
    edit(dialog, "Zuchtname:")->setText("vom Bergland");
    edit(dialog, "Tel.(p):")->setText("0999");
    edit(dialog, "E-Mail:")->setText(LongMail);
    click(dialog, "&Übernehmen");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(shown.isEmpty());

    QStringList expected = before;
    expected[OriginFields.indexOf("ORT")] = "97070 Würzburg";
    expected[OriginFields.indexOf("TELP")] = "0999";
    expected[OriginFields.indexOf("MAIL")] = "-1";
    EXPECT_EQ(ownRow(), expected);
    EXPECT_EQ(before[OriginFields.indexOf("BEM")], "erste Zeile\\nzweite Zeile");
    EXPECT_EQ(store().addresses().getHerkunftByName("my breeding").mail, LongMail);

    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Berg");
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerStreet), "Weg 1");
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerPostcode), "97070 Würzburg");
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerTown), "Franken");
    EXPECT_EQ(store().info().getInfo("CLAN_MAN"), "vom Bergland");
    // The readers of the own breeding see the new owner data at once.
    EXPECT_EQ(store().addresses().getHerkunftClanByName("my breeding"), "vom Bergland");
    EXPECT_EQ(store().addresses().getHerkunftByName("my breeding").nachname, "Eva Berg");
}

// Every field says what it holds: the fourth line of the owner's address had no
// label, so that breeders typed the postcode or the town into the wrong row.
TEST_F(MyDlgTest, EveryFieldHasALabelOfItsOwn)
{
    MyDlg dialog(nullptr);
    QStringList labels;
    for (QLineEdit *field : dialog.findChildren<QLineEdit *>()) {
        auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
        ASSERT_NE(grid, nullptr);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rows, &columns);
        const auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 0)->widget());
        ASSERT_NE(label, nullptr) << row;
        EXPECT_FALSE(label->text().isEmpty()) << "row " << row;
        labels.append(label->text());
    }
    EXPECT_EQ(labels.size(), 10);
    EXPECT_EQ(labels.count("Land:"), 1);
    labels.removeDuplicates();
    EXPECT_EQ(labels.size(), 10);

    QLineEdit *land = edit(dialog, "Land:");
    land->selectAll();
    QTest::keyClicks(land, "Deutschland");
    click(dialog, "&Übernehmen");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerTown), "Deutschland");
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerPostcode), "12345 Au");
}

TEST_F(MyDlgTest, TakingOverOrClosingWithoutEditsAsksNothingAndStoresNothing)
{
    const QStringList before = ownRow();
    {
        MyDlg dialog(nullptr);
        click(dialog, "&Übernehmen");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        MyDlg dialog(nullptr);
        dialog.show();
        EXPECT_TRUE(dialog.close());
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(ownRow(), before);
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Stein");
}

TEST_F(MyDlgTest, CancellingWithEditsAsksAndNoKeepsTheTypedText)
{
    const QStringList before = ownRow();
    MyDlg dialog(nullptr);
    dialog.show();
    edit(dialog, "Fax.:")->setText("0111");

    answers = {1}; // "&Nein": stay
    click(dialog, "&Abbrechen");
    ASSERT_EQ(titles(), QStringList{"Speichern?"});
    EXPECT_EQ(shown[0].text, "Sie haben Eingaben oder Änderungen vorgenommen!<br>Wollen Sie trotzdem abbrechen?");
    EXPECT_EQ(shown[0].buttons, QStringList({"&Ja", "&Nein"}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit(dialog, "Fax.:")->text(), "0111");

    answers = {1};
    EXPECT_FALSE(dialog.close()) << "the window's close button is refused too";
    EXPECT_TRUE(dialog.isVisible());

    answers = {0}; // "&Ja": leave without saving
    click(dialog, "&Abbrechen");
    EXPECT_EQ(shown.size(), 3);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ownRow(), before);
}

// The breeding name, the own breeding's contacts and the owner's lines go
// together: after each failed write the settings keep the old owner too.
TEST_F(MyDlgTest, EachFailedWriteOfTheOwnDataKeepsTablesAndSettings)
{
    OwnDataSave::Input input;
    input.owner = QStringList{"Eva Berg", "Weg 2", "97070 Würzburg", "Franken"};
    input.breedingName = "vom Bergland";
    input.contacts.ort = "97070 Würzburg";
    input.contacts.teld = input.contacts.fax = input.contacts.mail = input.contacts.http = "";
    input.contacts.telp = "0999";
    const int failed = checkEachWriteFailing([&] {
        const bool saved = OwnDataSave(store()).save(input);
        if (!saved)
            EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Stein");
        return saved;
    });
    EXPECT_GT(failed, 1);
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Berg");
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerTown), "Franken");
    EXPECT_EQ(store().info().getInfo("CLAN_MAN"), "vom Bergland");
    const QStringList row = ownRow();
    EXPECT_EQ(row[OriginFields.indexOf("TELP")], "0999");
    EXPECT_EQ(row[OriginFields.indexOf("NACHNAME")], "Stein") << "only the town and contact columns change";
}

} // namespace
