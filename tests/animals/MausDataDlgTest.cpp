/*
 * Tests the new-animal dialog MausDataDlg against the base-data fixture. SetUp installs a colour
 * choice that ignores its arguments, returns one fixed breed and colour and counts its calls, and
 * only then builds the dialog. The helpers drive the dialog through its named child widgets and
 * its labelled buttons. A message-box hook records each box as "title | text" in the fixture's
 * m_boxes and replies from a queue. The tests then check the rows in the dbf tables and the store
 * lookups. TearDown undoes this in reverse order: dialog first, then the hook, then the base
 * fixture.
 */
#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "ColourChoice.h"
#include "DateEdit.h"
#include "HDlg.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "STAMMEXTRA_.h"
#include "MausDataDlg.h"
#include "NamensDialog.h"
#include "ProgramSettings.h"
#include "StudbookRule.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// The new-animal dialog over the base-data fixture, with a colour choice that
// answers with one breed and colour.
class MausDataDlgTest : public BaseDataTest
{
protected:
    void SetUp() override
    {
        BaseDataTest::SetUp();
        // Every click on the colour button yields this same COLOR_. So every saved animal gets
        // Glatthaar, Schwarz and skin SkSk, and m_colourChoices counts the clicks.
        ColourChoice::install([this](QWidget *, const COLOR_ &, const QString &) -> std::optional<COLOR_> {
            COLOR_ colour;
            colour.rasse = "Glatthaar";
            colour.farbe = "Schwarz";
            colour.zeichnung = "";
            colour.fcode = "Aa BB";
            colour.rcode = "LL";
            colour.namesText = "Glatthaar Schwarz";
            colour.codesText = "LL Aa BB";
            colour.skin = "SkSk";
            ++m_colourChoices;
            return colour;
        });
        // The dialog is built only after the base fixture and the colour hook are in place. Tests
        // that reassign m_dialog destroy the previous dialog.
        m_dialog = std::make_unique<MausDataDlg>(nullptr);
    }
    void TearDown() override
    {
        // The dialog is released before the hook is replaced and before the base fixture tears
        // down, so no dialog is left over the store once it is gone.
        m_dialog.reset();
        ColourChoice::install({});
        BaseDataTest::TearDown();
    }

    // Finds a child of the current dialog by object name. A missing widget is recorded as a
    // failure naming it, but the test goes on and the caller receives nullptr.
    template<typename T>
    T *in(const char *name) const
    {
        T *found = m_dialog->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *edit(const char *name) const { return in<QLineEdit>(name); }
    // The click runs the colour choice installed in SetUp; CancellingStoresNothing relies on this
    // to count exactly one choice.
    void chooseColour() { in<QPushButton>("colourButton")->click(); }
    // A new animal with the name and the chosen colour; true when the dialog accepted.
    bool enter(const QString &name)
    {
        edit("name")->setText(name);
        chooseColour();
        return save();
    }
    // Clicks every push button whose text is exactly "&Speichern", mnemonic ampersand included. It
    // then reports whether the dialog ended Accepted. A refused save leaves the result unaccepted.
    bool save()
    {
        for (QPushButton *button : m_dialog->findChildren<QPushButton *>())
            if (button->text() == "&Speichern")
                button->click();
        return m_dialog->result() == QDialog::Accepted;
    }
    // setEditText alone does not emit textActivated, which Qt sends only for a user's choice. The
    // signal is therefore emitted by hand, as if the typed origin had been confirmed.
    void typeOrigin(const QString &designation)
    {
        QComboBox *origin = in<QComboBox>("origin");
        origin->setEditText(designation);
        emit origin->textActivated(designation);
    }
    // Answers the message boxes in turn; the last answer repeats.
    void answer(const QList<int> &buttons)
    {
        // Replaces the whole queue; the answers of earlier calls are dropped.
        m_answers = buttons;
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request.title + " | " + request.text);
            // The queue is consumed from the front while more than one answer is left, and the
            // last answer is never removed. For example, {1, 0} answers the first box with 1 and
            // every later box with 0.
            return m_answers.size() > 1 ? m_answers.takeFirst() : m_answers.first();
        });
    }
    QString basisRow(const QString &key, const QStringList &fields)
    {
        for (const QString &row : dbfRows("basis.dbf", QStringList{"ID"} + fields))
            if (row.section('|', 0, 0) == key.trimmed())
                return row.section('|', 1);
        return "<none>";
    }

    std::unique_ptr<MausDataDlg> m_dialog;
    int m_colourChoices = 0;
    QList<int> m_answers;
};

} // namespace

// A leading blank is dropped and the first letter capitalised, so "  anna" is stored as "Anna".
// Sex, status and picture columns get the values shown. The colour goes to colbas.dbf and the skin
// to the StammExtra record. A second dialog given "anna" is refused with one box. Its name field
// is tidied to "Anna" as well, and the name still belongs to the first animal only.
TEST_F(MausDataDlgTest, TheNameIsTidiedAndASecondAnimalOfThatNameIsRefused)
{
    answer({0});
    ASSERT_TRUE(enter("  anna"));
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    const QString anna = m_dialog->newId();
    EXPECT_EQ(basisRow(anna, {"NAME", "SEX", "STATUS", "PIX"}), "Anna|weiblich|0|-1,-1");
    EXPECT_EQ(dbfRows("colbas.dbf", {"ID", "RASSE", "FARBE"}).last(), anna.trimmed() + "|Glatthaar|Schwarz");
    EXPECT_EQ(store().stock().getStammExtra(anna).skin, "SkSk");

    // A fresh dialog is needed because the first one has already finished with Accepted.
    m_dialog = std::make_unique<MausDataDlg>(nullptr);
    EXPECT_FALSE(enter("anna"));
    EXPECT_EQ(edit("name")->text(), "Anna");
    EXPECT_EQ(m_boxes, QStringList{"Ouupss... | Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? "
                                   "Versuchen Sie es doch mit einem Zahlenanhang<br>z.B. \"Mara2\" oder einer anderen "
                                   "Variation.<br>Ändern Sie bitte den Namen!"});
    EXPECT_EQ(store().stockNames().getStammIdByName("Anna").trimmed(), anna.trimmed());
}

// A leading digit does not block the name; only the missing breed and colour do. After the colour
// is chosen the same dialog saves, and no further box appears, so m_boxes stays at the single
// refusal.
TEST_F(MausDataDlgTest, ANameBeginningWithADigitIsTakenAndMissingEntriesAreRefused)
{
    answer({0});
    edit("name")->setText("3Anna");
    EXPECT_FALSE(save()) << "no breed and colour yet";
    EXPECT_EQ(m_boxes, QStringList{"Ouupss... | <nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird die Angabe "
                                   "von Rasse und Farbschlag erwartet."});
    EXPECT_TRUE(store().stockNames().getStammIdByName("3Anna").isNull());
    chooseColour();
    EXPECT_TRUE(save());
    EXPECT_FALSE(store().stockNames().getStammIdByName("3Anna").isNull());
    EXPECT_EQ(m_boxes.size(), 1);
}

TEST_F(MausDataDlgTest, ANewOriginAnsweredWithNoIsStoredAndTheAnimalBoughtFromIt)
{
    // Reply 1 to the question whether the new origin's data should be entered now. No editor
    // opens, yet the origin is still created under the typed name.
    answer({1});
    typeOrigin("Mühlenhof");
    edit("name")->setText("Bella");
    chooseColour();
    ASSERT_TRUE(save());
    EXPECT_EQ(m_boxes, QStringList{"Herkunft...? | Diese Herkunft ist neu!<br>Wollen Sie die zugehörigen Daten "
                                   "sofort eingeben?"});
    EXPECT_TRUE(m_dialog->newHerkunftAdded());
    const QString origin = store().addresses().getHerkunftIdByName("Mühlenhof").trimmed();
    ASSERT_FALSE(origin.isEmpty());
    EXPECT_EQ(basisRow(m_dialog->newId(), {"HERKUNFT"}), origin);
    // originanim.dbf links the origin id to the new animal's trimmed id.
    EXPECT_TRUE(dbfRows("originanim.dbf", {"ID", "T_ID"}).contains(origin + "|" + m_dialog->newId().trimmed()));
}

TEST_F(MausDataDlgTest, ANewOriginEnteredInTheOriginEditorIsLinkedToTheAnimal)
{
    // Reply 0 to the same question opens the origin editor, which the timer below fills in.
    answer({0});
    typeOrigin("Mühlenhof");
    edit("name")->setText("Bella");
    chooseColour();
    bool editorSeen = false;
    // A zero-delay single shot fires only once an event loop runs, here the modal editor's loop
    // started inside save(). The ASSERT_NE inside the lambda leaves only the lambda, which is why
    // editorSeen is checked afterwards.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<HDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editorSeen = true;
        EXPECT_EQ(editor->findChild<QLineEdit *>("designation")->text(), "Mühlenhof");
        editor->findChild<QLineEdit *>("designation")->setText("Mühlenhof Celle");
        editor->findChild<QLineEdit *>("kennelName")->setText("von der Mühle");
        editor->findChild<QLineEdit *>("town")->setText("Celle");
        // modPartner stores the edited origin. The origin and kennel name then flow back into the
        // dialog's combo and clan field, and the typed name "Mühlenhof" is never stored.
        editor->modPartner();
    });
    ASSERT_TRUE(save());
    EXPECT_TRUE(editorSeen);
    EXPECT_TRUE(m_dialog->newHerkunftAdded());
    EXPECT_EQ(in<QComboBox>("origin")->currentText(), "Mühlenhof Celle");
    EXPECT_EQ(edit("clan")->text(), "von der Mühle");
    const QString origin = store().addresses().getHerkunftIdByName("Mühlenhof Celle").trimmed();
    ASSERT_FALSE(origin.isEmpty());
    EXPECT_TRUE(store().addresses().getHerkunftIdByName("Mühlenhof").isNull());
    EXPECT_TRUE(dbfRows("origin.dbf", {"ID", "BEZ", "ORT", "CLAN"})
                    .contains(origin + "|Mühlenhof Celle|Celle|von der Mühle"));
    EXPECT_EQ(basisRow(m_dialog->newId(), {"HERKUNFT"}), origin);
    EXPECT_TRUE(dbfRows("originanim.dbf", {"ID", "T_ID"}).contains(origin + "|" + m_dialog->newId().trimmed()));
}

TEST_F(MausDataDlgTest, AKnownOriginShowsItsKennelNameAndKeepsItUnlessTheUserAgrees)
{
    // Sonnenhof is an origin the fixture already holds (m_origin). Picking it enables the clan
    // field and fills it with that origin's kennel name.
    typeOrigin("Sonnenhof");
    EXPECT_TRUE(edit("clan")->isEnabled());
    EXPECT_EQ(edit("clan")->text(), "vom Sonnenhof");
    edit("clan")->setText("vom Sonnenberg");
    // The clan was changed, so saving asks whether to link the new kennel name to the origin.
    // Reply 1 keeps the stored name "vom Sonnenhof", both on the origin and in the animal's CLAN
    // column.
    answer({1});
    ASSERT_TRUE(enter("Bella"));
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith("Herkunft-Zuchtnamen...verknüpfen  | <qt>Sie haben der aktuellen Herkunft "
                                      "<b>Sonnenhof</b> eine neue Zuchtnamenbezeichnung zugeordnet.<p><ul><li>alt: "
                                      "<b>vom Sonnenhof</b></li><li>neu: <b>vom Sonnenberg</b></li>"));
    EXPECT_FALSE(m_dialog->newHerkunftAdded());
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom Sonnenhof");
    EXPECT_EQ(basisRow(m_dialog->newId(), {"HERKUNFT", "CLAN"}), m_origin.trimmed() + "|vom Sonnenhof");
}

TEST_F(MausDataDlgTest, AnOriginTypedInOtherLetterCaseIsTheStoredOne)
{
    const int origins = store().addresses().getHerkunftNames().size();
    // Both the letter case and the trailing blank differ from the stored name. The dialog still
    // finds Sonnenhof, fills its kennel name, and adds no origin.
    typeOrigin("sONNENHOF ");
    EXPECT_EQ(edit("clan")->text(), "vom Sonnenhof");
    answer({0});
    ASSERT_TRUE(enter("Bella"));
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_FALSE(m_dialog->newHerkunftAdded());
    EXPECT_EQ(store().addresses().getHerkunftNames().size(), origins);
    EXPECT_EQ(basisRow(m_dialog->newId(), {"HERKUNFT"}), m_origin.trimmed());
}

TEST_F(MausDataDlgTest, OnlyTheProposedStudbookNumberAdvancesTheRule)
{
    ProgramSettings &settings = ProgramSettings::instance();
    // A proposal for the rule expands here to "ZB-7/22". Its only effect on the setting is that
    // the 7 in the rule becomes 8, as the first assertion below shows.
    const QString rule = "ZB-<123:7#0>/<geb:yy>"; // the birth year too: the number depends on the date
    struct Case
    {
        QString name;
        bool edit;
        QString advanced;
    };
    ASSERT_EQ(advanceZBRule(rule, true), "ZB-<123:8#0>/<geb:yy>");
    // Bella keeps the proposed code, so the stored rule advances. Cora's code is edited by
    // appending "a", so the rule stays as it was.
    for (const Case &c : {Case{"Bella", false, advanceZBRule(rule, true)}, Case{"Cora", true, rule}}) {
        // The rule is written back before each case, so both cases start from 7 regardless of what
        // the previous case saved.
        settings.writeString(SettingId::GeneaOver, rule);
        m_dialog = std::make_unique<MausDataDlg>(nullptr);
        // The date is set before the proposal because the rule uses the birth year: 01.02.2022
        // gives "/22".
        in<DateEdit>("birth")->setDateText("01.02.2022");
        in<QPushButton>("proposal")->click();
        EXPECT_EQ(edit("code")->text(), expandZBRule(rule, 0, QDate(2022, 2, 1)));
        EXPECT_EQ(edit("code")->text(), "ZB-7/22");
        if (c.edit)
            edit("code")->setText(edit("code")->text() + "a");
        ASSERT_TRUE(enter(c.name));
        EXPECT_EQ(settings.readString(SettingId::GeneaOver), c.advanced) << c.name.toStdString();
        EXPECT_EQ(basisRow(m_dialog->newId(), {"CODE"}), edit("code")->text());
    }
}

TEST_F(MausDataDlgTest, AYoungIsTakenOverWithTheLittersDateOwnBreedingAndItsRemark)
{
    const QString mother = addAnimal("Mia", "weiblich");
    const QString father = addAnimal("Max", "männlich");
    const QString litterId = addLitter(mother, father, "05.01.2022");
    JUNGTIER_ young;
    young.wid = litterId;
    // The young animal's id is the litter id with "j2" appended. Its remark is filed under that id
    // plus "E", and after saving the test looks for it under the new id plus "E".
    young.tid = litterId + "j2";
    young.name = "krümel";
    young.sex = "";
    young.colorAdd = "ZB-44";
    store().litters().addJungtier(young);
    COLOR_ colour;
    colour.rasse = "Rosette";
    colour.farbe = "Rot";
    colour.zeichnung = "";
    colour.zcode = "r.e.";
    store().litters().addJungtierColor(young.tid, colour);
    store().husbandry().setBemerkung2(young.tid + "E", "lebhaft");

    // Loading fills the dialog as follows: the name as stored, lower case included; "weiblich"
    // although the young's sex is empty; the litter's date as birth; colorAdd as the code; and the
    // colour's zcode as the eyes. The origin is fixed to own breeding and disabled.
    m_dialog->loadJungtier(young.tid);
    EXPECT_EQ(edit("name")->text(), "krümel");
    EXPECT_EQ(in<QComboBox>("sex")->currentText(), "weiblich");
    EXPECT_EQ(in<DateEdit>("birth")->dateText(), "05.01.2022");
    EXPECT_EQ(edit("code")->text(), "ZB-44");
    EXPECT_EQ(in<QComboBox>("eyes")->currentText(), "r.e.");
    EXPECT_TRUE(edit("colourNames")->text().contains("Rosette")) << edit("colourNames")->text().toStdString();
    EXPECT_EQ(in<QComboBox>("origin")->currentText(), "my breeding");
    EXPECT_FALSE(in<QComboBox>("origin")->isEnabled());

    answer({0});
    ASSERT_TRUE(save());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    const QString id = m_dialog->newId().trimmed();
    const QString own = store().addresses().getHerkunftIdByName("my breeding").trimmed();
    // On saving, the name is capitalised. WID takes the young's id, and HERKUNFT takes the id of
    // the "my breeding" origin.
    EXPECT_EQ(basisRow(id, {"NAME", "BIRTH", "WID", "HERKUNFT", "CODE"}),
              "Krümel|2022-01-05|" + young.tid + "|" + own + "|ZB-44");
    EXPECT_EQ(store().husbandry().getBemerkung2(id + "E"), "lebhaft");
    EXPECT_TRUE(dbfRows("colbas.dbf", {"ID", "RASSE", "ZCODE"}).contains(id + "|Rosette|r.e."));
}

TEST_F(MausDataDlgTest, APickedNameSuggestionFillsTheNameAndLeavesTheClipboard)
{
    // The suggestion dialog reads nafra.dbf from the fixture folder. Row 1 of femaleNames, picked
    // below, is the second name in this file.
    QFile names(folder() + "nafra.dbf");
    ASSERT_TRUE(names.open(QIODevice::WriteOnly));
    names.write("Anna##Berta");
    names.close();
    QGuiApplication::clipboard()->setText("mine");
    // Runs once the modal suggestion dialog's event loop is active. It selects a female name and
    // accepts through copyAndGoWoman.
    QTimer::singleShot(0, [] {
        auto *suggestions = qobject_cast<NamensDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(suggestions, nullptr);
        suggestions->findChild<QListWidget *>("femaleNames")->setCurrentRow(1);
        suggestions->copyAndGoWoman();
    });
    in<QPushButton>("nameSuggestions")->click();
    EXPECT_EQ(edit("name")->text(), "Berta");
    // The name reaches the field, and the clipboard text set before the dialog opened is back
    // afterwards.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "mine");
}

// Clicking the button labelled "&Abbrechen" rejects the dialog. Nothing is stored, although the
// colour choice had already run once.
TEST_F(MausDataDlgTest, CancellingStoresNothing)
{
    edit("name")->setText("Bella");
    chooseColour();
    for (QPushButton *button : m_dialog->findChildren<QPushButton *>())
        if (button->text() == "&Abbrechen")
            button->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(store().stockNames().getStammIdByName("Bella").isNull());
    EXPECT_EQ(m_colourChoices, 1);
}
