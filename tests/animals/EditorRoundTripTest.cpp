/*
 * Test rows for shared editor checks, with the helpers that fill the data folder, open each editor
 * and make or save one change. An EditorRoundTrip row gives a name, a fill, an opener, a change, a
 * list of file/column names and optionally a save step and a flag. TextFieldCase rows name one
 * field and its column, and EditorOpening rows only fill and open. The fills store edge values:
 * texts at their column's width from edge::text, edge::memo memos, dates before the date field's
 * earliest day and values no list offers. addAnimal and addOwnYoungAnimal set animalKey, which
 * openAnimal reads, so a fill must run before an animal page opens.
 */
#include "BECKEN_.h"
#include "Breeding.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "EditorRoundTrip.h"
#include "TextFieldCase.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "InfoKeys.h"
#include "JUNGTIER_.h"
#include "MausData.h"
#include "MausDataDlg.h"
#include "AppPaths.h"
#include "MessageBoxes.h"
#include "NewPixLabel.h"
#include "ObjectDataStore.h"
#include "PhotoModDialog.h"
#include "PhotoWidget.h"
#include "RWizard.h"
#include "Remarks.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StatusWidget.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TROPHY_.h"
#include "TrophyDlg.h"
#include "TrophyWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace animals_round_trip {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Bella's key is trimmed before use, as the other helpers here trim keys from the store.
QString bella() { return store().stockNames().getStammIdByName(QStringLiteral("Bella")).trimmed(); }

QString addBella(DataFolderBuilder &folder) { return folder.addCurrentStammtier("Bella", "weiblich"); }

std::unique_ptr<QWidget> shown(QWidget *editor)
{
    // A fixed size and show() give every editor a laid-out, visible state. The returned pointer
    // owns the editor.
    editor->resize(900, 700);
    editor->show();
    return std::unique_ptr<QWidget>(editor);
}

QPushButton *button(QWidget &window, const QString &text)
{
    // The first visible button whose text matches exactly; nullptr when there is none.
    for (QPushButton *candidate : window.findChildren<QPushButton *>())
        if (candidate->text() == text && candidate->isVisible())
            return candidate;
    return nullptr;
}

// A save button that waits for an edit: one that leaves the text as it was enables it.
void editBackAndSave(QWidget &window, QWidget *field, const QString &save)
{
    // When the save button is missing or disabled, the last character is retyped. The text ends up
    // as it was, but the editor has seen an edit.
    if (!button(window, save) || !button(window, save)->isEnabled())
        retypeLastCharacter(field);
    // Looked up again, because the retyped character may have just shown or enabled the button.
    QPushButton *pressed = button(window, save);
    ASSERT_NE(pressed, nullptr) << save.toStdString();
    ASSERT_TRUE(pressed->isEnabled());
    QTest::mouseClick(pressed, Qt::LeftButton);
}

// A show result before the date field's earliest day, with every memo, a text
// at each text column's width and an award the hidden list does not offer.
void addResult(DataFolderBuilder &folder, const QString &placing)
{
    TROPHY_ result;
    // The result belongs to Bella, who is added here.
    result.tid = addBella(folder);
    // 1948 lies before the date field's earliest day.
    result.date = QDate(1948, 5, 1);
    result.verort = edge::memo();
    result.veran = edge::text(60);
    result.platz = placing;
    result.ausz = QStringLiteral("Champion €");
    // Judges with CR/LF line ends and a double space, which must come back unchanged.
    result.juroren = QStringLiteral("\r\nFrau Ä.  Richter\r\n");
    result.komment = edge::memo();
    result.extra = edge::text(60);
    // Inside a void helper, an ASSERT failure only leaves this function.
    ASSERT_FALSE(store().husbandry().addTrophy(result).isEmpty());
}

std::unique_ptr<QWidget> openResult()
{
    // Bella's first show result.
    const QString id = store().husbandry().getTrophyList(bella()).value(0).id;
    return shown(new TrophyDlg(nullptr, id, bella()));
}

EditorRoundTrip resultWithPlacing(const char *name, const QString &placing)
{
    // The change types "9" at the end of the price field, and only shf.dbf/EXTRA is listed for it.
    return {name, [placing](DataFolderBuilder &f) { addResult(f, placing); }, openResult,
            [](QWidget &w) { typeAtEnd(w.findChild<QLineEdit *>(QStringLiteral("preis")), QStringLiteral("9")); },
            {"shf.dbf/EXTRA"}};
}

void addRemarks(DataFolderBuilder &folder)
{
    // Bella gets a body remark, and her award text gets a memo comment under awardTextKey.
    const QString animal = addBella(folder);
    store().husbandry().setBemerkung(animal, edge::memo());
    TROPHY_ award;
    award.tid = ObjectDataStore::awardTextKey(animal);
    award.komment = edge::memo();
    store().husbandry().setTrophyKomment(award);
}

std::unique_ptr<QWidget> openRemarks()
{
    auto *remarks = new Remarks(nullptr);
    remarks->loadData(bella());
    return shown(remarks);
}

std::unique_ptr<QWidget> openShowResults()
{
    auto *page = new TrophyWidget(nullptr);
    page->loadAnimal(bella());
    return shown(page);
}

// The award text's input opens when its button is clicked; what change() typed is typed there.
void answerAwardText(QWidget &page)
{
    // The text to type comes from the page's "typed" property, set by the row's change step.
    const QString typed = page.property("typed").toString();
    // Runs once the input dialog's modal loop starts, typing the text at the end of its line and
    // accepting.
    QTimer::singleShot(0, [typed] {
        auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(input, nullptr);
        auto *line = input->findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        typeAtEnd(line, typed);
        input->accept();
    });
    auto *award = page.findChild<QPushButton *>(QStringLiteral("awardText"));
    ASSERT_NE(award, nullptr);
    QTest::mouseClick(award, Qt::LeftButton);
}

// A stock animal whose every shown field holds more than the page's widgets
// would take: texts at their columns' width, an English sex word, a birth
// before the date field's earliest day, an eye colour the list does not offer.
QString animalKey;

// Adds an origin, two cages so that pickNextCage has a second one, and an animal whose values
// exceed the page's widgets. It also stores a body size, an extra row with a chip at column width
// and a purchase record. The key goes to animalKey.
void addAnimal(DataFolderBuilder &)
{
    HERKUNFT_ origin;
    origin.bez = QStringLiteral("Sonnenhof");
    origin.clan = QStringLiteral("vom Sonnenhof");
    const QString originId = store().addresses().addHerkunft(origin, false);
    BECKEN_ cage;
    cage.bez = QStringLiteral("Stall 1");
    const QString cageId = store().cages().addBecken(cage);
    cage.bez = QStringLiteral("Stall 2");
    store().cages().addBecken(cage);
    STAMMTIER_ animal;
    animal.name = QStringLiteral("Bella ") + edge::text(44);
    animal.clan = edge::text(50);
    animal.linie = edge::text(30);
    animal.sex = QStringLiteral("female");
    animal.birthText = QStringLiteral("01.01.1948");
    animal.herkunft = originId;
    animal.status = QStringLiteral("0");
    // The cage key is trimmed before it is stored with the animal.
    animal.becken = cageId.trimmed();
    animal.subStatus = 3;
    animal.zl = QStringLiteral("Z  ä 7");
    animal.code = edge::text(50);
    COLOR_ colour;
    colour.rasse = edge::text(60);
    colour.farbe = edge::text(60);
    colour.zeichnung = edge::text(60);
    colour.rcode = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst");
    colour.fcode = QStringLiteral("Aa BB CC EE PP rnrn SS");
    colour.zcode = QStringLiteral("rubinrot €");
    const QString key = store().stock().addStammtier(animal, colour, false);
    ASSERT_FALSE(key.isEmpty());
    animalKey = key;
    store().stock().setStammField(key, QStringLiteral("123,5 mm"), StammField::BodySize);
    STAMMEXTRA_ extra;
    extra.id = key;
    extra.skin = QStringLiteral("SkSk BdBd");
    extra.chip = edge::text(60);
    store().stock().addStammExtra(extra);
    HERKUNFTTIER_ bought;
    // The purchase is keyed by the trimmed origin key and the animal key.
    bought.id = originId.trimmed();
    bought.tid = key;
    bought.got = QStringLiteral("01.03.1949");
    bought.euro = QStringLiteral("12,50 €");
    bought.bem = edge::memo();
    store().addresses().addHerkunftTier(bought);
    // A known change stamp, so that any later write of the stamp shows up.
    store().info().setInfo(infokey::LastMod, QStringLiteral("01.01.2020, 10:00:00"));
    // The page was open before: the tables its panels read are there.
    MausData page(nullptr);
    store().stock().loadCurrentStammtier(key);
    page.openKunden(key);
}

std::unique_ptr<QWidget> openAnimal()
{
    const QString key = animalKey;
    // The animal is made current before the page is built, and openKunden then loads it into the
    // shown page.
    store().stock().loadCurrentStammtier(key);
    auto *page = new MausData(nullptr);
    auto window = shown(page);
    page->openKunden(key);
    return window;
}

// A stock animal taken over from a young of an own litter, the young kept as it
// was stored then: without a colour row, with its own colour addition.
void addOwnYoungAnimal(DataFolderBuilder &folder)
{
    // The mother, her litter and the young "Kleine" come first, and their keys are trimmed.
    const QString mother = folder.addStammtier(QStringLiteral("Lotte"), QStringLiteral("weiblich")).trimmed();
    const QString litter = folder.addWurf(mother, QStringLiteral("n"), QStringLiteral("01.02.2020")).trimmed();
    const QString young = folder.addJungtier(litter, QStringLiteral("1"), QStringLiteral("Kleine"),
                                             QStringLiteral("weiblich"), QStringLiteral("01.02.2020"));
    JUNGTIER_ copy;
    copy.colorAdd = QStringLiteral("  Blesse  ");
    // The young's padded colour addition is written back into its row.
    store().litters().modJungtierFromStamm(young, copy);
    STAMMTIER_ animal;
    animal.name = QStringLiteral("Kleine");
    animal.sex = QStringLiteral("weiblich");
    animal.birthText = QStringLiteral("01.02.2020");
    animal.status = QStringLiteral("0");
    // wid links the stock animal to the young it was taken over from. Its colour has only farbe
    // set.
    animal.wid = young;
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    animalKey = store().stock().addStammtier(animal, colour, false);
    ASSERT_FALSE(animalKey.isEmpty());
    STAMMEXTRA_ extra;
    extra.id = animalKey;
    extra.chip = QStringLiteral("276098106543210");
    store().stock().addStammExtra(extra);
    store().info().setInfo(infokey::LastMod, QStringLiteral("01.01.2020, 10:00:00"));
    MausData page(nullptr);
    store().stock().loadCurrentStammtier(animalKey);
    page.openKunden(animalKey);
}

// A picture of the gallery whose file is gone, with a caption at the column's width.
void addPicture(DataFolderBuilder &folder)
{
    const QString animal = addBella(folder);
    // The picture path names a file that does not exist, and the caption is 55 characters wide.
    store().husbandry().addPhoto(animal, AppPaths::instance().picturePath(QStringLiteral("fehlt.jpg")), edge::text(55), 0,
                                 0);
}

std::unique_ptr<QWidget> openGallery()
{
    // The gallery reads the current animal, so Bella is made current first.
    store().stock().loadCurrentStammtier(bella());
    auto *gallery = new PhotoWidget(nullptr);
    gallery->loadAnimal(bella());
    return shown(gallery);
}

// The picture's editor opens from a click on its frame; when change() asked
// for it, the caption's last character is taken away there.
void editPicture(QWidget &gallery)
{
    // The "Photo..." question is answered with its first button, which opens the editor.
    MessageBoxes::setHook([](const MessageRequest &request) {
        EXPECT_EQ(request.title, "Photo...");
        return 0; // "&Bearbeiten"
    });
    const bool shorten = gallery.property("shorten").toBool();
    QTimer::singleShot(0, [shorten] {
        auto *dialog = qobject_cast<PhotoModDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (shorten) {
            auto *caption = dialog->findChild<QLineEdit *>(QStringLiteral("caption"));
            // Typing nothing at the end puts the cursor there, so the backspace removes the
            // caption's last character.
            typeAtEnd(caption, QString());
            QTest::keyClick(caption, Qt::Key_Backspace);
        }
        QPushButton *ok = button(*dialog, QStringLiteral("Übernehmen"));
        EXPECT_NE(ok, nullptr);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        // If the editor is still open after "Übernehmen", it is rejected so that the test can go
        // on.
        if (dialog->isVisible())
            dialog->reject();
    });
    // The click goes to the first picture frame of the gallery.
    NewPixLabel *frame = gallery.findChildren<NewPixLabel *>().value(0);
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame, Qt::LeftButton);
}

// The page shows "&Speichern" while it differs from what was loaded: without
// an edit there is nothing to press, and nothing is written.
void saveAnimal(QWidget &page)
{
    if (!static_cast<MausData &>(page).isEditing())
        return;
    QPushButton *pressed = button(page, QStringLiteral("&Speichern"));
    ASSERT_NE(pressed, nullptr);
    QTest::mouseClick(pressed, Qt::LeftButton);
}

// The next cage in the status panel's list, the move confirmed.
void pickNextCage(QWidget &page)
{
    // Every box is answered with its first button, which confirms the move.
    MessageBoxes::setHook([](const MessageRequest &) { return 0; });
    auto *cages = static_cast<MausData &>(page).statusPanel()->cage()->findChild<QComboBox *>();
    ASSERT_NE(cages, nullptr);
    // The combo needs focus for the key click, and Down picks the next cage of the list.
    cages->setFocus();
    QTest::keyClick(cages, Qt::Key_Down);
}

// Every text field of each editor must be bound to a column.
TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

// No editor asks anything about values the user left alone; the rows that
// expect a question answer it themselves.
TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTripWithoutMessages(GetParam()); }

// Each row lists the file/column names its change should reach. The animal page rows also list
// inforp.dbf/ZWEI, which they expect to change as well.
INSTANTIATE_TEST_SUITE_P(
    Editors, EditorRoundTripTest,
    ::testing::Values(
        resultWithPlacing("ResultPlacedBeyondTheBox", QStringLiteral("12.")),
        resultWithPlacing("ResultPlacedInWords", QStringLiteral("Sieger")),
        EditorRoundTrip{"BodyRemarks", addRemarks, openRemarks,
                        [](QWidget &w) { typeAtEnd(static_cast<Remarks &>(w).editor(), QStringLiteral("!")); },
                        {"bem.dbf/BEM"},
                        [](QWidget &w) {
                            // The remarks save through "Speichern", retyping a character first if
                            // the button waits for an edit.
                            editBackAndSave(w, static_cast<Remarks &>(w).editor(), QStringLiteral("Speichern"));
                        },
                        EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"GalleryPicture", addPicture, openGallery,
                        [](QWidget &w) { w.setProperty("shorten", true); }, {"npho.dbf/T1"}, editPicture,
                        EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"AwardText", addRemarks, openShowResults,
                        [](QWidget &w) { w.setProperty("typed", QStringLiteral("!")); }, {"shf.dbf/KOMMENT"},
                        answerAwardText, EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"AnimalPage", addAnimal, openAnimal,
                        [](QWidget &w) { typeAtEnd(w.findChild<QLineEdit *>(QStringLiteral("chip")), QStringLiteral("9")); },
                        {"staaddbas.dbf/X2", "inforp.dbf/ZWEI"}, saveAnimal},
        EditorRoundTrip{"AnimalPageName", addAnimal, openAnimal,
                        [](QWidget &w) { typeAtEnd(w.findChild<QLineEdit *>(QStringLiteral("name")), QStringLiteral("9")); },
                        {"basis.dbf/NAME", "inforp.dbf/ZWEI"}, saveAnimal},
        EditorRoundTrip{"AnimalPagePurchase", addAnimal, openAnimal,
                        [](QWidget &w) {
                            // Ctrl+A selects the whole price so that "15" replaces it.
                            auto *price = w.findChild<QLineEdit *>(QStringLiteral("boughtPrice"));
                            QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
                            QTest::keyClicks(price, QStringLiteral("15"));
                        },
                        {"originanim.dbf/EURO", "inforp.dbf/ZWEI"}, saveAnimal},
        EditorRoundTrip{"AnimalPageEyes", addAnimal, openAnimal,
                        [](QWidget &w) {
                            // The eye combo is editable, and typing goes into its line edit.
                            typeAtEnd(w.findChild<QComboBox *>(QStringLiteral("eyes"))->lineEdit(), QStringLiteral("9"));
                        },
                        {"colbas.dbf/ZCODE", "inforp.dbf/ZWEI"}, saveAnimal},
        EditorRoundTrip{"AnimalPageOfOwnYoung", addOwnYoungAnimal, openAnimal,
                        [](QWidget &w) { typeAtEnd(w.findChild<QLineEdit *>(QStringLiteral("chip")), QStringLiteral("9")); },
                        {"staaddbas.dbf/X2", "inforp.dbf/ZWEI"}, saveAnimal},
        EditorRoundTrip{"AnimalPageCage", addAnimal, openAnimal, pickNextCage,
                        {"basis.dbf/BECKEN", "inforp.dbf/ZWEI"}, saveAnimal}),
    editorRoundTripName);

// Each listed field must be stored whole, or the editor must say that it cannot be.
TEST_P(TextFieldTest, IsStoredWholeOrTold) { checkTextField(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Fields, TextFieldTest,
    ::testing::Values(
        TextFieldCase{"ResultPrice", [](DataFolderBuilder &f) { addResult(f, QStringLiteral("1.")); }, openResult,
                      "preis", "shf.dbf/EXTRA"},
        TextFieldCase{"ResultOrganiser", [](DataFolderBuilder &f) { addResult(f, QStringLiteral("1.")); }, openResult,
                      "veranstalter", "shf.dbf/VERAN"},
        TextFieldCase{"AnimalPageEyes", addAnimal, openAnimal, "eyes", "colbas.dbf/ZCODE", saveAnimal},
        TextFieldCase{"AnimalPageCode", addAnimal, openAnimal, "code", "basis.dbf/CODE", saveAnimal}),
    textFieldName);

// The new-record editors, opened empty, must bind every text field.
TEST_P(EditorOpeningTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

// The wizard's pages are all made when it opens.
INSTANTIATE_TEST_SUITE_P(
    NewRecords, EditorOpeningTest,
    ::testing::Values(EditorOpening{"NewAnimalWizard", addRemarks, [] { return shown(new RWizard(nullptr)); }},
                      EditorOpening{"NewAnimal", addRemarks, [] { return shown(new MausDataDlg(nullptr)); }},
                      EditorOpening{"Picture", addRemarks,
                                    [] {
                                        // A picture editor with no file and a caption 55
                                        // characters wide.
                                        return shown(new PhotoModDialog(nullptr, QString(), edge::text(55), false));
                                    }}),
    editorOpeningName);

TEST(InvalidDateTest, TheAnimalPageSaysWhyItCannotGoOn)
{
    // A plain test with its own data folder, outside the parameterised fixtures.
    DataFolderBuilder folder;
    // addAnimal's ASSERTs only leave that function, so this line stops the test when they fail.
    ASSERT_NO_FATAL_FAILURE(addAnimal(folder));
    const std::unique_ptr<QWidget> window = openAnimal();
    auto *birth = window->findChild<DateEdit *>(QStringLiteral("birth"));
    ASSERT_NE(birth, nullptr);
    // The page saves with its button, shown once something was typed.
    typeDate(*birth, QStringLiteral("31.02.2024"));
    checkInvalidDateTold(*window, birth, button(*window, QStringLiteral("&Speichern")));
}

} // namespace animals_round_trip
