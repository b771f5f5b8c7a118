/*
 * Tests that the base-data page stores what is typed and only that, using the BaseDataTest fixture
 * to add stock animals through the store and open the page on one. Each test fills the page's
 * named fields, clicks save and then checks the store's getters or the dBase rows read back with
 * dbfRows. Message boxes are answered ahead with answerBoxes, and their texts are collected in
 * m_boxes for checking. Where rows are read from the files, the database is closed first and
 * brought back with resetCodeBase and openDatabase before the page is used again. The groups cover
 * saved fields, pictures, origins and their purchase rows, code-page text, the age label and the
 * kennel-name link.
 */
#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "AnimalInfoFrame.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "JUNGTIER_.h"
#include "PicPreviewSelect.h"
#include "PictureFit.h"
#include "PixLabel.h"
#include "ProgramSettings.h"
#include "StudbookRule.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "STAMMEXTRA_.h"
#include "HERKUNFT_.h"
#include "HERKUNFTTIER_.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {
using BaseDataStorage = BaseDataTest;

// The column order is relied on by index below: 1 NAME, 5 BIRTH, 8 PIX and 14 CODE.
const QStringList BasisFields = {"ID", "NAME", "CLAN", "LINIE", "SEX", "BIRTH", "HERKUNFT", "SPECIES", "PIX",
                                 "STATUS", "BECKEN", "ZL", "WID", "EYES", "CODE", "COLOR"};

// Lotte is added first, so she is row 0 of basis.dbf and Mara is row 1; only Mara's typed columns
// may differ after the save.
TEST_F(BaseDataStorage, SavingWritesTheChangedFieldsAndNothingElse)
{
    addAnimal("Lotte", "weiblich");
    const QString key = addAnimal("Mara", "weiblich");
    store().stock().loadCurrentStammtier(key);
    store().husbandry().addPhoto(key, writePicture(pixDir() + "mara.png", {300, 200}), "", 0, 1);
    store().stock().setCurrentStammPix(0, 1);
    reopenStore();
    // The before-rows are read with the database closed; resetCodeBase and openDatabase reopen it
    // before the page is shown.
    ASSERT_TRUE(store().closeDatabase());
    const QStringList before = dbfRows("basis.dbf", BasisFields);
    const QStringList extrasBefore = dbfRows("staaddbas.dbf", {"ID", "SKIN", "X2"});
    store().resetCodeBase();
    store().openDatabase();

    MausData &page = openPage(key);
    answerBoxes(0);
    line("name")->setText("Maja");
    field<DateEdit>("birth")->setDateText("05.02.2020");
    line("code")->setText("ZB-8");
    line("chip")->setText("999");
    clickSave();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_FALSE(page.isEditing());
    ASSERT_TRUE(store().closeDatabase());

    const QStringList after = dbfRows("basis.dbf", BasisFields);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.at(0), before.at(0)); // the other animal
    // Typed "05.02.2020" is expected in the file as "2020-02-05". Every other column of Mara's row
    // must stay byte for byte what it was.
    QStringList expected = before.at(1).split('|');
    expected[1] = "Maja";
    expected[5] = "2020-02-05";
    expected[14] = "ZB-8";
    EXPECT_EQ(after.at(1), expected.join('|'));
    // "0,1" is the pair given to setCurrentStammPix before the reopen.
    EXPECT_EQ(after.at(1).split('|').at(8), "0,1"); // the main picture stays chosen
    QStringList extras = extrasBefore;
    // Row 1 of the extras is Mara's: only the chip column X2 changes, while SKIN stays.
    extras[1].replace("276098100123456", "999");
    EXPECT_EQ(dbfRows("staaddbas.dbf", {"ID", "SKIN", "X2"}), extras);
    // The save also leaves a change stamp, a LAST_MOD row in inforp.dbf.
    EXPECT_TRUE(dbfRows("inforp.dbf", {"EINS", "ZWEI"}).contains("LAST_MOD|15.03.2022, 10:20:30"));
}

// The other windows learn of the save from the store.
TEST_F(BaseDataStorage, SavingAnnouncesTheStockAnimalAndEmptyingTheChipEmptiesIt)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    // Pending events are handled before the spy starts, so what it records follows the save.
    QCoreApplication::processEvents();
    QSignalSpy announced(&store(), &ObjectDataStore::recordsChanged);
    line("chip")->setText("");
    clickSave();
    EXPECT_FALSE(page.isEditing());
    QCoreApplication::processEvents();
    // The save may announce several groups; one announcement of the Stamm group is enough.
    EXPECT_TRUE(std::any_of(announced.cbegin(), announced.cend(), [](const QList<QVariant> &signal) {
        return signal.at(0).value<store::TableGroup>() == store::TableGroup::Stamm;
    }));
    EXPECT_EQ(store().stock().getStammExtra(key).chip, "");
}

TEST_F(BaseDataStorage, ANewOriginIsStoredAndABlankOneClearsTheAnimals)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    combo("origin")->setEditText("Waldrand");
    // While the designation typed is not a stored origin, the clan line is expected to be
    // disabled.
    EXPECT_FALSE(line("clan")->isEnabled());
    clickSave();
    const QString id = store().addresses().getHerkunftIdByName("Waldrand");
    ASSERT_FALSE(id.isNull());
    // The stored origin key is compared with the trimmed ID that the store gives for the name.
    EXPECT_EQ(store().stock().getStammtier(key).herkunft, id.trimmed());
    EXPECT_TRUE(store().addresses().getHerkunftNames().contains("Waldrand"));

    // Emptying the box and saving must blank the animal's origin, not keep the old one.
    combo("origin")->setEditText("");
    clickSave();
    EXPECT_EQ(store().stock().getStammtier(key).herkunft, "");
}

TEST_F(BaseDataStorage, ALitterAnimalKeepsItsBirthDateAndPassesNameAndNumberOn)
{
    const QString mother = addAnimal("Mara", "weiblich");
    const QString wurf = addLitter(mother, "n", "01.02.2020");
    JUNGTIER_ young;
    young.clear();
    // The young belongs to the litter, and its key is the litter key with "j1" appended.
    young.wid = wurf;
    young.tid = wurf + "j1";
    young.name = "Kleine";
    young.sex = "weiblich";
    young.birthText = "01.02.2020";
    store().litters().addJungtier(young);
    STAMMTIER_ animal;
    animal.name = "Kleine";
    animal.sex = "weiblich";
    animal.birthText = "01.02.2020";
    animal.status = "1";
    // The stock animal's wid holds the young's key; this is what marks it as taken over from a
    // litter.
    animal.wid = young.tid;
    COLOR_ colour;
    colour.farbe = "Rot";
    const QString key = store().stock().addStammtier(animal, colour, false);
    ASSERT_EQ(store().stock().getStammtier(key).wid, young.tid);

    MausData &page = openPage(key);
    answerBoxes(0);
    field<DateEdit>("birth")->setDateText("09.02.2020");
    clickSave();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.at(0).startsWith("Oupss... | Dieses Stammtier wurde aus einem Ihrer Würfe übernommen."));
    EXPECT_EQ(field<DateEdit>("birth")->dateText(), "01.02.2020");
    // After the refusal the birth date is put back, which also ends the edit.
    EXPECT_FALSE(page.isEditing()) << "the refusal put the only edit back: nothing is left to save";

    line("name")->setText("Krümel");
    line("code")->setText("ZB-12");
    clickSave();
    EXPECT_FALSE(page.isEditing());
    // Name and code typed on the page reach the young's record, with the code landing in colorAdd.
    EXPECT_EQ(store().litters().getJungtier(young.tid).name, "Krümel");
    EXPECT_EQ(store().litters().getJungtier(young.tid).colorAdd, "ZB-12");
    EXPECT_EQ(store().stock().getStammtier(key).birthText, "01.02.2020");
}

TEST_F(BaseDataStorage, LoadingAnAnimalWithoutAPictureWritesNothing)
{
    const QString key = addAnimal("Mara", "weiblich");
    // Column 8 is PIX, as in BasisFields; blanking it gives an animal with no picture ever chosen.
    store().stock().setStammField(key, "", 8); // a folder that never chose a picture: PIX blank
    reopenStore();
    openPage(key);
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_TRUE(store().stock().getStammPixList(key).isEmpty());
}

TEST_F(BaseDataStorage, AMissingPictureIsAskedAboutOnce)
{
    const QString key = addAnimal("Mara", "weiblich");
    store().stock().loadCurrentStammtier(key);
    // The photo path points to a file that is not there, so loading the page cannot show it.
    store().husbandry().addPhoto(key, "C:\\old\\pix\\weg.jpg", "", 0, 0);
    store().stock().setCurrentStammPix(0, 0);

    answerBoxes(1); // "&Nein": keep the choice
    openPage(key);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), "Bild | Das zugehörige Bild konnte nicht geladen werden!<br>Soll in Zukunft kein "
                             "Bild mehr angezeigt werden?");
    EXPECT_EQ(store().stock().getStammPixList(key), (QList<int>{0, 0}));
    // The wait cursor must not be left set after the box is answered.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    answerBoxes(0); // "&Ja": no picture from now on
    // With the box now answered 0, the choice is dropped to {-1, -1}. The next load asks nothing
    // more, so the count stays at two.
    m_page->openKunden(key);
    EXPECT_EQ(store().stock().getStammPixList(key), (QList<int>{-1, -1}));
    m_page->openKunden(key);
    EXPECT_EQ(m_boxes.size(), 2);
}

TEST_F(BaseDataStorage, APictureFromTheGalleryBecomesTheMainPicture)
{
    const QString key = addAnimal("Mara", "weiblich");
    // The photo is added as 2, 1, and this pair is what becomes the main picture after the choice.
    store().husbandry().addPhoto(key, writePicture(pixDir() + "mara.png", {600, 400}), "", 2, 1);
    openPage(key);
    // The click opens a modal chooser, and this zero timer runs inside its event loop. It clicks
    // the chooser's buttons that have no text. An ASSERT failure here returns only from the
    // lambda.
    QTimer::singleShot(0, [] {
        auto *choice = qobject_cast<PicPreviewSelect *>(QApplication::activeModalWidget());
        ASSERT_NE(choice, nullptr);
        for (QPushButton *button : choice->findChildren<QPushButton *>())
            if (button->text().isEmpty())
                button->click();
    });
    QTest::mouseClick(field<PixLabel>("picture"), Qt::LeftButton);
    EXPECT_EQ(store().stock().getStammPixList(key), (QList<int>{2, 1}));
    EXPECT_TRUE(field<PixLabel>("picture")->showsPicture());
    EXPECT_EQ(field<PixLabel>("picture")->pixPath(), pixDir() + "mara.png");

    // A click on a shown picture asks first; "&Kein Bild" drops the choice.
    answerBoxes(1);
    QTest::mouseClick(field<PixLabel>("picture"), Qt::LeftButton);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.at(0).startsWith("Bild ändern... | "));
    EXPECT_EQ(store().stock().getStammPixList(key), (QList<int>{-1, -1}));
}

TEST_F(BaseDataStorage, WithoutPhotosTheChoiceLeadsToTheGallery)
{
    MausData &page = openPage(addAnimal("Mara", "weiblich"));
    QSignalSpy gallery(&page, &MausData::goToTheGallery);
    // With no photos stored, the chooser's own gallery action is taken. The page must forward it
    // as goToTheGallery exactly once.
    QTimer::singleShot(0, [] {
        auto *choice = qobject_cast<PicPreviewSelect *>(QApplication::activeModalWidget());
        ASSERT_NE(choice, nullptr);
        choice->gotoGalerie();
    });
    page.loadPix();
    EXPECT_EQ(gallery.count(), 1);
}

TEST_F(BaseDataStorage, TheHeaderStripShowsTheBeginningOfLongTexts)
{
    AnimalInfoFrame first(nullptr);
    // With no current animal, every text of the strip must be empty.
    first.refresh(); // no current animal yet
    EXPECT_TRUE(first.nameText().isEmpty());
    EXPECT_TRUE(first.sexText().isEmpty());
    EXPECT_TRUE(first.colourText().isEmpty());

    const QString key = addAnimal("Mara von der langen Wiese am Ende des Tals hinter den sieben Bergen", "weiblich");
    store().stock().loadCurrentStammtier(key);
    AnimalInfoFrame second(nullptr);
    // Only the first frame is shown and sized; both frames must show the same texts of the current
    // animal.
    first.resize(300, 40);
    first.show();
    first.refresh();
    second.refresh();
    EXPECT_EQ(first.nameText(), store().stock().getCurrentStammtier().name);
    EXPECT_EQ(first.nameText(), second.nameText());
    EXPECT_EQ(first.colourText(), second.colourText());
    const QList<QLineEdit *> fields = first.findChildren<QLineEdit *>();
    ASSERT_EQ(fields.size(), 3);
    // A cursor at 0 keeps the start of a long name in view rather than its end.
    EXPECT_EQ(fields.at(0)->cursorPosition(), 0); // name
    EXPECT_EQ(fields.at(2)->cursorPosition(), 0); // breed and colour
}
TEST_F(BaseDataStorage, ResizingThePageRefitsThePicture)
{
    const QString key = addAnimal("Mara", "weiblich");
    store().husbandry().addPhoto(key, writePicture(pixDir() + "mara.png", {1600, 1200}), "", 0, 0);
    store().stock().loadCurrentStammtier(key);
    store().stock().setCurrentStammPix(0, 0);
    MausData &page = openPage(key);
    // The announcements from the setup are handled first, so the picture is fitted once they are
    // done.
    QApplication::processEvents(); // what the setup stored has been announced
    auto *picture = field<PixLabel>("picture");
    ASSERT_TRUE(picture->showsPicture());
    const QSize label = picture->size();
    EXPECT_EQ(picture->pixmap().size(), PictureFit::intoFrame({1600, 1200}, label, 12));
    // The fit is recomputed from the label's new size, which must differ from the size it had
    // before.
    page.resize(1200, 900);
    QApplication::processEvents();
    ASSERT_NE(picture->size(), label);
    EXPECT_EQ(picture->pixmap().size(), PictureFit::intoFrame({1600, 1200}, picture->size(), 10));
}

TEST_F(BaseDataStorage, TheStudbookProposalFollowsTheRuleAndCountsAsAnEdit)
{
    // The rule text is expected to come back unchanged after the proposal.
    ProgramSettings::instance().writeString(SettingId::GeneaOver, "<123:2#0> XYZ");
    MausData &page = openPage(addAnimal("Mara", "weiblich"));
    page.calcOhrmarke();
    // The expected code is worked out with the same rule, counter 0 and the birth date of 1 Feb
    // 2020.
    EXPECT_EQ(line("code")->text(), expandZBRule("<123:2#0> XYZ", 0, QDate(2020, 2, 1)));
    EXPECT_NE(line("code")->text(), "ZB-7");
    // A proposed code counts as an edit, just like typing.
    EXPECT_TRUE(page.isEditing());
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), "<123:2#0> XYZ");
}
// One origin change for the bought animal: either to a stored origin or to one first typed on the
// page.
struct OriginMoveCase
{
    const char *name;
    const char *designation; // typed into the origin list
    bool newOrigin;          // the designation is not stored yet
};
class PurchaseFollowsOrigin : public BaseDataTest, public ::testing::WithParamInterface<OriginMoveCase>
{
};

// Both animals have a purchase row at the fixture's origin. Changing Mara's origin must move only
// her row and leave Lotte's row where it is.
TEST_P(PurchaseFollowsOrigin, TheBoughtAnimalsRowMovesToTheChosenOrigin)
{
    HERKUNFT_ other;
    other.bez = "Waldrand";
    const QString waldrand = store().addresses().addHerkunft(other, true);
    const QString key = addAnimal("Mara", "weiblich");
    const QString lotte = addAnimal("Lotte", "weiblich");
    for (const QString &animal : {key, lotte}) {
        HERKUNFTTIER_ bought;
        bought.id = m_origin;
        bought.tid = animal;
        bought.got = "03.04.2020";
        bought.euro = "25";
        bought.bem = "vom Markt";
        store().addresses().addHerkunftTier(bought);
    }
    openPage(key);
    answerBoxes(0);
    const QString designation = QString::fromUtf8(GetParam().designation);
    combo("origin")->setEditText(designation);
    // The signal is emitted by hand, as if the user had picked the entry from the list.
    emit combo("origin")->textActivated(designation);
    clickSave();

    // A typed origin gets its ID only on save, so it is looked up afterwards.
    const QString target = GetParam().newOrigin ? store().addresses().getHerkunftIdByName(designation).trimmed() : waldrand;
    ASSERT_FALSE(target.isEmpty());
    EXPECT_EQ(store().stock().getStammtier(key).herkunft.trimmed(), target);
    // Rows read as ID|T_ID|GOT|EURO|BEM, with GOT in ISO form. Both lists are sorted because the
    // row order is not checked.
    QStringList expected = {target + "|" + key.trimmed() + "|2020-04-03|25|vom Markt",
                            m_origin.trimmed() + "|" + lotte.trimmed() + "|2020-04-03|25|vom Markt"};
    QStringList rows = dbfRows("originanim.dbf", {"ID", "T_ID", "GOT", "EURO", "BEM"});
    rows.sort();
    expected.sort();
    EXPECT_EQ(rows, expected);
}

INSTANTIATE_TEST_SUITE_P(Origins, PurchaseFollowsOrigin,
                         ::testing::Values(OriginMoveCase{"Stored", "Waldrand", false},
                                           OriginMoveCase{"Typed", "Bergwiese", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Choosing the animal's own origin again must not move or duplicate its purchase row. The code
// change is what gives the save an edit.
TEST_F(BaseDataStorage, KeepingTheOriginLeavesThePurchaseWhereItIs)
{
    const QString key = addAnimal("Mara", "weiblich");
    HERKUNFTTIER_ bought;
    bought.id = m_origin;
    bought.tid = key;
    store().addresses().addHerkunftTier(bought);
    openPage(key);
    answerBoxes(0);
    line("code")->setText("ZB-8");
    combo("origin")->setEditText("Sonnenhof");
    emit combo("origin")->textActivated("Sonnenhof");
    clickSave();
    EXPECT_EQ(dbfRows("originanim.dbf", {"ID", "T_ID"}), QStringList{m_origin.trimmed() + "|" + key.trimmed()});
}

} // namespace

namespace {
using BaseDataText = BaseDataTest;

TEST_F(BaseDataText, WindowsLettersAreSavedAsTheirCodePageAndReadBackEqual)
{
    const QString key = addAnimal("Mara", "weiblich");
    // Every letter here is in Windows-1252, so the name must survive both the save and a reopen.
    const QString name = QStringLiteral("„Šárka“ – €1 Žœ");
    openPage(key);
    answerBoxes(0);
    line("name")->setText(name);
    clickSave();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(store().animals().getTierName(key), name);
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_TRUE(dbfRows("basis.dbf", {"NAME"}).contains(name)) << "read by dbfread as Windows-1252";

    // After the reopen, the page must read the same text back from the file.
    store().resetCodeBase();
    store().openDatabase();
    openPage(key);
    EXPECT_EQ(line("name")->text(), name);
}

TEST_F(BaseDataText, CharactersTheTablesCannotHoldAreRefusedAndTheFormKeepsThem)
{
    const QString key = addAnimal("Mara", "weiblich");
    ASSERT_TRUE(store().closeDatabase());
    const QStringList before = dbfRows("basis.dbf", BasisFields);
    store().resetCodeBase();
    store().openDatabase();

    MausData &page = openPage(key);
    answerBoxes(0);
    // Ż, ł and ć are outside the code page, and so is the emoji; ó is inside it.
    line("name")->setText(QStringLiteral("Żółć"));
    line("code")->setText(QStringLiteral("🐹"));
    clickSave();
    // One box names every character that cannot be stored, each in „“ quotes, and leaves out the
    // ones that can be stored.
    ASSERT_EQ(m_boxes.size(), 1);
    for (const QString &named : {QStringLiteral("„Ż“"), QStringLiteral("„ł“"), QStringLiteral("„ć“"),
                                 QStringLiteral("„🐹“")})
        EXPECT_TRUE(m_boxes.at(0).contains(named)) << m_boxes.at(0).toStdString();
    EXPECT_FALSE(m_boxes.at(0).contains(QStringLiteral("„ó“")));
    EXPECT_TRUE(page.isEditing());
    EXPECT_EQ(line("name")->text(), QStringLiteral("Żółć"));
    EXPECT_EQ(store().animals().getTierName(key), QStringLiteral("Mara"));
    ASSERT_TRUE(store().closeDatabase());
    // The refused save must leave basis.dbf exactly as it was before.
    EXPECT_EQ(dbfRows("basis.dbf", BasisFields), before);
}
} // namespace

namespace {
TEST_F(BaseDataText, TheAgeFollowsTheTypedBirthDateBeforeSaving)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    const QString before = field<QLabel>("age")->text();
    field<DateEdit>("birth")->setDateText("05.11.2020");
    EXPECT_TRUE(m_page->isEditing());
    // The age label follows the typed date right away, before any save.
    EXPECT_EQ(field<QLabel>("age")->text(), ageYmwText("05.11.2020"));
    EXPECT_NE(field<QLabel>("age")->text(), before);
}
} // namespace

namespace {
using BaseDataKennel = BaseDataTest;

TEST_F(BaseDataKennel, ADifferentKennelNameIsLinkedToTheOriginOnlyWhenConfirmed)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    ASSERT_EQ(line("clan")->text(), "vom Sonnenhof");
    // Both answers are tried in turn, and each round sets a new code so that the save has an edit.
    // With answer 1 the origin keeps "vom Sonnenhof", and the line shows it again. With answer 0
    // the new clan is linked to the origin.
    for (const int answer : {1, 0}) {
        m_boxes.clear();
        answerBoxes(answer);
        line("code")->setText(answer == 1 ? "ZB-1" : "ZB-2");
        combo("origin")->setEditText("Sonnenhof");
        emit combo("origin")->editTextChanged("Sonnenhof");
        line("clan")->setText("vom <Bach>");
        clickSave();
        ASSERT_EQ(m_boxes.size(), 1);
        EXPECT_TRUE(m_boxes[0].startsWith("Herkunft-Zuchtname...verknüpfen | "));
        // The box escapes < and > of the typed clan as HTML entities.
        EXPECT_TRUE(m_boxes[0].contains("<li>alt: <b>vom Sonnenhof</b></li><li>neu: <b>vom &lt;Bach&gt;</b></li>"))
            << m_boxes[0].toStdString();
        if (answer == 1) {
            EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom Sonnenhof");
            EXPECT_EQ(line("clan")->text(), "vom Sonnenhof") << "the origin's name is shown again";
        } else {
            EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom <Bach>");
        }
    }
}
} // namespace
