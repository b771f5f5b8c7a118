/*
 * Tests the dialog for entering guest and emergency animals (NotInDlg), the manager that lists
 * them (NotAffairsDlg) and the StayPrice arithmetic, all against the shared ObjectDataStore. The
 * fixture answers every message box through a hook and records it as "title | text", so tests can
 * assert on what the user would have been told. Some checks go through the widgets found by object
 * name; others read the .dbf tables directly via rowsOf. TearDown removes the message box and file
 * dialog hooks, closes the new-buyer window and closes the data folder, so no later test calls a
 * lambda that captured this test's locals.
 */
#include "ADRESSE_.h"
#include "AppPaths.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "DbfRows.h"
#include "FREMDTIER_.h"
#include "FileDialogs.h"
#include "GermanCollation.h"
#include "HERKUNFT_.h"
#include "MessageBoxes.h"
#include "NAMEIDLISTEN_.h"
#include "NOTTIERDATEN_.h"
#include "NotAffairsDlg.h"
#include "NotInDlg.h"
#include "ObjectDataStore.h"
#include "ParentChoice.h"
#include "PdfTools.h"
#include "PreviewDialog.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StatusWindows.h"
#include "StayPrice.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StringTables.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class GuestAnimalTest : public ::testing::Test
{
protected:
    // The hook returns 0 for every box, so no dialog blocks the test and each box is answered the
    // same way.
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request.title + " | " + request.text;
            return 0;
        });
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        FileDialogs::setHook({});
        StatusWindows::newBuyer.close();
        m_folder.close();
    }
    // The table file is read with the data folder closed; the database is then reopened so the
    // test can keep using the store after the call.
    QStringList rowsOf(const QString &table, const QStringList &fields)
    {
        m_folder.close();
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + table, fields);
        ObjectDataStore::instance().openDatabase();
        return rows;
    }
    // The parents default to "n", the value the stored row shows for an animal with unknown
    // parents. The key is trimmed because stored keys are compared trimmed throughout these tests.
    QString addGuest(const QString &name, const QString &sex, int kind, const QString &mother = "n",
                     const QString &father = "n")
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.art = kind;
        animal.mother = mother;
        animal.father = father;
        return ObjectDataStore::instance().foreign().addNottier(animal).trimmed();
    }

    DataFolderBuilder m_folder;
    QStringList m_boxes;
};

} // namespace

// Worked cases: 1 to 8 July is 7 days, and 7 × 2.5 = 17.50. 10 × 0.333 = 3.33. A single day at
// 0.335 rounds up to 0.34. A comma is read like a point. An end before the start, an empty price
// or an invalid date gives "", while an unreadable price gives "0.00".
TEST(StayPriceTest, DaysTimesThePricePerDayRoundedToCents)
{
    const QDate july1(2008, 7, 1);
    struct Case
    {
        QString price;
        QDate from, to;
        QString total;
    };
    const QList<Case> cases{{"2.5", july1, QDate(2008, 7, 8), "17.50"},
                            {"3", july1, july1.addDays(14), "42.00"},
                            {"0.333", july1, july1.addDays(10), "3.33"},
                            {"0.335", july1, july1.addDays(1), "0.34"},
                            {"12,5", july1, july1.addDays(3), "37.50"},
                            {"12.5", july1, july1.addDays(3), "37.50"},
                            {"2.5", july1, july1.addDays(-1), ""},
                            {"abc", july1, july1.addDays(3), "0.00"},
                            {"", july1, july1.addDays(3), ""},
                            {"2", QDate(), july1, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(StayPrice::total(c.price, c.from, c.to), c.total) << c.price.toStdString();
}

// The mother choice starts on foreign animals ("F"). Each click moves on to guests ("N") and then
// to stock ("S"), and after that it wraps back to foreign. Item 1 is the first animal of the kind
// shown, and item 0, the empty entry, stays selected after every switch.
TEST_F(GuestAnimalTest, TheParentButtonCyclesForeignGuestStockWithTheEmptyEntrySelected)
{
    m_folder.addFremdtier("Fremde", "weiblich");
    addGuest("Gästin", "weiblich", 1);
    m_folder.addStammtier("Stamm", "weiblich");
    NotInDlg entry(nullptr);
    auto *mother = entry.findChild<ParentChoice *>("mother");
    ASSERT_NE(mother, nullptr);
    QStringList seen;
    // Four steps, so the fourth shows that the cycle wraps back to foreign.
    for (int step = 0; step < 4; ++step) {
        seen << mother->button()->text() + ":" + mother->box()->itemText(1);
        EXPECT_EQ(mother->box()->currentIndex(), 0);
        mother->button()->click();
    }
    EXPECT_EQ(seen, QStringList({"F:" + ObjectDataStore::instance().foreign().getFremdtierListText(ObjectDataStore::instance().foreign().getFremdtierIdByName("Fremde").trimmed()),
                                 "N:Gästin, ** - " + ObjectDataStore::instance().foreign().getNottierIds().first().trimmed(), "S:Stamm",
                                 "F:" + ObjectDataStore::instance().foreign().getFremdtierListText(ObjectDataStore::instance().foreign().getFremdtierIdByName("Fremde").trimmed())}));
}

// With only a name entered, the stored row shows "weiblich", kind 2 and "n" for both parents. The
// stay row has contract 0 and no date or price, and the breed is stored as "unbekannt".
TEST_F(GuestAnimalTest, ANewAnimalWithOnlyANameIsStoredAsNeitherKindWithUnknownParents)
{
    NotInDlg entry(nullptr);
    entry.findChild<QLineEdit *>("name")->setText("Flocke");
    entry.ok_pressed();
    ASSERT_EQ(entry.result(), QDialog::Accepted);
    // New keys from this dialog start with 'g'.
    EXPECT_TRUE(entry.tierId().startsWith('g'));
    EXPECT_EQ(rowsOf("notani.dbf", {"NAME", "SEX", "ART", "MID", "PID", "CLAN", "CODE"}),
              QStringList({"Flocke|weiblich|2|n|n||"}));
    EXPECT_EQ(rowsOf("notdates.dbf", {"VERTRAG", "VON", "KOHLE"}), QStringList({"0||"}));
    EXPECT_EQ(rowsOf("notcolbas.dbf", {"RASSE", "FARBE"}), QStringList({"unbekannt|"}));
}

// The new buyer is added at the end of the buyer list; the list stays on its
// empty entry until the user picks the buyer, who is then stored by key.
TEST_F(GuestAnimalTest, ANewBuyerJoinsTheEndOfTheBuyerListAndIsStoredWhenPicked)
{
    {
        NotInDlg plain(nullptr);
        // With no handler installed on StatusWindows::newBuyer, the button stays disabled.
        EXPECT_FALSE(plain.findChild<QToolButton *>("newBuyer")->isEnabled()) << "no buyer dialog installed";
    }
    ADRESSE_ first;
    first.bez = QStringLiteral("Albers");
    ObjectDataStore::instance().addresses().addAbnehmer(first, false);
    QString entered; // what the buyer dialog stores; empty: cancelled
    // The handler stores a buyer only when a name is set, and it returns that name; an empty
    // return stands for a cancelled dialog.
    StatusWindows::newBuyer.install([&](QWidget *parent) {
        EXPECT_NE(parent, nullptr);
        if (!entered.isEmpty()) {
            ADRESSE_ address;
            address.bez = entered;
            ObjectDataStore::instance().addresses().addAbnehmer(address, false);
        }
        return entered;
    });
    NotInDlg entry(nullptr);
    entry.findChild<QLineEdit *>("name")->setText("Krümel");
    // Selects the first kind in the group before the buyer controls are used.
    entry.findChild<QButtonGroup *>()->button(0)->click();
    auto *buyers = entry.findChild<QComboBox *>("buyer");
    auto *newBuyer = entry.findChild<QToolButton *>("newBuyer");
    ASSERT_TRUE(newBuyer->isEnabled());
    newBuyer->click();
    EXPECT_EQ(buyers->count(), 2) << "cancelled: nothing added";

    entered = QStringLiteral("Aaron");
    // A buyer is picked before the second click, so the check below shows that adding a buyer
    // resets the box to its empty entry.
    buyers->setCurrentIndex(1);
    newBuyer->click();
    ASSERT_EQ(buyers->count(), 3);
    EXPECT_EQ(buyers->itemText(2), "Aaron") << "at the end, not in name order";
    EXPECT_EQ(buyers->currentIndex(), 0);
    buyers->setCurrentIndex(2);
    entry.ok_pressed();
    ASSERT_EQ(entry.result(), QDialog::Accepted) << m_boxes.join(", ").toStdString();
    const NAMEIDLISTEN_ stored = ObjectDataStore::instance().addresses().getAbnehmerNameIds();
    // The names and ids lists run in parallel, so the index of the name gives the key of the buyer
    // just stored.
    const QString aaron = stored.ids.value(stored.names.indexOf("Aaron"));
    ASSERT_FALSE(aaron.isEmpty());
    EXPECT_EQ(ObjectDataStore::instance().foreign().getNottierDaten(entry.tierId()).abnehmer.trimmed(), aaron.trimmed());
}

namespace {
// Index 0 is the empty entry and is left out.
QStringList entriesAfterTheEmptyOne(const QComboBox &box)
{
    QStringList entries;
    for (int i = 1; i < box.count(); ++i)
        entries.append(box.itemText(i));
    return entries;
}
} // namespace

// The origin directory lists them so; the byte order put "Özdemir, Ali" after "Zimmermann".
TEST_F(GuestAnimalTest, BreederAndOwnerListTheOriginsInGermanOrder)
{
    // The names mix umlauts with plain letters, so byte order and German order put them
    // differently.
    const QStringList names{QStringLiteral("Zimmermann"), QStringLiteral("Özdemir, Ali"), QStringLiteral("Bärbel"),
                            QStringLiteral("Bonnie"), QStringLiteral("Otto"), QStringLiteral("Äffchenzucht")};
    for (const QString &name : names) {
        HERKUNFT_ origin;
        origin.bez = name;
        ObjectDataStore::instance().addresses().addHerkunft(origin, true);
    }

    const NotInDlg entry(nullptr);

    // Only the breeder list has MyBreeding added; the owner list leaves it out.
    const QStringList breeders = inGermanOrder(names + QStringList{MyBreeding});
    EXPECT_EQ(entriesAfterTheEmptyOne(*entry.findChild<QComboBox *>("breeder")), breeders);
    EXPECT_EQ(entriesAfterTheEmptyOne(*entry.findChild<QComboBox *>("owner")), inGermanOrder(names));
    EXPECT_LT(breeders.indexOf(QStringLiteral("Özdemir, Ali")), breeders.indexOf(QStringLiteral("Zimmermann")));
}

TEST_F(GuestAnimalTest, GuestParentsAreStoredByKeyAndLoadBackSelected)
{
    const QString mother = addGuest("Mama", "weiblich", 0);
    const QString father = addGuest("Papa", "männlich", 1);
    NotInDlg entry(nullptr);
    entry.findChild<QLineEdit *>("name")->setText("Kind");
    auto *motherBox = entry.findChild<ParentChoice *>("mother");
    auto *fatherBox = entry.findChild<ParentChoice *>("father");
    // One step moves each choice from foreign animals to guests, as the cycle test shows. Items
    // carry the animal key as data, so findData selects by key.
    motherBox->nextKind();
    fatherBox->nextKind();
    motherBox->box()->setCurrentIndex(motherBox->box()->findData(mother));
    fatherBox->box()->setCurrentIndex(fatherBox->box()->findData(father));
    entry.ok_pressed();
    ASSERT_EQ(entry.result(), QDialog::Accepted);
    const FREMDTIER_ stored = ObjectDataStore::instance().foreign().getNottier(entry.tierId());
    EXPECT_EQ(stored.mother.trimmed(), mother);
    EXPECT_EQ(stored.father.trimmed(), father);

    // A second dialog loads the stored animal, so the kind, key and text it shows come from the
    // store and not from the first dialog's widgets.
    NotInDlg again(nullptr);
    again.loadAnimal(entry.tierId());
    auto *loadedMother = again.findChild<ParentChoice *>("mother");
    EXPECT_EQ(loadedMother->kind(), ParentChoice::Guest);
    EXPECT_EQ(loadedMother->key(), mother);
    EXPECT_TRUE(loadedMother->box()->currentText().startsWith("Mama, "));
    EXPECT_EQ(again.findChild<ParentChoice *>("father")->key(), father);
}

TEST_F(GuestAnimalTest, TheManagerScalesPicturesAndTitlesEachKind)
{
    // shownSize scales the longer side to the limit and keeps the aspect ratio. 640×480 at 300
    // gives 300×225, 480×640 at 500 gives 375×500, and a 200×200 picture is enlarged to 300×300.
    EXPECT_EQ(NotAffairsDlg::shownSize({640, 480}, 300), QSize(300, 225));
    EXPECT_EQ(NotAffairsDlg::shownSize({480, 640}, 500), QSize(375, 500));
    EXPECT_EQ(NotAffairsDlg::shownSize({200, 200}, 300), QSize(300, 300));
    const QString plain = addGuest("Schnuppi", "weiblich", 2);
    QImage(640, 480, QImage::Format_RGB32).save(AppPaths::instance().picturePath("schnuppi pic.png"));
    NOTTIERDATEN_ stay;
    stay.id = plain;
    stay.picture = "schnuppi pic.png";
    ObjectDataStore::instance().foreign().addNottierDaten(stay);
    // The markup in the name checks that the pane escapes it instead of rendering it.
    addGuest("<i>Gast</i>", "männlich", 1);

    NotAffairsDlg manager(nullptr);
    ASSERT_EQ(manager.model()->rowCount(), 2);
    const QString pane = manager.pane()->toHtml();
    // The pane scales the picture to 300, the sheet to 500, and the space in the file name appears
    // as %20 in the image source.
    EXPECT_TRUE(NotAffairsDlg::paneHtml(plain).contains("<b>Meerschweinchen</b>"));
    EXPECT_TRUE(NotAffairsDlg::paneHtml(plain).contains("width=300 height=225"));
    EXPECT_TRUE(NotAffairsDlg::paneHtml(plain).contains("schnuppi%20pic.png\""));
    EXPECT_TRUE(NotAffairsDlg::sheetHtml(plain).contains("width=500 height=375"));
    // Row 1 of the model is the second animal added; its key column gives the key that paneHtml is
    // called with.
    const QString guest = manager.model()->item(1, NotAffairsDlg::Key)->text();
    EXPECT_TRUE(NotAffairsDlg::paneHtml(guest).contains("&lt;i&gt;Gast&lt;/i&gt;"));
    EXPECT_TRUE(NotAffairsDlg::paneHtml(guest).contains("Aufenthalt bis:"));
    EXPECT_FALSE(pane.isEmpty());
}

// The hook records each request and returns an empty path, as if the user cancelled, so no picture
// changes.
TEST_F(GuestAnimalTest, ThePictureIsAskedForWithItsOwnCaptionAndFilterAtTheCurrentPicture)
{
    const QString guest = addGuest("Schnuppi", "weiblich", 1);
    QImage(64, 48, QImage::Format_RGB32).save(AppPaths::instance().picturePath("schnuppi.png"));
    NOTTIERDATEN_ stay;
    stay.id = guest;
    stay.picture = "schnuppi.png";
    ObjectDataStore::instance().foreign().addNottierDaten(stay);
    QList<FileRequest> asked;
    FileDialogs::setHook([&asked](const FileRequest &request) {
        asked.append(request);
        return QString();
    });
    const QString filter = "Bildformate (*.jpg *.bmp *.png *.tiff *.svg *.gif *.mng)";
    {
        NotInDlg fresh(nullptr);
        fresh.photoPathWay();
        NotInDlg loaded(nullptr);
        loaded.loadAnimal(guest);
        loaded.photoPathWay();
    }
    ASSERT_EQ(asked.size(), 2);
    for (const FileRequest &request : asked) {
        EXPECT_EQ(request.caption, "Wählen Sie das zu ladende Bild...");
        EXPECT_EQ(request.filter, filter);
    }
    // A dialog with no picture asks in the working folder; a loaded animal asks at the full path
    // of its current picture.
    EXPECT_EQ(asked[0].directory, "") << "no picture yet: the working folder";
    EXPECT_EQ(asked[1].directory, AppPaths::instance().picturePath("schnuppi.png"));
}

TEST_F(GuestAnimalTest, TheDataSheetGoesThroughThePrintPreviewToPdf)
{
    addGuest("Schnuppi", "weiblich", 0);
    QTemporaryDir out;
    const QString pdf = out.filePath("blatt.pdf");
    FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
    NotAffairsDlg manager(nullptr);
    // The zero-delay timer fires only once doOutput's modal preview is running, so the lambda
    // finds it as the active modal widget. The file hook supplies the PDF path. A failed ASSERT
    // here returns only from the lambda.
    QTimer::singleShot(0, [] {
        auto *preview = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        for (auto *button : preview->findChildren<QPushButton *>())
            if (button->text() == "PDF-Datei erstellen")
                button->click();
    });
    manager.doOutput();
    ASSERT_EQ(pdftools::pageCount(pdf), 1);
    EXPECT_TRUE(pdftools::pageText(pdf, 1).contains("aufgenommen am:"));
    EXPECT_TRUE(pdftools::pageText(pdf, 1).contains("Notfalltier"));
}

// With no rows in the list, each action only reports. The first three give the same text; the care
// contract has a text of its own.
TEST_F(GuestAnimalTest, ActionsWithoutAnEntryReportIt)
{
    NotAffairsDlg manager(nullptr);
    EXPECT_EQ(manager.model()->rowCount(), 0);
    manager.modEntry();
    manager.delEntry();
    manager.doOutput();
    manager.doPflegevertrag();
    EXPECT_EQ(m_boxes, QStringList({"Huch... | Kein Eintrag markiert?", "Huch... | Kein Eintrag markiert?",
                                    "Huch... | Kein Eintrag markiert?",
                                    "Für welches Tier? | Bitte markieren Sie zuerst das Tier, für das ein "
                                    "Pflegevertrag erstellt werden soll!"}));
}

// A price per day typed as a German user types it gives the total of the stay
// at once; the table keeps it with a point, and the manager's pane and data
// sheet show the price and the total.
TEST_F(GuestAnimalTest, AGuestsPriceShowsItsTotalAndIsShownInThePaneAndOnTheSheet)
{
    NotInDlg entry(nullptr);
    entry.findChild<QLineEdit *>("name")->setText("Flocke");
    // Intake on 1 July and end on 4 July make 3 days, so 3 × 12.5 = 37.50. The total updates as
    // the keys are typed.
    entry.findChild<QButtonGroup *>()->button(NotInDlg::Guest)->click();
    entry.findChild<DateEdit *>("intake")->setDateText("01.07.2008");
    entry.findChild<DateEdit *>("until")->setDateText("04.07.2008");
    QTest::keyClicks(entry.findChild<QLineEdit *>("pricePerDay"), "12,5");
    EXPECT_EQ(entry.findChild<QLineEdit *>("total")->text(), "37.50");
    entry.ok_pressed();
    ASSERT_EQ(entry.result(), QDialog::Accepted) << m_boxes.join(", ").toStdString();
    // The price is stored with a decimal point, though it was typed with a comma.
    EXPECT_EQ(rowsOf("notdates.dbf", {"KOHLE"}), QStringList{"12.5"});

    const QString rows = "<tr><td><b>Preis/Tag:</b></td><td>12.50 Euro</td></tr><tr><td><b>Gesamtbetrag:</b></td>"
                         "<td>37.50 Euro</td></tr>";
    EXPECT_TRUE(NotAffairsDlg::paneHtml(entry.tierId()).contains(rows)) << NotAffairsDlg::paneHtml(entry.tierId()).toStdString();
    EXPECT_TRUE(NotAffairsDlg::sheetHtml(entry.tierId()).contains(rows));

    // An emergency animal shows a single price line labelled "Preis:" and no total.
    const QString emergency = addGuest("Notfall", "weiblich", NotInDlg::Emergency);
    NOTTIERDATEN_ stay;
    stay.id = emergency;
    stay.pricePerDay = "40";
    ObjectDataStore::instance().foreign().addNottierDaten(stay);
    EXPECT_TRUE(NotAffairsDlg::paneHtml(emergency).contains("<tr><td><b>Preis:</b></td><td>40.00 Euro</td></tr>"));
    EXPECT_FALSE(NotAffairsDlg::paneHtml(emergency).contains("Gesamtbetrag:"));
}

// The total follows the dates as the fields show them: a date typed so that it
// cannot be read empties it, where the total went on counting from the field's
// last date; a readable one brings it back.
TEST_F(GuestAnimalTest, ADateThatCannotBeReadEmptiesTheTotal)
{
    NotInDlg entry(nullptr);
    entry.findChild<QButtonGroup *>()->button(NotInDlg::Guest)->click();
    auto *intake = entry.findChild<DateEdit *>("intake");
    auto *until = entry.findChild<DateEdit *>("until");
    const auto *total = entry.findChild<QLineEdit *>("total");
    // Intake on 1 July and end on 4 July make 3 days, so 3 × 5 = 15.00 is the baseline each
    // unreadable date must clear.
    typeDate(*intake, "01.07.2008");
    typeDate(*until, "04.07.2008");
    QTest::keyClicks(entry.findChild<QLineEdit *>("pricePerDay"), "5");
    ASSERT_EQ(total->text(), "15.00");

    for (DateEdit *field : {intake, until}) {
        // None of these can be read: digits without points, 31 February, a day and month typed
        // without a leading zero, and a date with no year.
        for (const QString unreadable : {"31022026", "31.02.2008", "3.7.2008", "02.07."}) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + unreadable.toStdString());
            typeDate(*field, unreadable);
            EXPECT_EQ(total->text(), "");
        }
        // Typing the first date back in restores the total before the other field is tried.
        typeDate(*field, field == intake ? "01.07.2008" : "04.07.2008");
        EXPECT_EQ(total->text(), "15.00");
    }
}

// The prices take only amounts their column holds, never negative; the phone
// number no more than its column.
TEST_F(GuestAnimalTest, TheStayFieldsTakeOnlyWhatTheirColumnsHold)
{
    NotInDlg entry(nullptr);
    struct Case
    {
        int kind;
        const char *field;
        QString keys;
        QString shown;
    };
    // A minus sign is dropped and at most ten digits are kept. Prices keep two decimals, and the
    // phone field stops at 30 characters.
    const QList<Case> cases{
        {NotInDlg::Guest, "pricePerDay", "-12345678901", "1234567890"},
        {NotInDlg::Guest, "pricePerDay", "2,555", "2,55"},
        {NotInDlg::Guest, "phone", QString(35, QLatin1Char('0')), QString(30, QLatin1Char('0'))},
        {NotInDlg::Emergency, "price", "99,999", "99,99"},
    };
    for (const Case &c : cases) {
        // The same dialog serves every case, so the kind is picked first and the field is cleared
        // before typing.
        entry.findChild<QButtonGroup *>()->button(c.kind)->click();
        auto *field = entry.findChild<QLineEdit *>(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        field->clear();
        QTest::keyClicks(field, c.keys);
        EXPECT_EQ(field->text(), c.shown) << c.field;
    }
}

// The sex box offers "weiblich", "männlich" and "Kastrat"; a stored word it
// does not offer, and an owner its list leaves out (the own breeding), show as
// stored, and an untouched OK keeps them.
TEST_F(GuestAnimalTest, ASexWordAndOwnerTheBoxesDoNotOfferShowAsStored)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    FREMDTIER_ animal;
    animal.name = "Flocke";
    animal.sex = "unbekannt";
    animal.art = NotInDlg::Neither;
    // The owner is set to MyBreeding, which the owner list leaves out, and the sex to a word the
    // box does not offer.
    animal.code = store.addresses().getHerkunftIdByName(MyBreeding).trimmed();
    const QString key = store.foreign().addNottier(animal).trimmed();
    NotInDlg dialog(nullptr);
    dialog.loadAnimal(key);
    EXPECT_EQ(dialog.findChild<QComboBox *>("sex")->currentText(), "unbekannt");
    EXPECT_EQ(dialog.findChild<QComboBox *>("owner")->currentText(), MyBreeding);
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store.foreign().getNottier(key).sex, "unbekannt");
    EXPECT_EQ(store.foreign().getNottier(key).code, animal.code);
}
