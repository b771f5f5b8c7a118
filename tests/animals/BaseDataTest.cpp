/*
 * Tests of the animal base-data page, each adding animals to the store, opening the page on one
 * key, driving its widgets found by object name and then checking both what the page shows and
 * what the store holds. Boxes are answered ahead of time with answerBoxes, and their texts are
 * collected in m_boxes for comparison. A modal dialog opened by a pick or a click is handled by a
 * QTimer::singleShot(0) callback, which runs only once the dialog's own event loop is spinning.
 * Two parameterised suites cover the age shown for each status and death record, and sex words
 * stored in either language.
 */
#include "BaseDataFixture.h"
#include "StoreInfo.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "AnimalInfoFrame.h"
#include "ClippedTexts.h"
#include "Clock.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "InfoKeys.h"
#include "PixLabel.h"
#include "ProgramSettings.h"
#include "SexWords.h"
#include "COLOR_.h"
#include "ColorInput.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "TOD_.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
using BaseData = BaseDataTest;

// Expected text of the box refusing a name that another animal already has. Like every recorded
// box text here, it reads as a short exclamation, then " | ", then the HTML body.
const char *const DuplicateName = "Ouupss... | Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? "
                                  "Versuchen Sie es doch mit einem Zahlenanhang<br>z.B. \"Mara2\".<br>Ändern Sie "
                                  "bitte den Namen!";
// One text serves both the empty and the blank name, so both cases are refused with the very same
// box.
const char *const NameMissing = "Ouupss... | <nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird ein Name erwartet.";

TEST_F(BaseData, OpeningFillsEveryField)
{
    // The fixture's record brings the birth, origin, clan, code and chip values that the checks
    // below expect.
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    EXPECT_EQ(line("name")->text(), "Mara");
    EXPECT_EQ(combo("sex")->currentText(), "weiblich");
    EXPECT_EQ(field<DateEdit>("birth")->dateText(), "01.02.2020");
    // The age is years/months/weeks. Born 01.02.2020 and seen on 15.03.2022, that is 2 years, 1
    // month and 14 days, and 14 days make 2 whole weeks: "2/1/2".
    EXPECT_EQ(field<QLabel>("age")->text(), "2/1/2");
    EXPECT_EQ(combo("origin")->currentText(), "Sonnenhof");
    EXPECT_EQ(line("clan")->text(), "vom Sonnenhof");
    EXPECT_TRUE(line("clan")->isEnabled());
    EXPECT_EQ(line("code")->text(), "ZB-7");
    EXPECT_EQ(line("chip")->text(), "276098100123456");
    // Compared with the store's current colour rather than a literal, so the check follows the
    // fixture. The next line pins only that it holds "Glatthaar".
    EXPECT_EQ(line("colourNames")->text(), store().stock().getCurrentStammColor().namesText);
    EXPECT_TRUE(line("colourNames")->text().contains("Glatthaar"));
    // The gene code is shown in the converted notation of the stored codes text, not as stored.
    EXPECT_EQ(line("geneCode")->text(),
              ObjectDataStore::convertGenCodeNotation(store().stock().getCurrentStammColor().codesText));
    EXPECT_FALSE(line("geneCode")->text().isEmpty());
    EXPECT_EQ(combo("eyes")->currentText(), "d.e.");
    // The eye list begins with an empty entry and holds six entries in all.
    EXPECT_EQ(combo("eyes")->itemText(0), "");
    EXPECT_EQ(combo("eyes")->count(), 6);
    EXPECT_TRUE(page.hasAnimal());
    // Only opening an animal does not put the page into editing.
    EXPECT_FALSE(page.isEditing());
    EXPECT_TRUE(field<PixLabel>("picture")->isVisible());

    // An info strip with no parent: refresh fills it from the animal the page just opened, as its
    // name and sex show.
    AnimalInfoFrame strip(nullptr);
    strip.refresh();
    EXPECT_EQ(strip.nameText(), "Mara");
    EXPECT_EQ(strip.sexText(), "weiblich");
    EXPECT_EQ(strip.colourText(), line("colourNames")->text());
    strip.clear();
    EXPECT_TRUE(strip.nameText().isEmpty());
}

// An eye colour written out, as breeders store it, shows whole in its box also
// on the page at its smallest: the box, as wide as the abbreviations, showed
// "ugen" of "rote Augen".
TEST_F(BaseData, AWrittenOutEyeColourShowsWhole)
{
    // Added directly rather than through addAnimal, so that the colour's zcode can hold the
    // written-out eye colour "rote Augen".
    STAMMTIER_ animal;
    animal.name = "Mara";
    animal.sex = "weiblich";
    animal.status = "1";
    COLOR_ colour;
    colour.zcode = "rote Augen";
    MausData &page = openPage(store().stock().addStammtier(animal, colour, false));
    // The page is shrunk to its minimum size, and processEvents lets the layout settle before
    // clippedTexts measures what each widget cuts off.
    page.resize(page.minimumSizeHint());
    QApplication::processEvents();

    ASSERT_EQ(combo("eyes")->currentText(), "rote Augen");
    // No text cut off by its widget may contain the eye colour, so a clipped "ugen" fails here.
    for (const QString &clipped : clippedTexts(page))
        EXPECT_FALSE(clipped.contains("rote Augen")) << clipped.toStdString();
}

// Born 01.02.2020, today 15.03.2022.
struct AgeCase
{
    // Suffix of the generated test name.
    const char *name;
    // Status written with the animal.
    const char *status;
    const char *died; // null: no death record
    // Expected text of the age label.
    const char *age;
};
class AgeShown : public BaseDataTest, public ::testing::WithParamInterface<AgeCase>
{
};

TEST_P(AgeShown, SoldAndDeadAnimalsAgeUpToTheirDeath)
{
    // The third argument of addAnimal sets the stored status.
    const QString key = addAnimal("Mara", "weiblich", GetParam().status);
    // The death record is added only when the case gives a date, keyed by the animal's key.
    if (GetParam().died) {
        TOD_ death;
        death.id = key;
        death.dateText = QString::fromLatin1(GetParam().died);
        store().sales().addTod(death);
    }
    openPage(key);
    EXPECT_EQ(field<QLabel>("age")->text(), GetParam().age);
}

INSTANTIATE_TEST_SUITE_P(Statuses, AgeShown,
                         ::testing::Values(AgeCase{"DeadWithDate", "3", "16.03.2021", "1/1/2"},
                                           AgeCase{"SoldAndDeadWithDate", "4", "01.02.2021", "1/0/0"},
                                           AgeCase{"SoldDiedLater", "2", "10.03.2022", "2/1/1"},
                                           AgeCase{"DeadWithoutDate", "3", nullptr, "???"},
                                           AgeCase{"SoldWithoutDeath", "2", nullptr, "???"},
                                           AgeCase{"DeathDateIgnoredWhileInStock", "1", "16.03.2021", "2/1/2"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SexCase
{
    const char *name;
    const char *stored;
    const char *shown;
};
class SexShown : public BaseDataTest, public ::testing::WithParamInterface<SexCase>
{
};

TEST_P(SexShown, StoredWordsOfEitherLanguageSelectTheirEntry)
{
    // The stored sex word is passed as UTF-8 so that "männlich" reaches the record intact.
    openPage(addAnimal("Mara", QString::fromUtf8(GetParam().stored)));
    EXPECT_EQ(combo("sex")->currentText(), QString::fromUtf8(GetParam().shown));
}

// German and English words select the same entry. An empty or unknown word falls to "männlich".
INSTANTIATE_TEST_SUITE_P(Words, SexShown,
                         ::testing::Values(SexCase{"Weiblich", "weiblich", "weiblich"},
                                           SexCase{"Female", "female", "weiblich"},
                                           SexCase{"Maennlich", "männlich", "männlich"},
                                           SexCase{"Male", "male", "männlich"},
                                           SexCase{"Kastrat", "Kastrat", "Kastrat"},
                                           SexCase{"Castrate", "Castrate", "Kastrat"},
                                           SexCase{"Empty", "", "männlich"},
                                           SexCase{"Other", "x", "männlich"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BaseData, AnEnglishFemaleSavesAsAFemale)
{
    const QString key = addAnimal("Mara", "female");
    openPage(key);
    // Every box that appears is answered with its first button.
    answerBoxes(0);
    // The chip edit puts the page into editing, so the save really writes.
    line("chip")->setText("111");
    clickSave();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_TRUE(SexWords::isFemale(store().stock().getStammtier(key).sex));
    // The page shows "weiblich", but a sex the user did not pick keeps its stored English word.
    EXPECT_EQ(store().stock().getStammtier(key).sex, "female") << "a sex not picked stays as stored";
    EXPECT_EQ(combo("sex")->currentText(), "weiblich");

    // Picking the entry already shown counts as no change, so the stored "female" survives the
    // save.
    pickSex("weiblich");
    clickSave();
    EXPECT_EQ(store().stock().getStammtier(key).sex, "female") << "the entry shown picked again is no change";
    // A different pick writes the German word of the chosen entry.
    pickSex("männlich");
    clickSave();
    EXPECT_EQ(store().stock().getStammtier(key).sex, "männlich"); // words picked are German
}

// Picked away and back with the keys, the sex is as shown: the page leaves
// editing, and its save writes nothing, no row and no change stamp.
TEST_F(BaseData, ASexPickedAwayAndBackWritesNothing)
{
    const QString key = addAnimal("Mara", "female");
    MausData &page = openPage(key);
    // Snapshots every file of the data folder and the change stamp, so the save can be shown to
    // write nothing at all.
    const std::map<QString, QByteArray> before = folderBytes();
    const QString stamp = store().info().getInfo(infokey::LastMod);
    QComboBox *sex = combo("sex");
    // Down moves to the next entry and Up back; the page notices that the result equals what was
    // loaded.
    QTest::keyClick(sex, Qt::Key_Down);
    EXPECT_EQ(sex->currentText(), "männlich");
    QTest::keyClick(sex, Qt::Key_Up);
    EXPECT_EQ(sex->currentText(), "weiblich");
    EXPECT_FALSE(page.isEditing());
    clickSave();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_FALSE(page.isEditing());
    EXPECT_TRUE(folderBytes() == before) << "a file of the data folder changed";
    EXPECT_EQ(store().stock().getStammtier(key).sex, "female");
    EXPECT_EQ(store().info().getInfo(infokey::LastMod), stamp);
}

TEST_F(BaseData, ANameStartingWithADigitLosesIt)
{
    openPage(addAnimal("Mara", "weiblich"));
    answerBoxes(0);
    // setText alone triggers the check: the leading digit is taken away at once and one box
    // explains why.
    line("name")->setText("3Anna");
    EXPECT_EQ(line("name")->text(), "Anna");
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), "Nein... | Der Namen bzw. die Bezeichnung des Tiers darf nicht mit einer Ziffer "
                             "beginnen.<br>Falsch ist:  3Anna oder 33<br>Alternativen:  Anna3 oder #33");
    // "33" loses both digits, leaving an empty name, and two more boxes are recorded, giving three
    // in all.
    line("name")->setText("33");
    EXPECT_EQ(line("name")->text(), "");
    EXPECT_EQ(m_boxes.size(), 3);
}

TEST_F(BaseData, ADuplicateNameIsRefusedAndTheEditsStay)
{
    addAnimal("Lotte", "weiblich");
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    answerBoxes(0);
    // The birth is edited before the name so that the end of the test can show that every edit
    // survives the refusal.
    field<DateEdit>("birth")->setDateText("03.02.2020");
    line("name")->setText("Lotte");
    EXPECT_TRUE(page.isEditing());
    // The picture is hidden while the page is editing.
    EXPECT_FALSE(field<PixLabel>("picture")->isVisible());
    clickSave();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), DuplicateName);
    EXPECT_TRUE(page.isEditing());
    // The refused name is left selected, so that typing replaces it.
    EXPECT_EQ(line("name")->selectedText(), "Lotte");
    EXPECT_EQ(store().stock().getStammtier(key).name, "Mara");
    EXPECT_EQ(store().stock().getStammtier(key).birthText, "01.02.2020");

    // Leaving with "&Speichern" refuses again: the page and the program stay open.
    EXPECT_TRUE(page.checkUnsavedChanges());
    // checkBeforeExit returns false: saving on exit is refused again, and the page stays in
    // editing.
    EXPECT_FALSE(page.checkBeforeExit());
    EXPECT_TRUE(page.isEditing());

    line("name")->setText("Mara2");
    clickSave();
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(store().stock().getStammtier(key).name, "Mara2");
    // The birth edit made before the refused save is written together with the accepted name.
    EXPECT_EQ(store().stock().getStammtier(key).birthText, "03.02.2020"); // every edit since editing began
    EXPECT_TRUE(page.checkBeforeExit());
}

TEST_F(BaseData, AnEmptyOrBlankNameIsRefused)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    answerBoxes(0);
    line("name")->setText("");
    clickSave();
    line("name")->setText("   ");
    clickSave();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes.at(0), NameMissing);
    EXPECT_EQ(m_boxes.at(1), NameMissing);
    // The later, blank text is the one left selected. The record keeps "Mara".
    EXPECT_EQ(line("name")->selectedText(), "   ");
    EXPECT_TRUE(page.isEditing());
    EXPECT_EQ(store().stock().getStammtier(key).name, "Mara");
}

TEST_F(BaseData, AMaleWithLittersCannotBecomeFemale)
{
    const QString male = addAnimal("Bruno", "männlich");
    const QString female = addAnimal("Mara", "weiblich");
    // A litter with this male as father is what blocks the change of sex.
    ASSERT_FALSE(addLitter(female, male, "01.03.2021").isNull());
    openPage(male);
    answerBoxes(0);
    // The castrate signal must stay silent, because the refused pick never takes effect.
    QSignalSpy castrate(m_page.get(), &MausData::showKastrat);
    pickSex("weiblich");
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), "Puuuhhh! | Geschlechterwechsel?!<br><br>Es existieren bereits Einträge im Bereich "
                             "Würfe und/oder Zuchtpaar!<br>Ein Geschlechterwechsel kann nicht mehr durchgeführt "
                             "werden!<br>");
    // The combo returns to the stored sex after the box.
    EXPECT_EQ(combo("sex")->currentText(), "männlich");
    EXPECT_EQ(castrate.count(), 0);
}

TEST_F(BaseData, ChoosingCastrateAsksForTheDateAndStoresItAtOnce)
{
    const QString key = addAnimal("Bruno", "männlich");
    MausData &page = openPage(key);
    QSignalSpy castrate(&page, &MausData::showKastrat);
    QString title;
    // Runs once the date dialog's modal loop has started inside pickSex, then fills in a date and
    // confirms. An ASSERT here only leaves the lambda.
    QTimer::singleShot(0, [&title] {
        auto *dialog = qobject_cast<DateDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->findChild<DateEdit *>()->setDateText("10.03.2022");
        dialog->ok_pressed();
    });
    pickSex("Kastrat");
    EXPECT_EQ(title, "Kastrationsdatum");
    // The castration date is stored at once under the info key "K" plus the animal key.
    EXPECT_EQ(store().info().getInfo("K" + key), "10.03.2022");
    ASSERT_EQ(castrate.count(), 1);
    // showKastrat carries true for a castrate.
    EXPECT_TRUE(castrate.at(0).at(0).toBool());
    EXPECT_TRUE(page.isEditing());

    answerBoxes(1); // "Nein, &verwerfen"
    page.cancelOperation();
    EXPECT_FALSE(page.isEditing());
    // Discarding the page's edits does not take back the date, which was written when it was
    // chosen.
    EXPECT_EQ(store().info().getInfo("K" + key), "10.03.2022");
}

TEST_F(BaseData, AFailedValidationKeepsThePageEditing)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    answerBoxes(0);
    line("name")->setText("");
    QSignalSpy reopened(&page, &MausData::openNewTierByMDW);
    // The question's first answer tries to save, and the empty name refuses that, so the page
    // stays in editing and no reopen is signalled.
    page.cancelOperation(); // "&Speichern" in the question, then refused
    EXPECT_TRUE(page.isEditing());
    EXPECT_EQ(reopened.count(), 0);
    EXPECT_FALSE(page.checkBeforeExit());
    // Answering the second button discards the edits, leaves editing and signals the reopen once.
    answerBoxes(1);
    page.cancelOperation();
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(reopened.count(), 1);
}

TEST_F(BaseData, StatusGuardAsksEveryTimeAndNoReloadsTheStoredValues)
{
    // Status "4" makes every save ask first about changing this animal.
    const QString key = addAnimal("Mara", "weiblich", "4");
    MausData &page = openPage(key);
    // The second answer to the status box drops the edits and reloads the stored code, "ZB-7".
    answerBoxes(1);
    line("code")->setText("ZB-8");
    clickSave();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.at(0).startsWith("Änderungen?! | Der Status dieses Tiers"));
    EXPECT_FALSE(page.isEditing());
    EXPECT_EQ(line("code")->text(), "ZB-7");
    // Asked again on the next save, the first answer lets "ZB-9" be written.
    answerBoxes(0);
    line("code")->setText("ZB-9");
    clickSave();
    EXPECT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(store().stock().getStammtier(key).code, "ZB-9");
}

TEST_F(BaseData, AFutureBirthDateIsSavedWithoutQuestionWhenTheControlIsOff)
{
    // With the date control set to 0, a birth after today (15.03.2022 in the fixture) is saved
    // without any question.
    ProgramSettings::instance().writeInt(SettingId::Datecontrol, 0);
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    answerBoxes(0);
    field<DateEdit>("birth")->setDateText("01.01.2023");
    clickSave();
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(store().stock().getStammtier(key).birthText, "01.01.2023");
}
} // namespace

namespace {

// Accepts the breed and colour choice opened by the page after picking "Schwarz".
void chooseBlackWhenTheChoiceOpens(QString *presetSkin)
{
    // Runs once the colour dialog's modal loop starts. It records the hairless code preset there,
    // then picks the self colour "Schwarz" and confirms.
    QTimer::singleShot(0, [presetSkin] {
        auto *dialog = qobject_cast<ColorInput *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        *presetSkin = dialog->findChild<QLineEdit *>("hairlessCode")->text();
        dialog->einfarbigSelected("Schwarz");
        dialog->ok_pressed();
    });
}

} // namespace

TEST_F(BaseData, TheColourButtonOpensTheChoiceAndTakesItsResult)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    // The colour button must be enabled on an opened animal for the click to reach the dialog.
    auto *button = field<QPushButton>("colourButton");
    ASSERT_TRUE(button->isEnabled());
    QString presetSkin;
    chooseBlackWhenTheChoiceOpens(&presetSkin);
    button->click();
    const QString skin = store().stock().getStammExtra(key).skin;
    // The dialog presets the stored skin code, or "BdBd SkSk" when the animal has none.
    EXPECT_EQ(presetSkin, skin.isEmpty() ? QString("BdBd SkSk") : skin);
    EXPECT_TRUE(line("colourNames")->text().contains("Schwarz"));
    // The gene code of "Schwarz" must contain "aa", and taking the choice puts the page into
    // editing.
    EXPECT_TRUE(line("geneCode")->text().contains("aa"));
    EXPECT_TRUE(page.isEditing());
}
