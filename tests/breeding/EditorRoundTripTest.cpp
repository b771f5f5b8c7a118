#include "EditorRoundTrip.h"
#include "TextFieldCase.h"

#include "ADRESSE_.h"
#include "BemseFrame.h"
#include "BemseWidget.h"
#include "COLOR_.h"
#include "Clock.h"
#include "ColorGroups.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "LitterDlg.h"
#include "LitterYoungForm.h"
#include "LitterYoungPage.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TableWidget.h"
#include "VERPAARUNG_.h"
#include "WURFTEXT_.h"
#include "ZLDlg.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtInDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// The keys the build made, for the editor to open.
struct Built
{
    QString group;
    QString entry;
    QString litter;
    QString young; // the first young, with every edge
};
Built built;

// The folder as the program leaves it at its start.
void startFolder()
{
    ColorGroups::instance().seedIfEmpty();
}

template <typename Editor>
std::unique_ptr<QWidget> shown(std::unique_ptr<Editor> editor)
{
    editor->show();
    return editor;
}

void clickTab(QTabWidget *tabs, int tab)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    ASSERT_EQ(tabs->currentIndex(), tab);
}

// A breeding female born on the day; her key.
QString addFemale(const QString &name, const QString &birth)
{
    STAMMTIER_ female;
    female.name = name;
    female.sex = QStringLiteral("weiblich");
    female.status = QStringLiteral("1");
    female.birthText = birth;
    return store().stock().addStammtier(female, COLOR_(), false).simplified();
}

// A breeding group of full-width texts, an unlisted coat and a memo with line breaks.
void buildGroup(DataFolderBuilder &)
{
    startFolder();
    ZUCHTGRUPPE_ group;
    group.bez = edge::text(50);
    group.fell = edge::text(80);
    group.colours = {QStringLiteral("rot  mit Weiß"), QStringLiteral("Creme €")};
    group.description = edge::memo();
    built.group = store().breeding().addZuchtgruppe(group);
    ASSERT_FALSE(built.group.isEmpty());
}

// An entry of the pair with its dates as stored (together, mated, separated)
// and a remark with line breaks.
ZUCHTPAAR_ entryOf(const QString &male, const QString &female, const QStringList &dates)
{
    ZUCHTPAAR_ entry;
    entry.male = male;
    entry.female = female;
    entry.togetherText = dates.at(0);
    entry.matedText = dates.at(1);
    entry.separatedText = dates.at(2);
    entry.remark = edge::memo();
    return entry;
}

// Stores the entry and makes the animal it is opened from the current one.
void storeEntry(const ZUCHTPAAR_ &entry, const QString &current)
{
    built.entry = store().breeding().addZuchtpaar(entry).simplified();
    ASSERT_FALSE(built.entry.isEmpty());
    ASSERT_TRUE(store().stock().loadCurrentStammtier(current));
}

// A mating entry of the female Dora with a male whose name has a doubled blank:
// mated before put together (the dialog's check refuses that), no separation
// date, a litter in foreign breeding and a remark with line breaks.
void buildEntry(DataFolderBuilder &folder)
{
    startFolder();
    Clock::setToday(QDate(2008, 6, 1));
    const QString female = addFemale(QStringLiteral("Dora"), QStringLiteral("01.01.2007"));
    const QString male = folder.addStammtier(QStringLiteral("Max  Müller €"), QStringLiteral("männlich")).simplified();
    store().stockNames().reloadMaennchenLists();
    VERPAARUNG_ foreign;
    foreign.dateText = QStringLiteral("08.05.2008");
    foreign.count = QStringLiteral("3");
    ZUCHTPAAR_ entry =
        entryOf(male, female, {QStringLiteral("05.03.2008"), QStringLiteral("01.03.2008"), QStringLiteral("")});
    entry.wurf = store().breeding().addVerpaarung(foreign);
    storeEntry(entry, female);
}

// A mating entry seen from the male Moritz: his partner a foreign-bred female
// whose name has doubled blanks, the entry linked to a litter of his own
// breeding, stored with a date in short form and one left empty.
void buildEntryOfMale(DataFolderBuilder &folder)
{
    startFolder();
    Clock::setToday(QDate(2009, 9, 1));
    const QString male = folder.addStammtier(QStringLiteral("Moritz"), QStringLiteral("männlich")).simplified();
    const QString female = folder.addFremdtier(QStringLiteral("Frida  Fremd ä"), QStringLiteral("weiblich")).simplified();
    ZUCHTPAAR_ entry =
        entryOf(male, female, {QStringLiteral("1.3.2009"), QStringLiteral(""), QStringLiteral("20.04.2009")});
    entry.wurf = folder.addWurf(female, male, QStringLiteral("15.05.2009")).simplified();
    storeEntry(entry, male);
}

JUNGWAAGE_ weight(const QString &young, const QString &day, const QString &grams)
{
    JUNGWAAGE_ w;
    w.id = JUNGWAAGE_::keyOf(young, day);
    w.wid = built.litter;
    w.tid = young;
    w.dateText = day;
    w.gramm = grams;
    return w;
}

// A litter of Bella (born a month before it: the date check asks about that)
// by Bruno, with a full-width designation, a remark, a group picture and the
// hidden T2 filled. Its first young has a full-width name and studbook number,
// a sex the editor does not list, a price wider than typing allows with three
// decimals, a hand-over before its birth (the check refuses that), a buyer
// whose designation has a doubled blank, an unlisted eye colour, a remark,
// defects and a picture remark with line breaks, a birth weight beyond the
// spin box, a weight with decimals and the hidden weaning day filled. The
// second is a castrate without a colour row or a weighing on the second day.
void buildLitter(DataFolderBuilder &folder)
{
    startFolder();
    Clock::setToday(QDate(2025, 6, 10));
    ProgramSettings::instance().writeString(SettingId::Abtoplevel, QStringLiteral("0"));
    const QString mother = addFemale(QStringLiteral("Bella"), QStringLiteral("01.02.2025"));
    const QString father = folder.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"), QStringLiteral("Rex"),
                                               QStringLiteral("rot"))
                               .simplified();
    const QString day = QStringLiteral("01.03.2025");
    const QString later = QStringLiteral("15.03.2025");
    built.litter = folder.addWurf(mother, father, day).simplified();
    WURFTEXT_ texts;
    texts.id = built.litter;
    texts.bez = edge::text(100);
    texts.remark = edge::memo();
    texts.picture = QStringLiteral("nirgends.jpg");
    texts.t2 = edge::text(50);
    store().litters().addWurfText(texts);

    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Jö  Käufer");
    JUNGTIER_ young;
    young.wid = built.litter;
    young.tid = built.young = built.litter + QStringLiteral("j1");
    young.name = edge::text(40);
    young.sex = QStringLiteral("weibl.");
    young.colorAdd = edge::text(60);
    young.ex1 = day;
    young.ex2 = QStringLiteral("");
    young.ex3 = QStringLiteral("12345,678");
    young.abnehmer = store().addresses().addAbnehmer(buyer, true);
    young.cause = QStringLiteral("");
    young.handOverText = QStringLiteral("10.02.2025");
    young.deathText = QStringLiteral("");
    young.birthText = day;
    young.remark = edge::memo();
    store().litters().addJungtier(young);
    store().litters().setJungtierCode(built.young, QStringLiteral("20.04.2025"));
    COLOR_ colour;
    colour.rasse = QStringLiteral("Rex");
    colour.farbe = QStringLiteral("rot");
    colour.rcode = QStringLiteral("RxRx");
    colour.fcode = QStringLiteral("ee");
    colour.zcode = QStringLiteral("türkis  grün");
    store().litters().addJungtierColor(built.young, colour);
    store().husbandry().setBemerkung2(built.young + QStringLiteral("E"), edge::memo());
    WURFTEXT_ ownTexts;
    ownTexts.id = built.young;
    ownTexts.remark = edge::memo();
    store().litters().addWurfText(ownTexts);

    JUNGTIER_ castrate;
    castrate.wid = built.litter;
    castrate.tid = built.litter + QStringLiteral("j2");
    castrate.name = QStringLiteral("Zwei");
    castrate.sex = QStringLiteral("Kastrat");
    castrate.birthText = day;
    castrate.ex1 = day;
    store().litters().addJungtier(castrate);
    store().info().setInfo(castrate.tid, QStringLiteral("12.03.2025§§"));

    JUNGWAAGEDATEN_ days;
    days.id = built.litter;
    days.dates = {day, later};
    store().husbandry().addJungWaageDaten(days);
    store().husbandry().addJungWaage(weight(built.young, day, QStringLiteral("350")));
    store().husbandry().addJungWaage(weight(built.young, later, QStringLiteral("12.5")));
    store().husbandry().addJungWaage(weight(castrate.tid, day, QStringLiteral("95")));
    ASSERT_TRUE(store().stock().loadCurrentStammtier(mother));
}

std::unique_ptr<QWidget> openLitter() { return shown(std::make_unique<LitterDlg>(nullptr, built.litter)); }

LitterDlg &litterDialog(QWidget &editor) { return static_cast<LitterDlg &>(editor); }

// Unchanged, the save button is disabled: its slot must write nothing then.
void saveLitter(QWidget &editor)
{
    LitterDlg &dialog = litterDialog(editor);
    if (dialog.okButton()->isEnabled())
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    else
        dialog.ok_pressed();
}

// Opens the first young in the editor by a click on its row of the base page's list.
void editFirstYoung(LitterDlg &dialog)
{
    LitterYoungPage *page = dialog.youngPage();
    int row = 0;
    while (row < page->model()->rowCount() && page->model()->item(row, LitterYoungPage::NumberColumn)->text() != "1")
        ++row;
    ASSERT_LT(row, page->model()->rowCount());
    SpecialTreeView *list = page->fullList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(page->model()->index(row, LitterYoungPage::NameColumn)).center());
    ASSERT_EQ(dialog.tabs()->currentIndex(), LitterDlg::YoungTab);
    ASSERT_TRUE(page->applyButton()->isEnabled());
}

void renameFirstYoung(QWidget &editor)
{
    LitterDlg &dialog = litterDialog(editor);
    ASSERT_NO_FATAL_FAILURE(editFirstYoung(dialog));
    typeAtEnd(dialog.youngPage()->form()->nameField(), QStringLiteral("y"));
    QTest::mouseClick(dialog.youngPage()->applyButton(), Qt::LeftButton);
    ASSERT_FALSE(dialog.youngPage()->applyButton()->isEnabled()) << "the young was not applied";
}

void retypeLaterWeight(QWidget &editor)
{
    LitterDlg &dialog = litterDialog(editor);
    ASSERT_NO_FATAL_FAILURE(clickTab(dialog.tabs(), LitterDlg::WeightTab));
    TableWidget *table = dialog.weighing()->table();
    QTableWidgetItem *cell = table->item(0, 1);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->text(), "12.5");
    table->setCurrentItem(cell);
    QTest::keyClick(table, Qt::Key_F2);
    auto *input = table->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(input, nullptr) << "no cell editor";
    input->selectAll();
    QTest::keyClicks(input, QStringLiteral("13"));
    QTest::keyClick(input, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view takes the typed value in a queued call
    ASSERT_EQ(cell->text(), "13");
}

} // namespace

TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged)
{
    checkEditorRoundTripWithoutMessages(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Breeding, EditorRoundTripTest,
    ::testing::Values(
        EditorRoundTrip{"BreedingGroup", buildGroup,
                        [] { return shown(std::make_unique<ZLDlg>(nullptr, edge::text(50).simplified())); },
                        [](QWidget &editor) {
                            typeAtEnd(editor.findChild<QTextEdit *>(QStringLiteral("description")), " neu");
                        },
                        {"zgf.dbf/BEM"}},
        EditorRoundTrip{"MatingEntry", buildEntry,
                        [] { return shown(std::make_unique<ZuchtInDlg>(nullptr, built.entry, QString())); },
                        [](QWidget &editor) { typeAtEnd(static_cast<ZuchtInDlg &>(editor).remarkField(), " neu"); },
                        {"bem2.dbf/BEM"}, {}, EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"MatingEntryOfMale", buildEntryOfMale,
                        [] { return shown(std::make_unique<ZuchtInDlg>(nullptr, built.entry, QString())); },
                        [](QWidget &editor) { typeAtEnd(static_cast<ZuchtInDlg &>(editor).remarkField(), " neu"); },
                        {"bem2.dbf/BEM"}, {}, EditorRoundTrip::WithoutTextFields},
        EditorRoundTrip{"LitterBaseData", buildLitter, openLitter,
                        [](QWidget &editor) { typeAtEnd(litterDialog(editor).designationField(), " B"); },
                        {"littername.dbf/BEZ"}, saveLitter},
        EditorRoundTrip{"LitterYoung", buildLitter, openLitter, renameFirstYoung, {"litanim.dbf/NAME"}, saveLitter},
        EditorRoundTrip{"LitterRemark", buildLitter, openLitter,
                        [](QWidget &editor) {
                            LitterDlg &dialog = litterDialog(editor);
                            clickTab(dialog.tabs(), LitterDlg::RemarksTab);
                            typeAtEnd(dialog.remarks()->remarkField(), " neu");
                        },
                        {"littername.dbf/MEM"}, saveLitter},
        EditorRoundTrip{"YoungRemark", buildLitter, openLitter,
                        [](QWidget &editor) {
                            LitterDlg &dialog = litterDialog(editor);
                            clickTab(dialog.tabs(), LitterDlg::RemarksTab);
                            ASSERT_EQ(dialog.remarks()->frames().size(), 2);
                            ASSERT_EQ(dialog.remarks()->frames().first()->number(), "1");
                            typeAtEnd(dialog.remarks()->frames().first()->remarkField(), " neu");
                        },
                        {"littername.dbf/MEM"}, saveLitter},
        EditorRoundTrip{"YoungWeighing", buildLitter, openLitter, retypeLaterWeight, {"juwati.dbf/GRAMM"}, saveLitter}),
    editorRoundTripName);

TEST_P(TextFieldTest, IsStoredWholeOrTold) { checkTextField(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Breeding, TextFieldTest,
    ::testing::Values(
        TextFieldCase{"BreedingGroupCoat", buildGroup,
                      [] { return shown(std::make_unique<ZLDlg>(nullptr, edge::text(50).simplified())); }, "coat",
                      "zgf.dbf/FELL"},
        TextFieldCase{"LitterDesignation", buildLitter, openLitter, "designation", "littername.dbf/BEZ", saveLitter}),
    textFieldName);

namespace {

// A text the tables cannot hold, typed into a field of a window whose save is then pressed.
struct UnstorableTextCase
{
    std::string name;
    std::function<void(DataFolderBuilder &folder)> build;
    std::function<std::unique_ptr<QWidget>()> open;
    // The field typed into, on the page where it stands (its young opened).
    std::function<QWidget *(QWidget &window)> field;
    // Presses what saves.
    std::function<void(QWidget &window)> save;
    // The titles of the boxes the save shows before the refusal.
    QStringList asked = {};
};

void PrintTo(const UnstorableTextCase &field, std::ostream *out) { *out << field.name; }
std::string unstorableTextName(const ::testing::TestParamInfo<UnstorableTextCase> &info) { return info.param.name; }

class UnstorableInputTest : public ::testing::TestWithParam<UnstorableTextCase>
{
};

std::unique_ptr<QWidget> openEntry() { return shown(std::make_unique<ZuchtInDlg>(nullptr, built.entry, QString())); }

QWidget *entryRemark(QWidget &editor) { return static_cast<ZuchtInDlg &>(editor).remarkField(); }

void pressEntryOk(QWidget &editor) { QTest::mouseClick(static_cast<ZuchtInDlg &>(editor).okButton(), Qt::LeftButton); }

// The first young opened in the young's form, and the form's field.
std::function<QWidget *(QWidget &)> youngField(QWidget *(*of)(LitterYoungForm &))
{
    return [of](QWidget &editor) -> QWidget * {
        LitterDlg &dialog = litterDialog(editor);
        editFirstYoung(dialog);
        return ::testing::Test::HasFatalFailure() ? nullptr : of(*dialog.youngPage()->form());
    };
}

void applyYoung(QWidget &editor) { QTest::mouseClick(litterDialog(editor).youngPage()->applyButton(), Qt::LeftButton); }

// Escape, and "Änderungen &speichern" (the first button) in the question it asks.
void saveOnLeaving(QWidget &editor) { QTest::keyClick(&editor, Qt::Key_Escape); }

// Both ways a young's input is taken: applied in its form, and saved from the
// question the window asks on leaving.
std::vector<UnstorableTextCase> youngFields()
{
    const std::vector<std::pair<const char *, QWidget *(*)(LitterYoungForm &)>> fields{
        {"YoungName", [](LitterYoungForm &form) -> QWidget * { return form.nameField(); }},
        {"YoungCauseOfDeath", [](LitterYoungForm &form) -> QWidget * { return form.causeField(); }},
        {"YoungStudbookNumber", [](LitterYoungForm &form) -> QWidget * { return form.studbookField(); }},
        {"YoungHandOverRemark", [](LitterYoungForm &form) -> QWidget * { return form.handOverRemarkField(); }},
        {"YoungDefects", [](LitterYoungForm &form) -> QWidget * { return form.defectsField(); }},
        {"YoungEyeColour", [](LitterYoungForm &form) -> QWidget * { return form.eyesField()->lineEdit(); }}};
    std::vector<UnstorableTextCase> cases;
    for (const auto &[name, of] : fields) {
        cases.push_back({std::string(name) + "Applied", buildLitter, openLitter, youngField(of), applyYoung});
        cases.push_back({std::string(name) + "SavedOnLeaving", buildLitter, openLitter, youngField(of), saveOnLeaving,
                         {QStringLiteral("Änderungen...")}});
    }
    return cases;
}

std::vector<UnstorableTextCase> unstorableTextCases()
{
    std::vector<UnstorableTextCase> cases{{"MatingEntryRemark", buildEntry, openEntry, entryRemark, pressEntryOk},
                                          {"MatingEntryOfMaleRemark", buildEntryOfMale, openEntry, entryRemark,
                                           pressEntryOk}};
    for (const UnstorableTextCase &young : youngFields())
        cases.push_back(young);
    return cases;
}

} // namespace

// Refused by the window's own box before anything is written, not by the
// store's write; the window stays open with the text typed.
TEST_P(UnstorableInputTest, IsRefusedByTheWindowBeforeAnythingIsWritten)
{
    const UnstorableTextCase &field = GetParam();
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(field.build(folder));
    const std::unique_ptr<QWidget> window = field.open();
    ASSERT_NE(window, nullptr);
    QWidget *input = field.field(*window);
    ASSERT_NE(input, nullptr);
    checkUnstorableTextRefusedOn(*window, input, field.save, field.asked);
}

INSTANTIATE_TEST_SUITE_P(Breeding, UnstorableInputTest, ::testing::ValuesIn(unstorableTextCases()),
                         unstorableTextName);

TEST(InvalidDateTest, TheLitterDaySaysWhyItCannotGoOn)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(buildLitter(folder));
    const std::unique_ptr<QWidget> window = openLitter();
    LitterDlg &dialog = litterDialog(*window);
    checkInvalidDateTold(dialog, dialog.findChild<DateEdit *>(QStringLiteral("litterDay")), dialog.okButton());
}
