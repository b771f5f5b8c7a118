/*
 * Checks the husbandry editors against the data files. For each editor, a case names a setup that
 * writes edge values through the store, a factory that opens the editor shown, one edit, the
 * columns that edit must change as "file.dbf/COLUMN", and optionally a save step and flags. The
 * parameterized tests check that text fields are bound to their columns and that untouched values
 * come back without messages, and TextFieldTest cases check single text fields against their
 * columns. Two plain tests cover the illness dose shared by two boxes in one column and the
 * warning for an impossible cage date.
 */
#include "ADRESSE_.h"
#include "ArztDlg.h"
#include "BECKEN_.h"
#include "CleanDlg.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "EditorRoundTrip.h"
#include "EditorTyping.h"
#include "TextFieldCase.h"
#include "FehlerInputDlg.h"
#include "FehlerWidget.h"
#include "KRANKHEIT_.h"
#include "KrankDlg.h"
#include "MEDIKATION_.h"
#include "NOTIZ_.h"
#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TableFields.h"
#include "ToldUser.h"
#include "WAAGE_.h"
#include "WaageInputDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

namespace husbandry_round_trip {

// Every helper here uses this store instance.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Bella's key, looked up by name, so the openers find the animal that setup added.
QString bella() { return store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed(); }

QString addBella(DataFolderBuilder &folder) { return folder.addCurrentStammtier("Bella", "weiblich"); }

// Shows the editor and takes ownership, so the widget is deleted with the pointer.
std::unique_ptr<QWidget> shown(QWidget *editor)
{
    editor->show();
    return std::unique_ptr<QWidget>(editor);
}

// Replaces the whole text of a spin box.
void retype(QSpinBox *box, const QString &text)
{
    box->setFocus();
    // Ctrl+A selects the old text so the keys replace it, and Tab moves focus away so the box
    // takes the typed value.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// The save button waits for an edit: one that leaves the text as it was enables it.
void pressSave(QLineEdit *field, QPushButton *save)
{
    if (!save->isEnabled())
        retypeLastCharacter(field);
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
}

// Thirty characters, with umlauts and a €; the vet dialog is opened by this name.
const QString VetName = QStringLiteral("Dr. Müller-Lüdenscheidt €ur 30");

// The builder is not needed; the parameter matches the setup signature every case uses.
void addVet(DataFolderBuilder &)
{
    ADRESSE_ vet;
    vet.bez = VetName;
    vet.anrede = QStringLiteral("Frau Dr. med. v");
    vet.vorname = edge::text(30);
    vet.nachname = edge::text(30);
    vet.strasse = edge::text(30);
    vet.plz = QStringLiteral("D-123");
    vet.ort = edge::text(30);
    vet.telp = edge::text(20);
    vet.teld = edge::text(20);
    vet.fax = edge::text(20);
    vet.mail = edge::text(30);
    vet.http = edge::text(30);
    vet.bem = edge::memo();
    // The vet must be stored for ArztDlg to open it by name.
    ASSERT_FALSE(store().addresses().addArzt(vet).isEmpty());
}

void addWeighing(DataFolderBuilder &folder)
{
    WAAGE_ weighing;
    // The weighing belongs to Bella, added here as the current animal.
    weighing.tid = addBella(folder);
    weighing.dateText = QStringLiteral("15.06.1948");
    weighing.gramm = QStringLiteral("1234.5");
    weighing.grund = edge::memo();
    ASSERT_FALSE(store().husbandry().addWaage(weighing).isEmpty());
}

// Bella's first weighing; QList::value gives an empty entry if she has none.
QString weighingId() { return store().husbandry().getWaagenOfTier(bella()).value(0).id; }

// A fixed ID lets the treatment's kid and the KrankDlg opener refer to the same illness.
const QString IllnessId = QStringLiteral("B000001010203040506");

// An illness without a date, of a vet no longer listed, with a medicine the
// list does not offer, a dose without its separator and a treatment longer
// than the days field goes.
void addIllness(DataFolderBuilder &folder, bool withTreatment)
{
    ADRESSE_ vet;
    vet.bez = QStringLiteral("Dr. Huf");
    ASSERT_FALSE(store().addresses().addArzt(vet).isEmpty());
    NOTIZ_ medicine;
    medicine.book = QStringLiteral("0");
    medicine.chapter = QStringLiteral("Baytril");
    medicine.small = QStringLiteral("Baytril 2,5 %");
    ASSERT_FALSE(store().calendar().addNotiz(medicine).isEmpty());
    KRANKHEIT_ illness;
    illness.id = IllnessId;
    illness.tid = addBella(folder);
    illness.dateText = QStringLiteral("");
    illness.bem = edge::memo();
    illness.azid = QStringLiteral("9999");
    // Line breaks and a double space keep this text from matching the listed "Baytril 2,5 %".
    illness.med = QStringLiteral("\r\nBaytril  2,5 %\r\n");
    store().husbandry().addKrankheit(illness);
    if (!withTreatment)
        return;
    MEDIKATION_ treatment;
    treatment.tid = illness.tid;
    // tid and kid tie the treatment to the animal and to the illness.
    treatment.kid = IllnessId;
    treatment.arzn = QStringLiteral("Baytril 2,5 % € unlisted");
    treatment.dos = QStringLiteral("nach Bedarf");
    treatment.dauer = 120;
    treatment.ok = QStringLiteral("ja");
    treatment.end = QDate(2009, 1, 5);
    store().husbandry().addMedikation(treatment);
}

// A cage without a last cleaning, more bedding and a longer cycle than the spin boxes go to.
void addCage(DataFolderBuilder &)
{
    BECKEN_ cage;
    cage.bez = edge::text(30);
    cage.size = edge::text(30);
    cage.bedding = QStringLiteral("250");
    cage.cleanedText = QStringLiteral("");
    cage.cycle = QStringLiteral("28");
    // A next cleaning is stored although there is no cleaned date.
    cage.nextCleanText = QStringLiteral("01.02.1949");
    ASSERT_FALSE(store().cages().addBecken(cage).isEmpty());
}

// The first cage in the list; each setup here adds just one.
QString cageId() { return store().cages().getBeckenList().value(0).id; }

void addBodyData(DataFolderBuilder &folder)
{
    const QString animal = addBella(folder);
    // A size with a comma and a unit, which the digit-only size field could not produce by typing.
    store().stock().setCurrentStammField(QStringLiteral("123,5 mm"), StammField::BodySize);
    store().info().setProp(animal, edge::text(40));
    store().husbandry().setBemerkung2(animal + QLatin1Char('E'), edge::memo());
}

std::unique_ptr<QWidget> openBodyData()
{
    auto *panel = new FehlerWidget(nullptr);
    // Bella is made the store's current animal before the panel loads her data.
    store().stock().loadCurrentStammtier(bella());
    panel->loadBodyData(bella());
    return shown(panel);
}

TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

// No editor asks anything about values the user left alone.
TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTripWithoutMessages(GetParam()); }

// The last argument names each instance from its case.
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorRoundTripTest,
    ::testing::Values(
        EditorRoundTrip{"Vet", addVet, [] { return shown(new ArztDlg(nullptr, VetName)); },
                        [](QWidget &w) { typeAtEnd(static_cast<ArztDlg &>(w).field(QStringLiteral("TELP")), "9"); },
                        {"azt.dbf/TELP"}},
        EditorRoundTrip{"Weighing", addWeighing,
                        [] { return shown(new WaageInputDlg(nullptr, true, bella(), weighingId())); },
                        [](QWidget &w) { retype(static_cast<WaageInputDlg &>(w).weightField(), "850"); },
                        {"waa.dbf/GRAMM"}, {}, EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"IllnessDose", [](DataFolderBuilder &f) { addIllness(f, true); },
                        [] { return shown(new KrankDlg(nullptr, IllnessId)); },
                        [](QWidget &w) { typeAtEnd(static_cast<KrankDlg &>(w).amountList()->lineEdit(), "1 Msp"); },
                        {"idau.dbf/DOS"}},
        EditorRoundTrip{"IllnessFinding", [](DataFolderBuilder &f) { addIllness(f, true); },
                        [] { return shown(new KrankDlg(nullptr, IllnessId)); },
                        [](QWidget &w) { typeAtEnd(static_cast<KrankDlg &>(w).findingField(), "!"); },
                        {"ill.dbf/BEM"}},
        EditorRoundTrip{"IllnessWithoutTreatment", [](DataFolderBuilder &f) { addIllness(f, false); },
                        [] { return shown(new KrankDlg(nullptr, IllnessId)); },
                        [](QWidget &w) { typeAtEnd(static_cast<KrankDlg &>(w).medicationField(), "!"); },
                        {"ill.dbf/MED"}},
        EditorRoundTrip{"Cage", addCage, [] { return shown(new CleanDlg(nullptr, cageId())); },
                        [](QWidget &w) { typeAtEnd(static_cast<CleanDlg &>(w).designationField(), "9"); },
                        {"container.dbf/BEZ"},
                        [](QWidget &w) {
                            // Here the edit is saved by the save button, which pressSave makes
                            // sure is enabled before clicking.
                            auto &dialog = static_cast<CleanDlg &>(w);
                            pressSave(dialog.designationField(), dialog.saveButton());
                        }},
        EditorRoundTrip{"Defects", addBodyData,
                        [] { return shown(new FehlerInputDlg(nullptr, bella())); },
                        [](QWidget &w) { typeAtEnd(static_cast<FehlerInputDlg &>(w).textField(), "!"); },
                        {"bem2.dbf/BEM"}, {}, EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"BodyData", addBodyData, openBodyData,
                        [](QWidget &w) {
                            // Typing nothing at the end leaves the cursor there, so Backspace
                            // removes the stored strength's last character, a change in the PROP
                            // column.
                            QLineEdit *strength = static_cast<FehlerWidget &>(w).strengthField();
                            typeAtEnd(strength, QString());
                            QTest::keyClick(strength, Qt::Key_Backspace);
                        },
                        {"props.dbf/PROP"},
                        [](QWidget &w) {
                            auto &panel = static_cast<FehlerWidget &>(w);
                            // The panel saves through its button; pressSave retypes a character
                            // first if the button is still off.
                            pressSave(panel.strengthField(), panel.saveButton());
                        }}),
    editorRoundTripName);

// Each case names an editor's field and the column it must be stored in whole.
TEST_P(TextFieldTest, IsStoredWholeOrTold) { checkTextField(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Fields, TextFieldTest,
    ::testing::Values(TextFieldCase{"CageSize", addCage, [] { return shown(new CleanDlg(nullptr, cageId())); }, "size",
                                    "container.dbf/BIG"},
                      TextFieldCase{"VetSalutation", addVet, [] { return shown(new ArztDlg(nullptr, VetName)); },
                                    "salutation", "azt.dbf/ANREDE"},
                      TextFieldCase{"VetTown", addVet, [] { return shown(new ArztDlg(nullptr, VetName)); }, "town",
                                    "azt.dbf/ORT"}),
    textFieldName);

} // namespace husbandry_round_trip

namespace husbandry_round_trip {

// Frequency and amount are stored together in one column, joined by "§§":
// what one takes, the other cannot.
TEST(IllnessDoseTest, FrequencyAndAmountTogetherTakeNoMoreThanTheirColumn)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(addIllness(folder, true));
    // Two characters of the DOS column go to the "§§" that joins frequency and amount.
    const int room = edge::width(store::TableId::Idau, "DOS") - 2;
    const TableFields before = tableFields();
    const QString frequency = QStringLiteral("morgens und abends je nach Befinden, nach dem Fressen");
    const QString amount = QStringLiteral("0,1 ml je 500 g Körpergewicht");
    // Both texts together must exceed the room, or nothing would be cut.
    ASSERT_GT(frequency.size() + amount.size(), room);
    {
        const std::unique_ptr<QWidget> window = shown(new KrankDlg(nullptr, IllnessId));
        auto *frequencyBox = window->findChild<QComboBox *>(QStringLiteral("frequency"));
        auto *amountBox = window->findChild<QComboBox *>(QStringLiteral("amount"));
        ASSERT_TRUE(frequencyBox && amountBox);
        editor::retype(frequencyBox->lineEdit(), frequency);
        editor::retype(amountBox->lineEdit(), amount);
        EXPECT_EQ(frequencyBox->currentText(), frequency);
        // The amount keeps only what the frequency leaves: the room minus the frequency's length.
        EXPECT_EQ(amountBox->currentText(), amount.left(room - frequency.size()));
        // Emptying the frequency and typing it again shows the cut amount leaves it its full
        // length.
        editor::retype(frequencyBox->lineEdit(), QString());
        editor::type(frequencyBox->lineEdit(), frequency);
        EXPECT_EQ(frequencyBox->currentText(), frequency) << "a shorter amount leaves the room to the frequency";
        // ToldUser collects the messages shown while it lives; saving must show none.
        const ToldUser told;
        editor::clickOk(*window);
        EXPECT_EQ(told.messages, QStringList());
    }
    // The DOS column holds the frequency, the separator and the cut amount.
    EXPECT_EQ(editor::changedColumn(before, QStringLiteral("idau.dbf/DOS")),
              frequency + QStringLiteral("§§") + amount.left(room - frequency.size()));
    const MEDIKATION_ stored = store().husbandry().getMedikation(IllnessId);
    // Section 1 after "§§" is the amount part.
    EXPECT_EQ(stored.dos.section(QStringLiteral("§§"), 1), amount.left(room - frequency.size()))
        << "the amount is read back whole";
}

TEST(InvalidDateTest, TheCageSaysWhyItCannotGoOn)
{
    DataFolderBuilder folder;
    BECKEN_ cage;
    cage.bez = QStringLiteral("Stall 1");
    // The cage has a cleaned date and a cycle but no next cleaning.
    cage.cleanedText = QStringLiteral("01.02.2024");
    cage.cycle = QStringLiteral("7");
    ASSERT_FALSE(store().cages().addBecken(cage).isEmpty());
    const std::unique_ptr<QWidget> window = shown(new CleanDlg(nullptr, cageId()));
    auto &dialog = static_cast<CleanDlg &>(*window);
    // The dialog is checked through its cleaned-date field and its save button.
    checkInvalidDateTold(dialog, dialog.cleanedField(), dialog.saveButton());
}

} // namespace husbandry_round_trip
