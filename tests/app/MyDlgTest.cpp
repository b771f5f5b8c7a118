#include "AppFixture.h"
#include "AppPaths.h"
#include "DbfRows.h"
#include "HERKUNFT_.h"
#include "LabelledField.h"
#include "EachWriteFailing.h"
#include "EditorClear.h"
#include "EditorRoundTrip.h"
#include "EditorTyping.h"
#include "MyDlg.h"
#include "OwnDataSave.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "ChildRun.h"
#include "DiskFile.h"
#include "SettingsChange.h"
#include "SettingsFile.h"
#include "StartAgain.h"
#include "TableFields.h"
#include "TableFiles.h"
#include "TextFieldCase.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

const QStringList OriginFields = {"BEZ", "ANREDE", "VORNAME", "NACHNAME", "STRASSE", "PLZ", "ORT", "CLAN",
                                  "TELP", "TELD", "FAX", "MAIL", "HTTP", "BEM"};
const QString LongMail = QStringLiteral("zucht.vom.sonnenhof@example.org"); // 31 characters: kept in a memo

// The data folder of the settings' install path, also while no folder is set.
QString ownDataFolder()
{
    return testenv::home() + "/.local/share/Quiekhaus/";
}

QString ownSettingsPath()
{
    return testenv::home() + "/.config/Quiekverein/Sqbk2.ini";
}

QByteArray ownSettingsBytes()
{
    QFile file(ownSettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
}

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
        if (m_breedingNameStored)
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

    // The owner's lines as the settings hold them, in the order of the owner keys.
    static QStringList ownerLines()
    {
        QStringList lines;
        for (const SettingId key : OwnDataSave::OwnerKeys)
            lines << settings().readOwnerString(key);
        return lines;
    }

    static void click(MyDlg &dialog, const QString &text)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == text)
                return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    // The new owner Eva Berg, her breeding name and her private number.
    static OwnDataSave::Input bergInput()
    {
        OwnDataSave::Input input;
        input.owner = QStringList{"Eva Berg", "Weg 2", "97070 Würzburg", "Franken"};
        input.breedingName = "vom Bergland";
        input.contacts.ort = "97070 Würzburg";
        input.contacts.teld = input.contacts.fax = input.contacts.mail = input.contacts.http = "";
        input.contacts.telp = "0999";
        return input;
    }

    static QString pendingSettingsPath() { return ownDataFolder() + ".quiek-settings.pending"; }

    // The own data after the next start: its owner lines, breeding name and
    // private number all as before the save, all as after it, or mixed.
    enum class OwnData { Before, After, Mixed };
    OwnData ownDataAfterTheNextStart(const std::function<void()> &meanwhile = {})
    {
        startAgain(meanwhile);
        const QStringList now{settings().readOwnerString(SettingId::OwnerName),
                              settings().readOwnerString(SettingId::OwnerTown), store().info().getInfo("CLAN_MAN")};
        EXPECT_TRUE(store().closeDatabase());
        const QStringList seen = now + QStringList{ownRow().value(OriginFields.indexOf("TELP"))};
        if (seen == QStringList{"Eva Stein", "Bayern", "vom Sonnenhof", "0123"})
            return OwnData::Before;
        if (seen == QStringList{"Eva Berg", "Franken", "vom Bergland", "0999"})
            return OwnData::After;
        ADD_FAILURE() << "mixed: " << seen.join(", ").toStdString();
        return OwnData::Mixed;
    }

    DataFolderBuilder herd;
    bool m_breedingNameStored = true; // else the info table has no row for it
};

// The files a kill or a power cut may leave: the data folder's tables and hidden files, and the system settings.
struct OwnDataFiles
{
    TableFiles folder;
    QByteArray settings;
    bool operator==(const OwnDataFiles &) const = default;
};

OwnDataFiles ownDataFiles()
{
    return {folderFiles(ownDataFolder()), ownSettingsBytes()};
}

void putOwnDataFiles(const OwnDataFiles &files)
{
    putFolderFiles(ownDataFolder(), files.folder);
    QFile settingsFile(ownSettingsPath());
    ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settingsFile.write(files.settings);
}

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

// One field typed: that field alone is written, every other stored field and
// owner line stays as it is; a missing breeding name stays missing.
struct OneFieldCase
{
    const char *name;
    bool breedingNameStored;
    const char *label;
    QString typed;      // at the end of the field
    QStringList fields; // the table fields written, as "file/FIELD"
    int ownerLine;      // the owner line written; -1: none
};

void PrintTo(const OneFieldCase &c, std::ostream *out) { *out << c.name; }

class MyDlgOneField : public MyDlgTest, public ::testing::WithParamInterface<OneFieldCase>
{
protected:
    void SetUp() override
    {
        m_breedingNameStored = GetParam().breedingNameStored;
        MyDlgTest::SetUp();
    }
};

TEST_P(MyDlgOneField, WritesThatFieldAlone)
{
    const OneFieldCase &c = GetParam();
    const TableFields before = tableFields();
    QStringList owner = ownerLines();
    {
        MyDlg dialog(nullptr);
        dialog.show();
        QLineEdit *field = edit(dialog, c.label);
        typeAtEnd(field, c.typed);
        if (c.ownerLine >= 0)
            owner[c.ownerLine] = field->text();
        click(dialog, "&Übernehmen");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    const TableFields after = tableFields();
    EXPECT_EQ(tableFieldDifferences(before, after, c.fields).join('\n').toStdString(), "");
    EXPECT_EQ(c.fields.isEmpty(), tableFieldDifferences(before, after).isEmpty()) << "the change is stored";
    for (size_t i = 0; i < OwnDataSave::OwnerKeys.size(); ++i)
        EXPECT_EQ(settings().readOwnerString(OwnDataSave::OwnerKeys[i]), owner[qsizetype(i)]) << i;
    if (!c.breedingNameStored) {
        EXPECT_FALSE(dbfRowsOf(AppPaths::instance().basePath() + "inforp.dbf", {"EINS"}).contains("CLAN_MAN"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MyDlgOneField,
    ::testing::Values(
        OneFieldCase{"PhoneWithoutBreedingName", false, "Tel.(p):", "9", {"origin.dbf/TELP"}, -1},
        OneFieldCase{"Phone", true, "Tel.(p):", "9", {"origin.dbf/TELP"}, -1},
        OneFieldCase{"BreedingName", true, "Zuchtname:", " II", {"inforp.dbf/ZWEI"}, -1},
        OneFieldCase{"Land", true, "Land:", "-Nord", {}, 3},
        OneFieldCase{"Town", true, "Ort:", "-Nord", {"origin.dbf/ORT"}, 2},
        OneFieldCase{"Mail", true, "E-Mail:", ".de", {"origin.dbf/MAIL"}, -1}),
    [](const auto &info) { return std::string(info.param.name); });

class MyDlgTextField : public MyDlgTest, public ::testing::WithParamInterface<TextFieldCase>
{
};

TEST_P(MyDlgTextField, IsStoredWholeOrTold)
{
    MyDlg dialog(nullptr);
    dialog.show();
    checkTextFieldOf(dialog, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fields, MyDlgTextField,
                         ::testing::Values(TextFieldCase{"BusinessPhone", {}, {}, "businessPhone", "origin.dbf/TELD"},
                                           TextFieldCase{"PrivatePhone", {}, {}, "privatePhone", "origin.dbf/TELP"},
                                           TextFieldCase{"Fax", {}, {}, "fax", "origin.dbf/FAX"},
                                           TextFieldCase{"BreedingName", {}, {}, "breedingName", "inforp.dbf/ZWEI"}),
                         textFieldName);

TEST_F(MyDlgTest, EachTextFieldIsBoundToItsColumnOrIsASetting)
{
    MyDlg dialog(nullptr);
    EXPECT_TRUE(textFieldsBound(dialog));
}

// The town is the owner's line and the own breeding's town at once: both take
// what the column holds, and both hold the same.
TEST_F(MyDlgTest, TheTownTakesWhatItsColumnHoldsInBothCopies)
{
    const QString town = QStringLiteral("97070 Würzburg-Heidingsfeld am Main");
    const int width = ObjectDataStore::columnWidth(store::TableId::Origin, "ORT");
    ASSERT_GT(town.size(), width);
    {
        MyDlg dialog(nullptr);
        dialog.show();
        QLineEdit *field = edit(dialog, "Ort:");
        field->selectAll();
        editor::type(field, town);
        EXPECT_EQ(field->text(), town.left(width));
        click(dialog, "&Übernehmen");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerPostcode), town.left(width));
    EXPECT_EQ(ownRow().value(OriginFields.indexOf("ORT")), town.left(width));
}

// A field typed back to what it showed is no change: OK writes nothing, as
// without an edit.
TEST_F(MyDlgTest, AFieldTypedBackWritesNothing)
{
    const TableFiles tablesBefore = tableFiles();
    const QByteArray settingsBefore = ownSettingsBytes();
    MyDlg dialog(nullptr);
    dialog.show();
    retypeLastCharacter(edit(dialog, "Tel.(p):"));
    retypeLastCharacter(edit(dialog, "Zuchtname:"));
    click(dialog, "&Übernehmen");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    EXPECT_EQ(tableFileDifferences(tablesBefore, tableFiles()), QStringList());
    EXPECT_EQ(ownSettingsBytes(), settingsBefore);
}

// A field emptied as a user empties it is written empty: the column, the memo
// of a long address with it, the owner line and the breeding name alike.
struct ClearCase
{
    const char *name;
    const char *label;
    QString column;     // the table field emptied, as "file/FIELD"; empty: none
    int ownerLine;      // the owner line emptied; -1: none
    bool longText = false; // the field holds an address too long for its column, kept in a memo
};

void PrintTo(const ClearCase &c, std::ostream *out) { *out << c.name; }

class MyDlgClearField : public MyDlgTest, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(MyDlgClearField, WritesTheFieldEmpty)
{
    const ClearCase &c = GetParam();
    if (c.longText) {
        HERKUNFT_ own = store().addresses().getHerkunftByName("my breeding");
        own.mail = LongMail;
        store().addresses().modHerkunft(own);
        ASSERT_EQ(store().addresses().getHerkunftByName("my breeding").mail, LongMail);
    }
    const TableFields before = tableFields();
    QStringList owner = ownerLines();
    {
        MyDlg dialog(nullptr);
        dialog.show();
        QLineEdit *field = edit(dialog, c.label);
        ASSERT_FALSE(field->text().isEmpty());
        emptyField(field);
        click(dialog, "&Übernehmen");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    const TableFields after = tableFields();
    const QStringList written = c.column.isEmpty() ? QStringList() : QStringList{c.column, "address_add.dbf/ADDR"};
    const QStringList others = tableFieldDifferences(before, after, written);
    EXPECT_EQ(others.filter("address_add.dbf").isEmpty(), !c.longText) << "the long address's memo goes";
    EXPECT_TRUE(others.filter(QRegularExpression("^(?!address_add)")).isEmpty()) << others.join('\n').toStdString();
    if (c.column.startsWith("origin.dbf/")) {
        const QString field = c.column.section('/', 1);
        EXPECT_EQ(ownRow().value(OriginFields.indexOf(field), "?"), "") << field.toStdString();
    }
    if (c.longText) {
        EXPECT_EQ(store().addresses().getHerkunftByName("my breeding").mail, "");
    }
    if (c.ownerLine >= 0)
        owner[c.ownerLine] = "";
    EXPECT_EQ(ownerLines(), owner);
    if (QString(c.label) == "Zuchtname:") {
        EXPECT_EQ(store().info().getInfo("CLAN_MAN"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, MyDlgClearField,
                         ::testing::Values(ClearCase{"BusinessPhone", "Tel.(d):", "origin.dbf/TELD", -1},
                                           ClearCase{"PrivatePhone", "Tel.(p):", "origin.dbf/TELP", -1},
                                           ClearCase{"Mail", "E-Mail:", "origin.dbf/MAIL", -1},
                                           ClearCase{"LongMail", "E-Mail:", "origin.dbf/MAIL", -1, true},
                                           ClearCase{"Web", "Http:", "origin.dbf/HTTP", -1},
                                           ClearCase{"Town", "Ort:", "origin.dbf/ORT", 2},
                                           ClearCase{"BreedingName", "Zuchtname:", "inforp.dbf/ZWEI", -1}),
                         [](const auto &info) { return std::string(info.param.name); });

// A breeding name longer than the info table's column is told, with what
// would be kept, and nothing is written while it stays so.
TEST_F(MyDlgTest, ABreedingNameLongerThanItsColumnIsToldAndNothingIsCut)
{
    const TableFiles tablesBefore = tableFiles();
    const QByteArray settingsBefore = ownSettingsBytes();
    const QString longName = "vom Sonnenhof am gruenen Huegel ueber dem See"; // 45 characters
    MyDlg dialog(nullptr);
    dialog.show();
    QLineEdit *field = edit(dialog, "Zuchtname:");
    field->setMaxLength(100); // as pasted, whatever the field takes
    field->selectAll();
    QTest::keyClicks(field, longName);
    QLineEdit *phone = edit(dialog, "Tel.(p):");
    typeAtEnd(phone, "9");
    click(dialog, "&Übernehmen");
    ASSERT_EQ(titles(), QStringList{"Zuchtname zu lang"});
    EXPECT_TRUE(shown[0].text.contains("45 Zeichen")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains("höchstens 40")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(longName.left(40).toHtmlEscaped())) << shown[0].text.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(field->text(), longName);
    EXPECT_EQ(tableFileDifferences(tablesBefore, tableFiles()), QStringList()) << "nothing is written cut";
    EXPECT_EQ(ownSettingsBytes(), settingsBefore);

    field->selectAll();
    QTest::keyClicks(field, longName.left(40));
    click(dialog, "&Übernehmen");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().info().getInfo("CLAN_MAN"), longName.left(40));
}

// Typed back, or taken back with Ctrl+Z, is no change: leaving asks nothing.
TEST_F(MyDlgTest, AChangeTakenBackLeavesNothingToAsk)
{
    MyDlg dialog(nullptr);
    dialog.show();
    QLineEdit *fax = edit(dialog, "Fax.:");
    typeAtEnd(fax, "12");
    QTest::keyClick(fax, Qt::Key_Backspace);
    QTest::keyClick(fax, Qt::Key_Backspace);
    QLineEdit *name = edit(dialog, "Name:");
    typeAtEnd(name, "x");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(name->text(), "Eva Stein");
    click(dialog, "&Abbrechen");
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    EXPECT_FALSE(dialog.isVisible());

    MyDlg closed(nullptr);
    closed.show();
    typeAtEnd(edit(closed, "Land:"), "x");
    QTest::keyClick(edit(closed, "Land:"), Qt::Key_Backspace);
    EXPECT_TRUE(closed.close());
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
}

// The breeding name, the own breeding's contacts and the owner's lines go
// together: after each failed write the settings keep the old owner too.
TEST_F(MyDlgTest, EachFailedWriteOfTheOwnDataKeepsTablesAndSettings)
{
    const OwnDataSave::Input input = bergInput();
    const QByteArray settingsBefore = ownSettingsBytes();
    QStringList failedFiles;
    const int failed = checkEachWriteFailing([&] {
        const bool saved = OwnDataSave(store()).save(input).hasValue();
        if (!saved) {
            failedFiles << QFileInfo(xbase::DiskFile::failedPath()).fileName();
            EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Stein");
            EXPECT_EQ(ownSettingsBytes(), settingsBefore);
            EXPECT_FALSE(QFile::exists(pendingSettingsPath())) << "taken back with the tables";
        }
        return saved;
    });
    EXPECT_GT(failed, 1);
    EXPECT_TRUE(failedFiles.contains(".quiek-settings.pending")) << failedFiles.join(", ").toStdString();
    EXPECT_FALSE(QFile::exists(pendingSettingsPath()));
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Berg");
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerTown), "Franken");
    EXPECT_EQ(store().info().getInfo("CLAN_MAN"), "vom Bergland");
    const QStringList row = ownRow();
    EXPECT_EQ(row[OriginFields.indexOf("TELP")], "0999");
    EXPECT_EQ(row[OriginFields.indexOf("NACHNAME")], "Stein") << "only the town and contact columns change";
}

// What a kill at any step of the own data's save leaves, and what a power cut
// may leave besides (a rename of the settings file whose folder was not synced
// yet, a removal of the pending settings not yet on the disk): after the next
// start the owner lines and the tables are both as before or both as after,
// and the settings file is never empty. The save runs once, the files are
// taken at every step of the tables and of the settings file, and each such
// state is started on; a few real kills of a child process show the same.
TEST_F(MyDlgTest, KilledOrCutAtEveryStepTheOwnerLinesGoWithTheTables)
{
    ASSERT_TRUE(store().closeDatabase());
    const OwnDataFiles before = ownDataFiles();
    store().openDatabase();
    QList<OwnDataFiles> states;
    QStringList names;
    QByteArray pending;
    xbase::DiskFile::setStepHook([&](const char *step) {
        if (std::strcmp(step, "pending") != 0) { // a write kept in memory reaches no file
            states << ownDataFiles();
            names << QString("table step %1").arg(states.size());
        }
    });
    SettingsFile::setStepHook([&](const char *step, const QString &) {
        const QByteArray settingsBefore = states.isEmpty() ? before.settings : states.last().settings;
        states << ownDataFiles();
        names << QString("settings %1").arg(step);
        pending = states.last().folder.value(".quiek-settings.pending", pending);
        if (std::strcmp(step, "folder") == 0) { // the rename not on the disk yet
            states << states.last();
            states.last().settings = settingsBefore;
            names << "cut before the settings folder's sync";
        }
    });
    ASSERT_TRUE(OwnDataSave(store()).save(bergInput()));
    xbase::DiskFile::setStepHook({});
    SettingsFile::setStepHook({});
    ASSERT_TRUE(store().closeDatabase());
    const OwnDataFiles after = ownDataFiles();
    ASSERT_FALSE(pending.isEmpty());
    EXPECT_TRUE(SettingsChange::fromText(pending)) << "every state holds it whole, with its end mark, or not at all";
    states << after;
    states.last().folder[".quiek-settings.pending"] = pending;
    names << "cut before the pending settings' removal";
    EXPECT_FALSE(after.folder.contains(".quiek-settings.pending"));

    int seen[3] = {};
    for (qsizetype i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_FALSE(states[i].settings.trimmed().isEmpty()) << "the settings file is never empty";
        ++seen[int(ownDataAfterTheNextStart([&] { putOwnDataFiles(states[i]); }))];
        EXPECT_EQ(QDir(ownDataFolder()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList())
            << "nothing left over";
    }
    EXPECT_GT(seen[int(OwnData::Before)], 0);
    EXPECT_GT(seen[int(OwnData::After)], 0);
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();

    // Real kills: at each step of the settings file, and at the first and the last step of the tables.
    const auto killedAt = [&](bool settingsStep, int occurrence) {
        SCOPED_TRACE(testing::Message() << (settingsStep ? "settings" : "tables") << " step " << occurrence);
        startAgain([&] { putOwnDataFiles(before); });
        const ChildRun run = ChildRun::run([&](int) {
            int steps = 0;
            const auto count = [&](bool isSettings) {
                if (isSettings == settingsStep && ++steps == occurrence)
                    ::raise(SIGKILL);
            };
            xbase::DiskFile::setStepHook([&](const char *step) { if (std::strcmp(step, "pending") != 0) count(false); });
            SettingsFile::setStepHook([&](const char *, const QString &) { count(true); });
            ::_exit(OwnDataSave(store()).save(bergInput()) ? 0 : 3);
        });
        EXPECT_TRUE(run.killed()) << "status " << run.status;
        EXPECT_FALSE(ownSettingsBytes().trimmed().isEmpty());
        EXPECT_NE(ownDataAfterTheNextStart(), OwnData::Mixed);
    };
    for (int step = 1; step <= 4; ++step)
        killedAt(true, step);
    killedAt(false, 1);
    killedAt(false, names.filter("table step").size());
}

// A settings file that cannot be written after the tables kept the change: the
// user hears of it once, the save counts as done (its tables are), and the next
// start writes the owner lines; while the file still cannot be written then,
// that start tells it once more and the one after it writes them.
TEST_F(MyDlgTest, EachFailedSettingsWriteIsToldOnceAndTheNextStartWritesTheOwnerLines)
{
    ASSERT_TRUE(store().closeDatabase());
    const OwnDataFiles before = ownDataFiles();
    for (int failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        startAgain([&] { putOwnDataFiles(before); });
        // In a child: what the run keeps in memory must not reach the files at its end.
        const ChildRun run = ChildRun::run([&](int out) {
            SettingsFile::failStepAfter(failing);
            const bool saved = OwnDataSave(store()).save(bergInput()).hasValue();
            QByteArray report = saved ? "saved\n" : "failed\n";
            for (const MessageRequest &box : shown)
                report += (box.title + " | " + box.text).toUtf8().replace('\n', ' ') + '\n';
            (void)!::write(out, report.constData(), size_t(report.size()));
            ::_exit(0);
        });
        ASSERT_TRUE(run.exitedCleanly()) << run.status;
        const QList<QByteArray> lines = run.report.trimmed().split('\n');
        ASSERT_EQ(lines.size(), 2) << run.report.toStdString();
        EXPECT_EQ(lines[0], "saved");
        const QString told = QString::fromUtf8(lines[1]);
        EXPECT_TRUE(told.startsWith("Einstellungen | ")) << told.toStdString();
        EXPECT_TRUE(told.contains(ownSettingsPath())) << told.toStdString();
        EXPECT_TRUE(told.contains("beim nächsten Start")) << told.toStdString();
        if (failing < 4) {
            EXPECT_EQ(ownSettingsBytes(), before.settings);
        }
        EXPECT_TRUE(QFile::exists(pendingSettingsPath()));

        if (failing == 1) {
            shown.clear();
            SettingsFile::failEveryStepFrom(1);
            startAgain();
            SettingsFile::failStepAfter(0);
            EXPECT_EQ(titles(), QStringList{"Einstellungen"}) << "the start that could not write them either";
            EXPECT_TRUE(QFile::exists(pendingSettingsPath()));
            EXPECT_TRUE(store().closeDatabase());
        }
        shown.clear();
        EXPECT_EQ(ownDataAfterTheNextStart(), OwnData::After);
        EXPECT_FALSE(QFile::exists(pendingSettingsPath()));
        EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    }
}

} // namespace
