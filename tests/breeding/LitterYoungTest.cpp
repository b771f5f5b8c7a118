/*
 * Drives the litter dialog, LitterDlg, with its young page and form, on the fixture's litters of
 * Bella: m_early with young 1 and 2, and m_late with eleven young, of which young 3 is in stock.
 * Tests open an entry with newBaby or modClicked, fill form fields, apply with setBaby and save
 * with ok_pressed. They then check the page's model, the dialog's result and the table rows that
 * dbfRows reads back with their fields joined by "|". Message boxes are recorded in m_shown and
 * answered by button index from m_answers. Nested dialogs are handled by whenShown callbacks that
 * press or reject them.
 */
#include "LitterFixture.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "ADRESSE_.h"
#include "BemseFrame.h"
#include "BemseWidget.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DateEdit.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "Litter.h"
#include "LitterDlg.h"
#include "LitterYoungForm.h"
#include "LitterYoungPage.h"
#include "OldieInDlg.h"
#include "STAMMEXTRA_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "GeneticSolutionDlg.h"
#include "RedirectGeneticCheck.h"
#include "StatusWindows.h"
#include "StoreWrites.h"
#include "TableWidget.h"
#include "WURF_.h"
#include "WhenShown.h"
#include "ZUCHTPAAR_.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <utility>

namespace {
class LitterYoungTest : public BellaLitterTest
{
protected:
    // Closed after each test, because the buyer test installs an editor into it and another test
    // expects none to be installed.
    void TearDown() override
    {
        StatusWindows::newBuyer.close();
        BellaLitterTest::TearDown();
    }

    // Opens a new entry, fills name, sex item and birth weight and applies it count times.
    static bool enter(LitterDlg &dialog, const QString &name, int sexItem, int grams = 0, int count = 1)
    {
        // sexItem is the index in the sex box, where 0 is "weiblich". setBaby applies count copies
        // and reports whether the entry was accepted.
        dialog.youngPage()->newBaby();
        dialog.youngPage()->form()->nameField()->setText(name);
        dialog.youngPage()->form()->sexField()->setCurrentIndex(sexItem);
        dialog.youngPage()->form()->weightField()->setValue(grams);
        return dialog.youngPage()->setBaby(count);
    }
    static QStringList column(const LitterDlg &dialog, int column)
    {
        QStringList list;
        // Every row must have an item in that column; the page's model is read in row order.
        for (int row = 0; row < dialog.youngPage()->model()->rowCount(); ++row)
            list.append(dialog.youngPage()->model()->item(row, column)->text());
        return list;
    }
    static int rowOf(const LitterDlg &dialog, const QString &number)
    {
        // -1 when no row has that number.
        return static_cast<int>(column(dialog, LitterYoungPage::NumberColumn).indexOf(number));
    }
    // A Rex in red with the Dutch marking, its gene codes and the eye colour.
    static void addColourRow(const QString &young, const QString &eyes)
    {
        // The eye colour goes into zcode, the field read back as ZCODE.
        COLOR_ colour;
        colour.rasse = "Rex";
        colour.farbe = "rot";
        colour.zeichnung = "Holländer";
        colour.fcode = "ee";
        colour.rcode = "Rx";
        colour.zcode = eyes;
        store().litters().addJungtierColor(young, colour);
    }
    // The rows whose first field is the key.
    QStringList rowsOfKey(const QString &table, const QStringList &fields, const QString &key) const
    {
        // The key is escaped and must be followed by "|" or the end of the line, so key "1"
        // matches "1|..." but neither "10|..." nor "1j2|...".
        return dbfRows(table, fields).filter(QRegularExpression("^" + QRegularExpression::escape(key) + "(\\||$)"));
    }
};
} // namespace

TEST_F(LitterYoungTest, OneYoungThenFiveAtOnceAreNumberedInSequenceAndRaiseTheSize)
{
    LitterDlg dialog(nullptr, QString());
    // Before an entry is open, the new-young button is live and the form is not.
    EXPECT_TRUE(dialog.youngPage()->newYoungButton()->isEnabled());
    EXPECT_FALSE(dialog.youngPage()->form()->isEnabled()) << "idle until a young is opened";
    ASSERT_TRUE(enter(dialog, "Anton", 1));

    // Copies are offered only while a new entry is open, and the list stays locked until the entry
    // is applied.
    dialog.youngPage()->newBaby();
    EXPECT_TRUE(dialog.youngPage()->multipleButton()->isEnabled());
    EXPECT_FALSE(dialog.youngPage()->fullList()->isEnabled());
    dialog.youngPage()->form()->nameField()->setText("Berta");
    dialog.youngPage()->form()->sexField()->setCurrentIndex(0);
    QAction *five = nullptr;
    // The menu entry is chosen by its data, the number of copies, not by its text.
    for (QAction *action : dialog.youngPage()->multipleButton()->menu()->actions()) {
        if (action->data().toInt() == 5)
            five = action;
    }
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text(), "5x");
    five->trigger();

    EXPECT_EQ(column(dialog, LitterYoungPage::NumberColumn), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(column(dialog, LitterYoungPage::NameColumn), (QStringList{"Anton", "Berta", "Berta", "Berta", "Berta", "Berta"}));
    EXPECT_EQ(column(dialog, LitterYoungPage::SexColumn).mid(1), QStringList(5, "weiblich"));
    // Six young raise the litter size to 6, and each one gets a weighing row and a remark frame.
    EXPECT_EQ(dialog.sizeField()->value(), 6);
    EXPECT_EQ(dialog.youngPage()->addedNumbers(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(dialog.weighing()->table()->rowCount(), 6);
    EXPECT_EQ(dialog.remarks()->frames().size(), 6);
    EXPECT_TRUE(dialog.youngPage()->fullList()->isEnabled());
    // After the copies no entry is open, so apply is off and the list is free again.
    EXPECT_FALSE(dialog.youngPage()->applyButton()->isEnabled());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.youngListChanged());
}

TEST_F(LitterYoungTest, APriceTheHandOverTablesCannotHoldIsRefusedAndADecimalCommaAccepted)
{
    LitterDlg dialog(nullptr, QString());
    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->nameField()->setText("Anton");
    dialog.youngPage()->form()->priceField()->setText("123456789"); // as a wider field once let it through
    // Refused, the entry is not added to the model and the form keeps its text.
    EXPECT_FALSE(dialog.youngPage()->setBaby(1));
    ASSERT_EQ(titles(), QStringList{"Betrag..."});
    EXPECT_TRUE(m_shown[0].text.startsWith("Der Betrag des Abgabepreises ist inkorrekt!"));
    EXPECT_EQ(dialog.youngPage()->model()->rowCount(), 0);
    EXPECT_TRUE(dialog.youngPage()->applyButton()->isEnabled()) << "the entry stays open";
    EXPECT_EQ(dialog.youngPage()->form()->nameField()->text(), "Anton");

    dialog.youngPage()->form()->priceField()->clear();
    // Typed key by key, the field takes at most two decimals, so the last 5 is dropped.
    QTest::keyClicks(dialog.youngPage()->form()->priceField(), "12,505");
    EXPECT_EQ(dialog.youngPage()->form()->priceField()->text(), "12,50");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    // The applied price is kept with a point and without the trailing zero.
    EXPECT_EQ(dialog.youngPage()->pendingExtras("1").price, "12.5");
}

// A studbook number at the column's width, a price wider than typing allows, a
// sex the box does not list, a weight with decimals and one beyond the box.
TEST_F(LitterYoungTest, AStoredYoungShowsWhatItsFieldsCannotTakeAsStored)
{
    JUNGTIER_ first = store().litters().getJungtier(m_early + "j1");
    // "weibl." is not among the sex box's items, and ex3 holds a price with three decimals.
    first.sex = "weibl.";
    first.colorAdd = QString(60, QLatin1Char('Z'));
    first.ex1 = "01.09.2024";
    first.ex3 = "12345,678";
    store().litters().modJungtier(m_early + "j1", first);
    JUNGTIER_ second = store().litters().getJungtier(m_early + "j2");
    second.ex1 = "01.09.2024";
    store().litters().modJungtier(m_early + "j2", second);
    // Both weighings carry ex1's date and are keyed by young and date; young 1 weighs 12.5 g and
    // young 2 weighs 350 g.
    for (const auto &[young, grams] : {std::pair{"j1", "12.5"}, std::pair{"j2", "350"}}) {
        JUNGWAAGE_ weight;
        weight.tid = m_early + young;
        weight.id = JUNGWAAGE_::keyOf(weight.tid, "01.09.2024");
        weight.wid = m_early;
        weight.dateText = "01.09.2024";
        weight.gramm = grams;
        store().husbandry().addJungWaage(weight);
    }

    LitterDlg dialog(nullptr, m_early);
    LitterYoungForm *form = dialog.youngPage()->form();
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "1"), 0));
    // The unlisted sex is shown as stored, and the castration field is hidden for it.
    EXPECT_EQ(form->sexField()->currentText(), "weibl.");
    EXPECT_FALSE(form->castrationField()->isVisibleTo(form));
    EXPECT_EQ(form->studbookField()->text(), first.colorAdd);
    EXPECT_EQ(form->priceField()->text(), "12345,678");
    // A weight with decimals cannot go into the box, so it is shown as text and the field is
    // read-only.
    EXPECT_TRUE(form->weightField()->isReadOnly()) << "edited on the weighing page";
    EXPECT_EQ(form->weightField()->text(), "12.5 g");
    dialog.youngPage()->cancelBaby();

    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "2"), 0));
    // Opening the next young drops the added sex item, which leaves the four listed ones.
    EXPECT_EQ(form->sexField()->count(), 4) << "the unlisted sex is gone again";
    EXPECT_EQ(form->sexField()->currentText(), "männlich");
    EXPECT_FALSE(form->weightField()->isReadOnly());
    EXPECT_EQ(form->weightField()->value(), 350);
}

TEST_F(LitterYoungTest, StillbirthTakesTheLitterDateAsDateOfDeath)
{
    LitterDlg dialog(nullptr, QString());
    dialog.dateField()->setDateText("05.06.2025");
    dialog.youngPage()->newBaby();
    // Ticking stillborn copies the litter date into the death field and locks the cause.
    dialog.youngPage()->form()->stillbornBox()->click();
    EXPECT_EQ(dialog.youngPage()->form()->causeField()->text(), "Totgeburt");
    EXPECT_EQ(dialog.youngPage()->form()->deathField()->dateText(), "05.06.2025");
    EXPECT_FALSE(dialog.youngPage()->form()->causeField()->isEnabled());
    // The other death box unticks stillborn and empties both fields that stillborn filled.
    dialog.youngPage()->form()->laterDeadBox()->click();
    EXPECT_FALSE(dialog.youngPage()->form()->stillbornBox()->isChecked());
    EXPECT_EQ(dialog.youngPage()->form()->causeField()->text(), "");
    EXPECT_EQ(dialog.youngPage()->form()->deathField()->dateText(), "");
    dialog.youngPage()->form()->stillbornBox()->click();
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    // Once applied, the death date lands in the loss column and the cause in the cause column.
    EXPECT_EQ(dialog.youngPage()->model()->item(0, LitterYoungPage::LossColumn)->text(), "05.06.2025");
    EXPECT_EQ(dialog.youngPage()->model()->item(0, LitterYoungPage::CauseColumn)->text(), "Totgeburt");

    // Without a litter date there is nothing to copy.
    dialog.dateField()->clearDate();
    dialog.youngPage()->newBaby();
    dialog.youngPage()->form()->stillbornBox()->click();
    // The tick is taken back, and a "Totgeburt..." message explains why.
    EXPECT_FALSE(dialog.youngPage()->form()->stillbornBox()->isChecked());
    EXPECT_EQ(titles().last(), "Totgeburt...");
}

TEST_F(LitterYoungTest, AYoungTakenIntoStockOpensReadOnlyAndCannotBeDeleted)
{
    LitterDlg dialog(nullptr, m_late);
    const int row = rowOf(dialog, "3");
    ASSERT_GE(row, 0);
    // Young 3 of the later litter is in stock. Opening it warns first, then shows the young
    // disabled on the young tab with only cancel live.
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(row, 0));
    ASSERT_EQ(titles(), QStringList{"Stammtier..."});
    // Either wording of the warning passes, with or without the line break.
    EXPECT_TRUE(m_shown[0].text.contains("nicht \nbearbeitet") || m_shown[0].text.contains("bearbeitet werden"));
    EXPECT_EQ(dialog.youngPage()->form()->nameField()->text(), "Junges 3") << "shown all the same";
    EXPECT_FALSE(dialog.youngPage()->form()->isEnabled());
    EXPECT_FALSE(dialog.youngPage()->applyButton()->isEnabled());
    EXPECT_TRUE(dialog.youngPage()->cancelYoungButton()->isEnabled());
    EXPECT_EQ(dialog.tabs()->currentIndex(), LitterDlg::YoungTab);
    dialog.youngPage()->cancelBaby();
    EXPECT_TRUE(dialog.youngPage()->fullList()->isEnabled());

    dialog.youngPage()->fullList()->setCurrentIndex(dialog.youngPage()->model()->index(row, 0));
    // Deleting is refused with a message, so the eleven rows stay and no number is marked as
    // touched.
    dialog.youngPage()->delBaby();
    EXPECT_EQ(titles().last(), "Stammtier...");
    EXPECT_TRUE(m_shown.last().text.contains("gelöscht"));
    EXPECT_EQ(dialog.youngPage()->model()->rowCount(), 11);
    EXPECT_TRUE(dialog.youngPage()->touchedNumbers().isEmpty());
}

TEST_F(LitterYoungTest, ANewLitterWithThreeYoungWritesTheirRowsWeightsAndAdvancesTheRule)
{
    ProgramSettings::instance().writeString(SettingId::GeneaOver, "<123:4#1>-<ABC:C#0>");
    LitterDlg dialog(nullptr, QString());
    dialog.partnerList()->setCurrentText("Bruno");
    // Choosing the partner shows the rule's proposal for the first young.
    EXPECT_EQ(dialog.youngPage()->form()->previewLabel()->text(), "4-C");
    const QStringList names{"Anton", "Berta", "Cäsar"};
    for (int n = 0; n < 3; ++n) {
        dialog.youngPage()->newBaby();
        dialog.youngPage()->form()->nameField()->setText(names[n]);
        dialog.youngPage()->form()->sexField()->setCurrentIndex(n % 2);
        dialog.youngPage()->form()->weightField()->setValue(80 + n);
        // calcOhrmarke fills the studbook field from the rule for each young before it is applied.
        dialog.youngPage()->calcOhrmarke();
        ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    }
    // The first part stays at 4 while the letter steps from C to E across the three young.
    EXPECT_EQ(column(dialog, LitterYoungPage::StudbookColumn), (QStringList{"4-C", "4-D", "4-E"}));
    EXPECT_EQ(dialog.weighing()->birthWeight("2"), "81") << "the editor's weight stands in the birth column";
    m_shown.clear();
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << titles().join(", ").toStdString();
    const QString id = dialog.litterId();

    EXPECT_EQ(rowsOfKey("litter.dbf", {"ID"}, id).size(), 1);
    EXPECT_EQ(rowsOfKey("litanim.dbf", {"WID"}, id).size(), 3);
    // GEB holds the litter date in year-month-day form, while juwa.dbf below keeps the same date
    // as day.month.year.
    const QStringList young = dbfRows("litanim.dbf", {"TID", "WID", "NAME", "COLOR_ADD", "GEB"}).filter("|" + id + "|");
    EXPECT_EQ(young, (QStringList{id + "j1|" + id + "|Anton|4-C|2025-06-10", id + "j2|" + id + "|Berta|4-D|2025-06-10",
                                  id + "j3|" + id + "|Cäsar|4-E|2025-06-10"}));
    // Each young gets a colour row even though no colour was entered.
    EXPECT_EQ(dbfRows("litcolbas.dbf", {"ID"}).filter(QRegularExpression("^" + id + "j[123]$")).size(), 3);
    // There is one weighing row for the litter, keyed by its id, and one gram row for each young
    // with the weights typed, 80 to 82.
    EXPECT_EQ(rowsOfKey("juwa.dbf", {"ID", "DATES"}, id), QStringList{id + "|10.06.2025"});
    const QStringList weights = dbfRows("juwati.dbf", {"TID", "GRAMM"}).filter(QRegularExpression("^" + id + "j"));
    EXPECT_EQ(weights, (QStringList{id + "j1|80", id + "j2|81", id + "j3|82"}));
    // After the save the rule reads 5 in its first part and G in its second.
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), "<123:5#1>-<ABC:G#0>");
}

TEST_F(LitterYoungTest, AFreePartnerNameIsEnteredAsAForeignAnimalAndTheLitterOffersItsMatingEntry)
{
    QString offered;
    // The foreign-animal dialog is accepted with the name it offers, which must be the typed
    // partner text.
    whenShown<OldieInDlg>([&](OldieInDlg *entry) {
        offered = entry->findChild<QLineEdit *>("name")->text();
        entry->ok_pressed();
    });
    LitterDlg dialog(nullptr, QString());
    dialog.partnerList()->setCurrentText("Fremder Bock");
    dialog.dateField()->setDateText("01.06.2025");
    ASSERT_TRUE(enter(dialog, "Anton", 1));
    m_shown.clear();
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(m_shown.isEmpty());
    // The free text names no stock animal, so the save asks with "Männchen..." before entering it.
    EXPECT_EQ(m_shown[0].title, "Männchen...");
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"&Weiter", "&Abbrechen"}));
    EXPECT_EQ(offered, "Fremder Bock");
    const QString id = dialog.litterId();
    const QStringList litter = rowsOfKey("litter.dbf", {"ID", "MID", "PID"}, id);
    ASSERT_EQ(litter.size(), 1);
    // The father's id is the last field; the animal entered here gets an id starting with "u".
    const QString father = litter[0].section('|', 2);
    EXPECT_TRUE(father.startsWith("u")) << father.toStdString();
    EXPECT_EQ(litter[0].section('|', 1, 1), m_bella);
    EXPECT_EQ(rowsOfKey("genealani.dbf", {"ID", "NAME", "SEX"}, father), QStringList{father + "|Fremder Bock|männlich"});

    // One entry of the pair 65 days before is offered for linking.
    const QString entryId = addEntry(father, m_bella, "28.03.2025", QString());
    Litter tree;
    tree.loadWuerfe(m_bella);
    m_shown.clear();
    // Answer 0 links the offered entry, whose litter field, compared trimmed, then holds the new
    // id.
    m_answers = {0};
    tree.showNewLitter(id);
    ASSERT_EQ(titles(), QStringList{"Zuchteintrag"});
    EXPECT_TRUE(m_shown[0].text.contains("28.03.2025"));
    EXPECT_EQ(store().breeding().getZuchtpaar(entryId).wurf.trimmed(), id);
}

TEST_F(LitterYoungTest, WithoutAMatingEntryTheNewLitterOffersToCreateOne)
{
    whenShown<OldieInDlg>([](OldieInDlg *entry) { entry->ok_pressed(); });
    LitterDlg dialog(nullptr, QString());
    dialog.partnerList()->setCurrentText("Fremder Bock");
    // Saved with no young at all. The pair has no breeding entry, so showing the litter offers to
    // create one.
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    Litter tree;
    tree.loadWuerfe(m_bella);
    m_shown.clear();
    tree.showNewLitter(dialog.litterId());
    ASSERT_FALSE(m_shown.isEmpty());
    EXPECT_EQ(m_shown[0].title, "Kein Zuchteintrag");
    EXPECT_EQ(m_shown[0].buttons.first(), "&Automatisch anlegen");
}

// The partner question and the entry of the foreign-bred animal come before
// the save writes anything, for a new litter and an edited one; the animal is
// written with the litter, as its father.
TEST_F(LitterYoungTest, ThePartnerIsAskedForBeforeTheSaveWrites)
{
    for (const auto &[litter, name] : {std::pair{QString(), QString("Gastbock")}, std::pair{m_early, QString("Leihbock")}}) {
        SCOPED_TRACE(name.toStdString());
        LitterDlg dialog(nullptr, litter);
        // Ctrl+A selects the partner text so the typed name replaces it.
        QTest::keyClick(dialog.partnerList(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.partnerList(), name);
        QTest::keyClicks(dialog.designationField(), "B-Wurf"); // an edited litter saves its changed base data
        ASSERT_EQ(dialog.partnerList()->currentText(), name);
        // StoreWrites counts the writes from here on, and both hooks note the count at the moment
        // they run.
        StoreWrites writes;
        QStringList whenAsked;
        // The hook appends to m_shown itself so that titles() still sees the question.
        MessageBoxes::setHook([&](const MessageRequest &request) {
            m_shown.append(request);
            whenAsked.append(writes.now());
            return 0; // "&Weiter"
        });
        whenShown<OldieInDlg>([&](OldieInDlg *entry) {
            whenAsked.append(writes.now());
            entry->ok_pressed();
        });
        m_shown.clear();
        dialog.ok_pressed();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(titles(), QStringList{"Männchen..."});
        // Both the question and the entry dialog come while nothing has been written; the writes
        // follow them.
        EXPECT_EQ(whenAsked, (QStringList{"0 writes", "0 writes"})) << "the question, then the entry dialog";
        EXPECT_GT(writes.count, 0);
        // The litter's father, read back simplified, is the new foreign animal with the typed
        // name.
        const QString father = store().litters().getWurf(dialog.litterId()).father.simplified();
        EXPECT_EQ(rowsOfKey("genealani.dbf", {"ID", "NAME", "SEX"}, father), QStringList{father + "|" + name + "|männlich"});
    }
}

TEST_F(LitterYoungTest, AbandoningTheForeignEntryWritesNothing)
{
    const int foreign = dbfRows("genealani.dbf", {"ID"}).size();
    int opened = 0;
    whenShown<OldieInDlg>([&](OldieInDlg *entry) {
        ++opened;
        entry->reject(); // cancelled: the question comes again
    });
    m_answers = {0, 1, 1}; // "&Weiter", then "&Abbrechen", then "&Nein" to "Beenden?"
    LitterDlg dialog(nullptr, QString());
    dialog.partnerList()->setCurrentText("Niemand");
    dialog.ok_pressed();
    // The three titles follow the three answers, and the foreign dialog opens only once.
    EXPECT_EQ(titles(), (QStringList{"Männchen...", "Männchen...", "Problem..."}));
    EXPECT_EQ(opened, 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The fixture's three litters and the foreign animals stay as they were.
    EXPECT_EQ(dbfRows("litter.dbf", {"ID"}).size(), 3);
    EXPECT_EQ(dbfRows("genealani.dbf", {"ID"}).size(), foreign);
}

TEST_F(LitterYoungTest, DeletingTheHighestYoungAndAddingOneGivesANewKeyAndLeavesNoRowsBehind)
{
    const QString litter = m_early; // young 1 and 2
    {
        // Young 2 gets a defects remark and a remark row here, a castration value and an extras row below.
        LitterDlg dialog(nullptr, litter);
        dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "2"), 0));
        dialog.youngPage()->form()->defectsField()->setPlainText("Knick im Ohr");
        ASSERT_TRUE(dialog.youngPage()->setBaby(1));
        dialog.remarks()->frames()[1]->remarkField()->setPlainText("frisst gut");
        dialog.ok_pressed();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    const QString second = litter + "j2";
    // The info text and the extras row for young 2 are written directly to the store.
    store().info().setInfo(second, "01.05.2025§§");
    STAMMEXTRA_ extra;
    extra.id = second;
    extra.skin = "SkSk BdBd";
    store().stock().addStammExtra(extra);
    // Before the deletion, young 2 has rows in each of the tables checked afterwards.
    ASSERT_EQ(rowsOfKey("bem2.dbf", {"ID"}, second + "E").size(), 1);
    ASSERT_EQ(dbfRows("littername.dbf", {"ID"}).filter(QRegularExpression("^" + second + "$")).size(), 1);
    ASSERT_EQ(dbfRows("staaddbas.dbf", {"ID"}).filter(QRegularExpression("^" + second + "$")).size(), 1);

    LitterDlg dialog(nullptr, litter);
    m_shown.clear();
    dialog.youngPage()->fullList()->setCurrentIndex(dialog.youngPage()->model()->index(rowOf(dialog, "2"), 0));
    // Deleting asks "Löschen" and lowers the litter size from 2 to 1.
    dialog.youngPage()->delBaby();
    ASSERT_EQ(titles(), QStringList{"Löschen"});
    EXPECT_EQ(dialog.sizeField()->value(), 1);
    // The new young, female with 90 g, takes number 3 although 2 is free.
    ASSERT_TRUE(enter(dialog, "Neu", 0, 90));
    EXPECT_EQ(column(dialog, LitterYoungPage::NumberColumn), (QStringList{"1", "3"})) << "the deleted key is not reused";
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "NAME"}).filter(QRegularExpression("^" + litter + "j")),
              (QStringList{litter + "j1|Junges 1", litter + "j3|Neu"}));
    // Every row keyed by the deleted young's id is gone from these tables, from the remark table
    // and from the info store.
    for (const char *table : {"litcolbas.dbf", "staaddbas.dbf", "littername.dbf"})
        EXPECT_TRUE(dbfRows(table, {"ID"}).filter(QRegularExpression("^" + second + "$")).isEmpty()) << table;
    EXPECT_TRUE(rowsOfKey("bem2.dbf", {"ID"}, second + "E").isEmpty());
    EXPECT_TRUE(store().info().getInfo(second).isNull());
    // The new young has its colour row and its 90 g weighing.
    EXPECT_EQ(dbfRows("litcolbas.dbf", {"ID"}).filter(QRegularExpression("^" + litter + "j3$")).size(), 1);
    EXPECT_EQ(dbfRows("juwati.dbf", {"TID", "GRAMM"}).filter(QRegularExpression("^" + litter + "j3\\|")),
              QStringList{litter + "j3|90"});
}

TEST_F(LitterYoungTest, EditingWithAnUnknownPartnerTextKeepsTheStoredParentAndAnEmptiedOneRemovesIt)
{
    LitterDlg dialog(nullptr, m_early);
    dialog.partnerList()->setCurrentText("Niemand");
    dialog.designationField()->setText("B-Wurf");
    m_answers = {1}; // "&Abbrechen": the partner is not entered as a foreign-bred animal
    dialog.ok_pressed();
    EXPECT_EQ(titles(), QStringList{"Männchen..."});
    // Refused, the dialog stays open and the stored parents are unchanged.
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    EXPECT_EQ(rowsOfKey("litter.dbf", {"ID", "MID", "PID"}, m_early),
              QStringList{m_early + "|" + m_bella + "|" + m_bruno});

    // With the partner text emptied the litter loses its partner, after "Kein Zuchtpartner!".
    dialog.partnerList()->setCurrentText("");
    // The same dialog is saved again after the refusal.
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(titles(), (QStringList{"Männchen...", "Kein Zuchtpartner!"}));
    EXPECT_EQ(rowsOfKey("litter.dbf", {"ID", "MID", "PID"}, m_early), QStringList{m_early + "|" + m_bella + "|"});
    // The changed designation is saved along with the emptied partner.
    EXPECT_TRUE(dbfRows("littername.dbf", {"BEZ"}).contains("B-Wurf"));
}

TEST_F(LitterYoungTest, AChangedYoungIsSavedWithItsLastChangeAndTheUsedRuleIsKept)
{
    // A rule with a fixed prefix and one counter, set to 7.
    ProgramSettings::instance().writeString(SettingId::GeneaOver, "ZB<123:7#0>");
    LitterDlg dialog(nullptr, m_early);
    const int row = rowOf(dialog, "1");
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(row, 0));
    EXPECT_TRUE(dialog.youngPage()->applyButton()->isEnabled());
    EXPECT_FALSE(dialog.youngPage()->multipleButton()->isEnabled()) << "no copies of an existing young";
    dialog.youngPage()->form()->nameField()->setText("Erste");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    // Reopening shows the first applied change.
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(row, 0));
    EXPECT_EQ(dialog.youngPage()->form()->nameField()->text(), "Erste");
    dialog.youngPage()->form()->nameField()->setText("Zweite");
    // The buyer exists only as a new item in the box, not yet as an address.
    dialog.youngPage()->form()->buyerList()->addItem("Neuer Käufer");
    dialog.youngPage()->form()->buyerList()->setCurrentText("Neuer Käufer");
    dialog.youngPage()->calcOhrmarke();
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    // Applied twice, young 1 still appears only once among the touched numbers.
    EXPECT_EQ(dialog.youngPage()->touchedNumbers(), QStringList{"1"});
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    const JUNGTIER_ young = store().litters().getJungtier(m_early + "j1");
    EXPECT_EQ(young.name, "Zweite");
    // calcOhrmarke built the studbook from the rule: "ZB" followed by 7.
    EXPECT_EQ(young.colorAdd, "ZB7");
    EXPECT_EQ(young.abnehmer, "Neuer Käufer");
    // Saving created the address for the new buyer.
    EXPECT_FALSE(store().addresses().getAbnehmerIdByName("Neuer Käufer").isEmpty()) << "the buyer was made";
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), "ZB<123:8#0>")
        << "a number once proposed is not proposed again";
}

TEST_F(LitterYoungTest, AYoungWhoseGenesCannotComeFromItsParentsRunsTheConflictDialogAndARefusalKeepsTheEntryOpen)
{
    // Aa x aa cannot give AA; a colour row keeps its gene codes only with a breed.
    const QString breed = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
    const auto setCodes = [&](const QString &id, const QString &fcode) {
        COLOR_ colour = store().stock().getStammColorPlain(id);
        colour.rasse = "Glatthaar";
        colour.farbe = "Agouti";
        colour.fcode = fcode;
        colour.rcode = breed;
        store().stock().modStammColorPlain(id, colour);
    };
    // Bella is Aa, Bruno aa and the young AA, so the young's A pair cannot come from these
    // parents.
    setCodes(m_bella, "Aa BB CC EE PP rnrn SS");
    setCodes(m_bruno, "aa BB CC EE PP rnrn SS");
    COLOR_ young;
    young.rasse = "Glatthaar";
    young.farbe = "Agouti";
    young.fcode = "AA BB CC EE PP rnrn SS";
    young.rcode = breed;
    store().litters().modJungtierColor(m_early + "j1", young);

    LitterDlg dialog(nullptr, m_early);
    // Gene checking is ticked, so applying the young runs the conflict check.
    ASSERT_TRUE(dialog.youngPage()->checkGenesBox()->isEnabled());
    dialog.youngPage()->checkGenesBox()->setChecked(true);
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "1"), 0));
    int conflicts = 0;
    whenShown<RedirectGeneticCheck>([&](RedirectGeneticCheck *check) {
        ++conflicts;
        check->reject();
    });
    // Rejecting the check dialog refuses the apply.
    EXPECT_FALSE(dialog.youngPage()->setBaby(1)) << "a conflict left unresolved keeps the entry open";
    EXPECT_EQ(conflicts, 1);
    EXPECT_TRUE(dialog.youngPage()->applyButton()->isEnabled());
    EXPECT_TRUE(m_shown.isEmpty()) << "a stock partner and a breed code: no question";

    // The young takes the proposal computed for it.
    whenShown<RedirectGeneticCheck>([&](RedirectGeneticCheck *check) {
        ++conflicts;
        // The solver opens from the conflict button; it computes the proposals for the young and
        // takes the first one.
        whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
            solver->findChild<QAbstractButton *>("youngCompute")->click();
            solver->findChild<QAbstractButton *>("youngProposal0")->click();
        });
        check->findChild<QAbstractButton *>("colourConflict0")->click();
        check->okPressed();
        if (check->isVisible())
            check->reject(); // refused: the expectations below fail instead of waiting
    });
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    // A count of 2 rather than 3 means the second check ran only the handler registered here.
    EXPECT_EQ(conflicts, 2);
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << titles().join(", ").toStdString();
    // The proposal stored Aa in place of AA.
    EXPECT_EQ(rowsOfKey("litcolbas.dbf", {"ID", "FCODE"}, m_early + "j1"),
              QStringList{m_early + "j1|Aa BB CC EE PP rnrn SS"});

    // Unticked, the same conflict is taken as it stands.
    store().litters().modJungtierColor(m_early + "j1", young);
    LitterDlg unchecked(nullptr, m_early);
    unchecked.youngPage()->checkGenesBox()->setChecked(false);
    unchecked.youngPage()->modClicked(unchecked.youngPage()->model()->index(rowOf(unchecked, "1"), 0));
    ASSERT_TRUE(unchecked.youngPage()->setBaby(1));
    unchecked.ok_pressed();
    ASSERT_EQ(unchecked.result(), QDialog::Accepted) << titles().join(", ").toStdString();
    // Unchecked, AA is stored although it conflicts with the parents.
    EXPECT_EQ(rowsOfKey("litcolbas.dbf", {"ID", "FCODE"}, m_early + "j1"),
              QStringList{m_early + "j1|AA BB CC EE PP rnrn SS"});
}

TEST_F(LitterYoungTest, ANewBuyerEnteredFromTheEditorJoinsTheBuyerListSelectedAndIsSaved)
{
    {
        LitterDlg plain(nullptr, m_early);
        EXPECT_FALSE(plain.youngPage()->form()->newBuyerButton()->isEnabledTo(plain.youngPage()->form())) << "no buyer editor installed";
    }
    QString entered; // what the buyer editor stores; empty: cancelled
    int opened = 0;
    // The installed editor stores a buyer only when entered is set, and returns its name; an empty
    // return means cancelled.
    StatusWindows::newBuyer.install([&](QWidget *parent) {
        ++opened;
        EXPECT_NE(parent, nullptr);
        if (!entered.isEmpty()) {
            ADRESSE_ address;
            address.bez = entered;
            store().addresses().addAbnehmer(address, false);
        }
        return entered;
    });
    LitterDlg dialog(nullptr, m_early);
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "1"), 0));
    ASSERT_TRUE(dialog.youngPage()->form()->newBuyerButton()->isEnabled());
    dialog.youngPage()->form()->newBuyerButton()->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialog.youngPage()->form()->buyerList()->currentIndex(), 0) << "cancelled: nothing chosen";

    // From here on the editor stores and returns a name.
    entered = "Zander";
    dialog.youngPage()->form()->newBuyerButton()->click();
    EXPECT_EQ(opened, 2);
    QStringList items;
    for (int i = 0; i < dialog.youngPage()->form()->buyerList()->count(); ++i)
        items.append(dialog.youngPage()->form()->buyerList()->itemText(i));
    // The box is refilled from the stored names behind its empty first item, and the new buyer is
    // selected.
    EXPECT_EQ(items, QStringList{""} + store().addresses().getAbnehmerNames()) << "refilled once, behind the empty item";
    EXPECT_TRUE(items.contains("Zander"));
    EXPECT_EQ(dialog.youngPage()->form()->buyerList()->currentText(), "Zander");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    EXPECT_EQ(dialog.youngPage()->model()->item(rowOf(dialog, "1"), LitterYoungPage::BuyerColumn)->text(), "Zander");

    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << titles().join(", ").toStdString();
    EXPECT_EQ(store().litters().getJungtier(m_early + "j1").abnehmer, "Zander");
    EXPECT_EQ(store().addresses().getAbnehmerNames().count("Zander"), 1) << "the saved young takes the new buyer, no second one";
}

// Opening, changing and saving a young rewrites its colour row with what was read.
TEST_F(LitterYoungTest, AnEditedYoungKeepsEveryColumnOfItsColourRow)
{
    const QString young = m_early + "j1";
    // Young 1 gets a full colour row with "rot" as its eye colour.
    addColourRow(young, "rot");
    const QStringList fields{"ID", "FARBE", "RASSE", "ZEICHNUNG", "FCODE", "RCODE", "ZCODE"};
    const QStringList stored = rowsOfKey("litcolbas.dbf", fields, young);
    ASSERT_EQ(stored, QStringList{young + "|rot|Rex|Holländer|ee|Rx|rot"});

    LitterDlg dialog(nullptr, m_early);
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "1"), 0));
    // The editor reads the breed code and the eye colour from the row.
    EXPECT_EQ(dialog.youngPage()->form()->editorColour().rcode, "Rx");
    EXPECT_EQ(dialog.youngPage()->form()->eyesField()->currentText(), "rot");
    dialog.youngPage()->form()->nameField()->setText("Umbenannt");
    ASSERT_TRUE(dialog.youngPage()->setBaby(1));
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << titles().join(", ").toStdString();
    EXPECT_EQ(store().litters().getJungtier(young).name, "Umbenannt");
    // Renamed and saved, the colour row matches what was stored, column for column.
    EXPECT_EQ(rowsOfKey("litcolbas.dbf", fields, young), stored);
}

// An eye colour typed into the young's editor is input as any other: leaving
// the litter asks about it, and applied it is stored in the colour row alone.
TEST_F(LitterYoungTest, ATypedEyeColourIsInputAndStored)
{
    const QString young = m_early + "j1";
    addColourRow(young, "");
    const QStringList fields{"ID", "FARBE", "RASSE", "ZEICHNUNG", "FCODE", "RCODE", "ZCODE"};
    ASSERT_EQ(rowsOfKey("litcolbas.dbf", fields, young), QStringList{young + "|rot|Rex|Holländer|ee|Rx|"});

    LitterDlg dialog(nullptr, m_early);
    // Shown with the young tab current, so the typed keys go to the form's eye box.
    dialog.show();
    dialog.tabs()->setCurrentIndex(LitterDlg::YoungTab);
    dialog.youngPage()->modClicked(dialog.youngPage()->model()->index(rowOf(dialog, "1"), 0));
    QComboBox *eyes = dialog.youngPage()->form()->eyesField();
    eyes->lineEdit()->setFocus();
    QTest::keyClicks(eyes->lineEdit(), "dunkelrot");
    // The typed text counts as input held by the form.
    EXPECT_TRUE(dialog.youngPage()->form()->holdsInput());
    m_answers = {2}; // "&Abbrechen": stay
    // Escape tries to leave. Because the form holds input, the dialog first asks with
    // "Änderungen...", naming the young's data.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    ASSERT_EQ(titles(), QStringList{"Änderungen..."});
    EXPECT_TRUE(m_shown[0].text.contains("Jungtier-Daten"));
    ASSERT_TRUE(dialog.isVisible());

    dialog.youngPage()->applyButton()->click();
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << titles().join(", ").toStdString();
    // Only the eye column changes; the other columns stay as stored.
    EXPECT_EQ(rowsOfKey("litcolbas.dbf", fields, young), QStringList{young + "|rot|Rex|Holländer|ee|Rx|dunkelrot"});
}
