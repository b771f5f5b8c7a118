/*
 * Drives the animal-entry wizard RWizard page by page with GoogleTest and QTest, then checks which
 * pages it passes and which rows land in the dBase tables of the fixture's folder. The fixture
 * replaces the colour chooser with one fixed colour and records each message box as "title |
 * text", answering 0. walk() presses "Weiter" and, on each page, first runs the action keyed by
 * that page's id; there are defaults for the name, colour and young-list pages. rowsOf() and the
 * base fixture's row helpers read the stored tables back. Tests that add base data after SetUp
 * build and show a fresh wizard before walking.
 */
#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStockNames.h"

#include "BECKEN_.h"
#include "ColourChoice.h"
#include "DateEdit.h"
#include "DiskFile.h"
#include "FileDialogs.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "RWizard.h"
#include "SpecialClickTreeView.h"
#include "WAAGE_.h"
#include "ZUCHTGRUPPE_.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QFileInfo>
#include <QLabel>

#include <functional>
#include <map>

namespace {

using Actions = std::map<int, std::function<void()>>;

// A walk through the wizard: each page's input, and what the finish shows or stores.
struct WizardWalk
{
    // Case label streamed with each failed expectation.
    const char *what;
    // Per-page input keyed by page id; walk() adds its defaults only for ids not given here.
    Actions actions;
    // The single message box text a refused finish must show, or the stock name a successful
    // finish must store.
    QString expected;
};

// The entry wizard over the base-data fixture (a known origin "Sonnenhof"),
// driven by its "Weiter" button; the colour choice answers with one colour.
class RWizardTest : public BaseDataTest
{
protected:
    // Hooks go in before the wizard is built, so every colour pick and message during a test goes
    // through them.
    void SetUp() override
    {
        BaseDataTest::SetUp();
        // Every colour pick yields this colour, whatever the current colour or prompt; the tests
        // then expect "Glatthaar Schwarz", skin "SkSk" and breed/colour "Glatthaar|Schwarz" in the
        // stored rows.
        ColourChoice::install([](QWidget *, const COLOR_ &, const QString &) -> std::optional<COLOR_> {
            COLOR_ colour;
            colour.rasse = "Glatthaar";
            colour.farbe = "Schwarz";
            colour.zeichnung = "";
            colour.fcode = "Aa BB";
            colour.rcode = "LL";
            colour.namesText = "Glatthaar Schwarz";
            colour.codesText = "LL Aa BB";
            colour.skin = "SkSk";
            return colour;
        });
        // Answering 0 lets the wizard go on where it asks a question, such as the birth-weight
        // question on the data page.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request.title + " | " + request.text);
            return 0;
        });
        // No parent widget: the unique_ptr alone owns the wizard, and replacing it deletes the
        // previous one.
        m_wizard = std::make_unique<RWizard>(nullptr);
        m_wizard->show();
    }
    // The wizard goes first, while the hooks it may call are still installed; then the hooks are
    // emptied so no later test sees them.
    void TearDown() override
    {
        m_wizard.reset();
        ColourChoice::install({});
        MessageBoxes::setHook({});
        FileDialogs::setHook({});
        BaseDataTest::TearDown();
    }

    // Looks up a child by object name on the current page only, so the same name resolves to
    // whichever page is showing; a miss is recorded as a failure naming the page id.
    template<typename T>
    T *in(const char *name) const
    {
        // Both data and both colour pages have widgets of the same names: the current page's count.
        T *found = m_wizard->currentPage()->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name << " on page " << m_wizard->currentId();
        return found;
    }
    QLineEdit *edit(const char *name) const { return in<QLineEdit>(name); }
    // Stays on the wizard's own "Weiter" button; walk() detects a disabled one because the page id
    // does not change after the click.
    QAbstractButton *next() const { return m_wizard->button(QWizard::NextButton); }

    // Presses "Weiter" until the last page, doing each page's input first;
    // the ids of the pages passed, the last page included.
    QList<int> walk(Actions actions)
    {
        // try_emplace keeps a caller's action for these pages; passing an empty lambda for a page
        // suppresses the default, which is how tests stop on the colour page or keep an earlier
        // young choice.
        actions.try_emplace(RWizard::Data, [this] { edit("name")->setText("Bella"); });
        actions.try_emplace(RWizard::Color, [this] { in<QAbstractButton>("colourButton")->click(); });
        actions.try_emplace(RWizard::MV, [this] { pickYoung(0); });
        // The starting page is part of the result, so a walk that cannot move at all still returns
        // one id.
        QList<int> ids{m_wizard->currentId()};
        // The 20-page cap ends a walk that would otherwise cycle.
        while (m_wizard->currentId() != RWizard::Conclusion && ids.size() < 20) {
            if (const auto action = actions.find(m_wizard->currentId()); action != actions.end())
                action->second();
            const int before = m_wizard->currentId();
            next()->click();
            if (m_wizard->currentId() == before)
                break; // "Weiter" was disabled
            ids.append(m_wizard->currentId());
        }
        return ids;
    }
    // The origin combo is editable: its edit text is what the wizard matches against known
    // origins.
    void typeOrigin(const QString &text) { in<QComboBox>("origin")->setEditText(text); }
    // Selecting the row alone is not enough; the list reacts to its leftClick signal, so the test
    // emits it for the chosen index.
    void pickYoung(int row)
    {
        auto *list = in<SpecialClickTreeView>("youngList");
        const QModelIndex index = list->model()->index(row, 0);
        list->setCurrentIndex(index);
        emit list->leftClick(index);
    }
    // True only when the dialog closed as accepted; a refused or failed finish leaves the result
    // unchanged and the wizard open.
    bool finish()
    {
        m_wizard->button(QWizard::FinishButton)->click();
        return m_wizard->result() == QDialog::Accepted;
    }
    // Rows come back as '|'-joined field values; a row is kept when its first field equals the
    // trimmed key. Example: key " 12" matches "12|Bella".
    QStringList rowsOf(const QString &table, const QStringList &fields, const QString &key)
    {
        QStringList rows;
        for (const QString &row : dbfRows(table, fields))
            if (row.section('|', 0, 0) == key.trimmed())
                rows.append(row);
        return rows;
    }
    // A young of a litter of two stock animals, with its colour and defects remark; its key.
    QString addYoung()
    {
        // Stock parents named "Mia" and "Max"; the refusal test relies on "Mia" to make " mia" a
        // duplicate.
        m_mother = addAnimal("Mia", "weiblich").trimmed();
        m_father = addAnimal("Max", "männlich").trimmed();
        const QString litter = addLitter(m_mother, m_father, "05.01.2022");
        JUNGTIER_ young;
        young.wid = litter;
        // A young's key is its litter key plus "j2"; the own-young tests compare stored WID, TID
        // and SID columns with it.
        young.tid = litter + "j2";
        young.name = "krümel";
        young.sex = "weiblich";
        // This value reappears as the CODE of the stock animal made from the young.
        young.colorAdd = "ZB-44";
        store().litters().addJungtier(young);
        COLOR_ colour;
        colour.rasse = "Rosette";
        colour.farbe = "Rot";
        colour.zeichnung = "";
        // Colour differs from the hook's, so the tests can see the stored colour replaced by the
        // one chosen in the wizard.
        colour.zcode = "r.e.";
        store().litters().addJungtierColor(young.tid, colour);
        // Remarks are keyed by animal key plus "E"; the wizard shows this one as the young's
        // defects and stores it under the new animal's key.
        store().husbandry().setBemerkung2(young.tid + "E", "lebhaft");
        return young.tid;
    }
    // The weighing table comes into being with its first row.
    QStringList weighings() const
    {
        // Returns an empty list instead of reading a missing file, so "no weighing" can be
        // asserted whether or not the table exists yet.
        return QFileInfo::exists(folder() + "waa.dbf") ? dbfRows("waa.dbf", {"TID"}) : QStringList();
    }
    std::unique_ptr<RWizard> m_wizard;
    QString m_mother, m_father;
};

} // namespace

// Each case pairs the Woher input with the exact page ids the walk must pass, ending on the
// conclusion page unless "Weiter" stays disabled.
TEST_F(RWizardTest, ThePathsFollowTheOriginAndTheOwnYoungFlag)
{
    using W = RWizard;
    // A young must exist so the own-young path has a row for the default pickYoung(0).
    addYoung();
    struct Case
    {
        const char *what;
        Actions actions;
        QList<int> path;
    };
    // Every path except the own-young one ends with these pages.
    const QList<int> rest{W::Data, W::Color, W::Status, W::Size, W::Photo, W::Conclusion};
    // A new origin inserts the address pages only while "addressNow" stays checked; the own-young
    // path takes other pages; no origin and no young stops on the second page.
    const QList<Case> cases{
        {"known origin", {{W::Woher, [this] { typeOrigin("Sonnenhof"); }}}, QList<int>{0, 1, 13} + rest},
        {"new origin with address", {{W::Woher, [this] { typeOrigin("Mühlenhof"); }}}, QList<int>{0, 1, 2, 3, 4, 13} + rest},
        {"new origin without address",
         {{W::Woher, [this] { typeOrigin("Mühlenhof"); }},
          {W::Herkunft, [this] { in<QCheckBox>("addressNow")->setChecked(false); }}},
         QList<int>{0, 1, 2, 13} + rest},
        {"the same designation in other letter case is the known origin",
         {{W::Woher, [this] { typeOrigin("sonnenhof"); }}}, QList<int>{0, 1, 13} + rest},
        {"own young", {{W::Woher, [this] { in<QCheckBox>("ownYoung")->setChecked(true); }}},
         QList<int>{0, 1, 10, 11, 12, 7, 14, 8, 9}},
        {"no origin and no young: Weiter stays disabled", {}, QList<int>{0, 1}},
    };
    for (const Case &c : cases) {
        // A fresh wizard per case, so no input carries over from the previous walk.
        m_wizard = std::make_unique<RWizard>(nullptr);
        m_wizard->show();
        EXPECT_EQ(walk(c.actions), c.path) << c.what;
    }
}

TEST_F(RWizardTest, TheColourPageBlocksWeiterUntilAColourIsChosenAndKeepsItOnBack)
{
    // The empty Color action overrides the default click, so the walk stops on the colour page
    // with "Weiter" disabled.
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }}, {RWizard::Color, [] {}}});
    ASSERT_EQ(m_wizard->currentId(), int(RWizard::Color));
    EXPECT_FALSE(next()->isEnabled());
    in<QAbstractButton>("colourButton")->click();
    EXPECT_TRUE(next()->isEnabled());
    EXPECT_EQ(edit("colourNames")->text(), "Glatthaar Schwarz");
    // Back then next re-enters the page; the chosen colour and the enabled "Weiter" must survive
    // that.
    m_wizard->back();
    m_wizard->next();
    EXPECT_EQ(edit("colourNames")->text(), "Glatthaar Schwarz");
    EXPECT_TRUE(next()->isEnabled());
}

// Fills every outside-animal page and checks each table's row, traced column by column below.
TEST_F(RWizardTest, AnAnimalFromOutsideWithBirthDateAndWeightGetsItsRowsAndOneWeighing)
{
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Got,
           [this] {
               in<DateEdit>("arrival")->setDateText("01.03.2022");
               edit("price")->setText("25.50");
               edit("birthWeight")->setText("85");
               in<QPlainTextEdit>("remarks")->setPlainText("vom Markt");
           }},
          {RWizard::Data,
           [this] {
               // Leading blanks are dropped and the first letter is uppercased: "  bella Luna" is
               // stored as "Bella Luna".
               edit("name")->setText("  bella Luna");
               in<DateEdit>("birth")->setDateText("01.02.2022");
               edit("code")->setText("ZB-9");
               edit("chip")->setText("276000");
           }},
          {RWizard::Size,
           [this] {
               edit("litterSize")->setText("3(1,2)");
               edit("bodySize")->setText("24");
               in<QPlainTextEdit>("defects")->setPlainText("Wirbel");
           }}});
    // A successful finish shows no message at all, not even a warning.
    ASSERT_TRUE(finish());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    // newStammId() holds the new stock key only after an accepted finish.
    const QString id = m_wizard->newStammId().trimmed();
    ASSERT_FALSE(id.isEmpty());
    const QString origin = m_origin.trimmed();
    // Dates are stored as ISO text, "-1,-1" is PIX with no picture chosen, and EYES holds the body
    // size, 24.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME", "SEX", "BIRTH", "CODE", "PIX", "STATUS", "COLOR", "HERKUNFT", "EYES"}, id),
              QStringList{id + "|Bella Luna|weiblich|2022-02-01|ZB-9|-1,-1|0|3|" + origin + "|24"});
    EXPECT_EQ(rowsOf("colbas.dbf", {"ID", "RASSE", "FARBE"}, id), QStringList{id + "|Glatthaar|Schwarz"});
    EXPECT_EQ(rowsOf("staaddbas.dbf", {"ID", "SKIN", "X2"}, id), QStringList{id + "|SkSk|276000"});
    // The price "25.50" is stored as the number 25.5, next to the arrival date and remark.
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID", "GOT", "EURO", "BEM"}, id),
              QStringList{id + "|" + origin + "|2022-03-01|25.5|vom Markt"});
    // One weighing only: the birth weight, dated with the birth date and given the reason
    // "Geburtsgewicht".
    EXPECT_EQ(dbfRows("waa.dbf", {"TID", "DATE", "GRAMM", "GRUND"}), QStringList{id + "|2022-02-01|85|Geburtsgewicht"});
    EXPECT_EQ(rowsOf("props.dbf", {"WHAT", "PROP"}, id), QStringList{id + "|3(1,2)"});
    EXPECT_EQ(rowsOf("bem2.dbf", {"ID", "BEM"}, id + "E"), QStringList{id + "E|Wirbel"});
    // A known origin typed again adds no origin row; two rows are the fixture's own two.
    EXPECT_TRUE(dbfRows("origin.dbf", {"BEZ"}).contains("Sonnenhof"));
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).size(), 2) << "my breeding and Sonnenhof only";
}

// The data page's question is answered 0 by the SetUp hook, so the walk goes on without the
// weight.
TEST_F(RWizardTest, WithoutABirthDateTheWeightIsNotRecordedButTheBoughtRowIs)
{
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Got, [this] { edit("birthWeight")->setText("85"); }}});
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    EXPECT_TRUE(weighings().isEmpty());
    // The bought row is still written, with empty date, price and remark columns.
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID", "GOT", "EURO", "BEM"}, id),
              QStringList{id + "|" + m_origin.trimmed() + "|||"});
}

// "SONNENHOF" matches the stored "Sonnenhof" regardless of letter case, so the existing origin key
// is used and no row is added.
TEST_F(RWizardTest, AnOriginTypedInOtherLetterCaseIsTheStoredOne)
{
    walk({{RWizard::Woher, [this] { typeOrigin("SONNENHOF"); }}});
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "HERKUNFT"}, id), QStringList{id + "|" + m_origin.trimmed()});
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).size(), 2) << "my breeding and Sonnenhof only";
}

// Fills the clan, name/town and phone pages of a new origin and reads its single origin row back.
TEST_F(RWizardTest, ANewOriginIsStoredOnceWithItsAddressAndKennelName)
{
    walk({{RWizard::Woher, [this] { typeOrigin("Mühlenhof"); }},
          {RWizard::Herkunft, [this] { edit("clan")->setText("von der Mühle"); }},
          {RWizard::HerkData,
           [this] {
               edit("lastName")->setText("Müller");
               edit("town")->setText("Celle");
           }},
          {RWizard::HerkCon, [this] { edit("businessPhone")->setText("0511 1"); }}});
    ASSERT_TRUE(finish());
    const QStringList origins = dbfRows("origin.dbf", {"BEZ", "ANREDE", "NACHNAME", "ORT", "CLAN", "TELD", "ID"});
    // The filter keeps only rows whose designation is exactly "Mühlenhof", so a duplicate row
    // would make two.
    const QStringList mill = origins.filter(QRegularExpression("^Mühlenhof\\|"));
    ASSERT_EQ(mill.size(), 1) << origins.join("\n").toStdString();
    // "Mrs" is what ANREDE holds when the salutation is left as the page shows it.
    EXPECT_TRUE(mill[0].startsWith("Mühlenhof|Mrs|Müller|Celle|von der Mühle|0511 1|")) << mill[0].toStdString();
    // ID is the seventh requested field; section(6) returns it and anything after it.
    const QString originId = mill[0].section('|', 6);
    const QString id = m_wizard->newStammId().trimmed();
    // Both the stock row and the bought row refer to the origin by its key, not by its
    // designation.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "HERKUNFT"}, id), QStringList{id + "|" + originId});
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID"}, id), QStringList{id + "|" + originId});
}

// Choosing "ownYoung" takes the young-list path; the data and details pages come prefilled from
// the young.
TEST_F(RWizardTest, AnOwnYoungBecomesAStockAnimalLinkedToItsYoungParentsAndOwnBreeding)
{
    const QString young = addYoung();
    const QList<int> path = walk({{RWizard::Woher, [this] { in<QCheckBox>("ownYoung")->setChecked(true); }},
                                  {RWizard::JData,
                                   [this] {
                                       // Prefilled from the young's stored name and its litter's
                                       // date.
                                       EXPECT_EQ(edit("name")->text(), "krümel");
                                       EXPECT_EQ(in<DateEdit>("birth")->dateText(), "05.01.2022");
                                       edit("chip")->setText("999");
                                   }},
                                  {RWizard::JColor, [this] { in<QAbstractButton>("colourButton")->click(); }},
                                  {RWizard::Size, [this] {
                                       EXPECT_EQ(in<QPlainTextEdit>("defects")->toPlainText(), "lebhaft");
                                       // Litter size is disabled for an own young: it belongs to
                                       // the litter, not to the animal.
                                       EXPECT_FALSE(edit("litterSize")->isEnabled());
                                   }}});
    ASSERT_EQ(path.last(), int(RWizard::Conclusion));
    ASSERT_TRUE(finish());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    const QString id = m_wizard->newStammId().trimmed();
    const QString own = store().addresses().getHerkunftIdByName("my breeding").trimmed();
    // The new stock animal keeps the young's code, points to the young in WID and has "my
    // breeding" as its origin.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME", "SEX", "BIRTH", "CODE", "WID", "HERKUNFT"}, id),
              QStringList{id + "|Krümel|weiblich|2022-01-05|ZB-44|" + young + "|" + own});
    EXPECT_EQ(rowsOf("litanim.dbf", {"TID", "NAME", "SEX", "SID"}, young),
              QStringList{young + "|Krümel|weiblich|" + id});
    // The young's own colour row now holds the chosen colour in place of "Rosette Rot".
    EXPECT_EQ(rowsOf("litcolbas.dbf", {"ID", "RASSE", "FARBE"}, young), QStringList{young + "|Glatthaar|Schwarz"});
    EXPECT_EQ(rowsOf("colbas.dbf", {"ID", "RASSE", "FARBE"}, id), QStringList{id + "|Glatthaar|Schwarz"});
    // Mother and father come from the litter the young belongs to.
    EXPECT_EQ(rowsOf("geneal1.dbf", {"ID", "M", "V"}, id), QStringList{id + "|" + m_mother + "|" + m_father});
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "ID"}, id), QStringList{id + "|" + own});
    EXPECT_EQ(rowsOf("staaddbas.dbf", {"ID", "X2"}, id), QStringList{id + "|999"});
    EXPECT_EQ(rowsOf("bem2.dbf", {"ID", "BEM"}, id + "E"), QStringList{id + "E|lebhaft"});
    EXPECT_TRUE(weighings().isEmpty());
    // The young is linked to the new animal and no longer offered in the list.
    EXPECT_TRUE(store().litters().getVerfuegbareJungtierIds().isEmpty());
}

// Choosing "breeding" disables the detail combo and enables group and cage, whose keys end up in
// the stock row.
TEST_F(RWizardTest, ABreedingAnimalWithAGroupGetsStateGroupSubStatusAndCage)
{
    BECKEN_ cage;
    cage.bez = "Stall 1";
    // Cage and group are added after SetUp, so a new wizard is built below for its combos to offer
    // them.
    const QString cageId = store().cages().addBecken(cage).trimmed();
    ZUCHTGRUPPE_ group;
    group.bez = "Rosetten";
    const QString groupId = store().breeding().addZuchtgruppe(group).trimmed();
    m_wizard = std::make_unique<RWizard>(nullptr);
    m_wizard->show();
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Status, [this] {
               // The detail index is set while the combo is still enabled; it reaches the COLOR
               // column below as 6 even though the combo is disabled afterwards.
               in<QComboBox>("detail")->setCurrentIndex(6);
               in<QRadioButton>("breeding")->click();
               EXPECT_FALSE(in<QComboBox>("detail")->isEnabled());
               in<QComboBox>("group")->setCurrentText("Rosetten");
               in<QComboBox>("cage")->setCurrentText("Stall 1");
           }}});
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    // STATUS 1 for breeding, LINIE holds the group key and BECKEN the cage key.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "STATUS", "LINIE", "COLOR", "BECKEN"}, id),
              QStringList{id + "|1|" + groupId + "|6|" + cageId});
}

// Name checks run on finish: the wizard refuses, shows exactly one message and writes nothing.
TEST_F(RWizardTest, ADuplicateOrEmptyNameIsRefusedAndLeavesEveryTableUnchanged)
{
    const QString young = addYoung();
    const QString duplicate = "Ouupss... | Es ist nicht möglich zwei Tiere mit gleichem Namen<br>anzulegen!? Versuchen "
                              "Sie es doch mit einem Zahlenanhang<p>z.B. \"Mara2\".<br>Ändern Sie bitte den Namen!";
    const QString empty = "Ouupss... | <nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird ein Name erwartet.";
    // " mia" becomes "Mia" after tidying and clashes with the stock mother; blanks alone count as
    // empty; an own young's name can be emptied too.
    const QList<WizardWalk> cases{
        {"a stock animal's name, tidied", {{RWizard::Woher, [this] { typeOrigin("Mühlenhof"); }},
                                           {RWizard::Data, [this] { edit("name")->setText(" mia"); }}},
         duplicate},
        {"blanks only", {{RWizard::Woher, [this] { typeOrigin("Mühlenhof"); }},
                         {RWizard::Data, [this] { edit("name")->setText("   "); }}},
         empty},
        {"an own young with its name emptied", {{RWizard::Woher, [this] { in<QCheckBox>("ownYoung")->setChecked(true); }},
                                                {RWizard::JData, [this] { edit("name")->clear(); }}},
         empty},
    };
    for (const WizardWalk &c : cases) {
        m_wizard = std::make_unique<RWizard>(nullptr);
        m_wizard->show();
        walk(c.actions);
        ASSERT_EQ(m_wizard->currentId(), int(RWizard::Conclusion)) << c.what;
        // Clearing here counts only what the finish itself shows.
        m_boxes.clear();
        // A byte snapshot of the folder's files, compared after the refused finish.
        const auto before = folderBytes();
        EXPECT_FALSE(finish()) << c.what;
        EXPECT_EQ(m_boxes, QStringList{c.expected}) << c.what;
        EXPECT_EQ(m_wizard->currentId(), int(RWizard::Conclusion)) << c.what;
        EXPECT_TRUE(m_wizard->isVisible()) << c.what;
        EXPECT_TRUE(m_wizard->newStammId().isEmpty()) << c.what;
        EXPECT_TRUE(folderBytes() == before) << c.what;
    }
    // The new origin typed in the first two cases was never stored, and the young is still on
    // offer.
    EXPECT_TRUE(store().addresses().getHerkunftIdByName("Mühlenhof").isNull());
    ASSERT_EQ(store().litters().getVerfuegbareJungtierIds().size(), 1);
    EXPECT_EQ(store().litters().getVerfuegbareJungtierIds().first().trimmed(), young);
}

// Each write of the whole entry failing in turn: the store tells once, every
// file stays as it was and the wizard stays open; the finish that gets through
// stores the animal once, with one new origin, one weighing and one young link.
TEST_F(RWizardTest, EachFailedWriteLeavesTheFolderAsItWasAndTheNextFinishStoresOnce)
{
    // Both cases run against the same young, so the final checks see one link only.
    const QString young = addYoung();
    // The weighing and property tables exist, as in a folder in use: making a
    // table on its first use within a transaction is the store's own matter.
    WAAGE_ earlier;
    earlier.tid = m_mother;
    earlier.dateText = "05.01.2022";
    earlier.gramm = "900";
    // This weighing makes the final count two: this one plus Bella's birth weight; the own young
    // adds none.
    ASSERT_FALSE(store().husbandry().addWaage(earlier).isEmpty());
    store().info().setProp(m_mother, "2(1,1)");
    const QList<WizardWalk> cases{
        {"a new origin with weight and details",
         {{RWizard::Woher, [this] { typeOrigin("Mühlenhof"); }},
          {RWizard::Got, [this] { edit("birthWeight")->setText("85"); }},
          {RWizard::Data, [this] {
               edit("name")->setText("Bella");
               in<DateEdit>("birth")->setDateText("01.02.2022");
           }},
          {RWizard::Size, [this] {
               edit("bodySize")->setText("24");
               in<QPlainTextEdit>("defects")->setPlainText("Wirbel");
           }}},
         "Bella"},
        {"an own young",
         {{RWizard::Woher, [this] { in<QCheckBox>("ownYoung")->setChecked(true); }},
          {RWizard::JColor, [this] { in<QAbstractButton>("colourButton")->click(); }}},
         "Krümel"},
    };
    for (const WizardWalk &c : cases) {
        SCOPED_TRACE(c.what);
        m_wizard = std::make_unique<RWizard>(nullptr);
        m_wizard->show();
        walk(c.actions);
        ASSERT_EQ(m_wizard->currentId(), int(RWizard::Conclusion));
        bool stored = false;
        // nth counts the disk write that is made to fail; it rises until a finish gets through
        // without reaching the failing write, with 200 as a cap.
        for (int nth = 1; nth < 200 && !stored; ++nth) {
            SCOPED_TRACE(nth);
            m_boxes.clear();
            m_reporter.warnings.clear();
            const auto before = folderBytes();
            // failWriteAfter(0) is switched on only around finish(), so snapshots and row reads
            // are not affected.
            xbase::DiskFile::failWriteAfter(nth);
            stored = finish();
            xbase::DiskFile::failWriteAfter(0);
            if (stored)
                break;
            EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
            // The failure is reported through the fixture's reporter once, while the wizard shows
            // no message box of its own.
            ASSERT_EQ(m_reporter.warnings.size(), 1) << "told once, by the store";
            EXPECT_TRUE(m_wizard->isVisible());
            EXPECT_TRUE(m_wizard->newStammId().isEmpty());
            // Every file byte for byte as before: no partial entry survives a failed write.
            ASSERT_TRUE(folderBytes() == before) << "the files as before the finish";
        }
        ASSERT_TRUE(stored);
        EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
        EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
        const QString id = m_wizard->newStammId().trimmed();
        EXPECT_EQ(store().stockNames().getStammIdByName(c.expected).trimmed(), id);
        EXPECT_EQ(dbfRows("basis.dbf", {"NAME"}).filter(c.expected).size(), 1);
    }
    // However many finishes failed, the new origin is stored once and each expected name appears
    // once.
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).filter("Mühlenhof").size(), 1);
    EXPECT_EQ(weighings().size(), 2);
    EXPECT_EQ(rowsOf("litanim.dbf", {"TID", "NAME"}, young), QStringList{young + "|Krümel"});
}

// The first pick names a missing file and is refused with a message; the second copies a real
// file.
TEST_F(RWizardTest, AChosenPictureIsCopiedUnderAFreeNameAndBecomesTheMainPicture)
{
    const QString outside = folder() + "../import/tier.png";
    writePicture(outside, QSize(40, 30), Qt::red);
    // A file of the same name already sits in the picture folder, so the copy must take a free
    // name.
    const QString other = writePicture(pixDir() + "/tier.png", QSize(40, 30), Qt::blue);
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    const QByteArray otherBytes = otherFile.readAll();
    otherFile.close();
    QStringList asked;
    // Captured by reference: the hook returns whatever answer holds at the moment of the click.
    QString answer = folder() + "../import/gone.png";
    FileDialogs::setHook([&](const FileRequest &request) {
        asked.append(request.caption + " | " + request.filter);
        return answer;
    });
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Photo, [&] {
               auto *label = in<QLabel>("picture");
               QTest::mouseClick(label, Qt::LeftButton);
               // Only the missing file's message is recorded; nothing is expected from the file
               // dialog itself.
               EXPECT_EQ(m_boxes, QStringList{"Bild | Das zugehörige Bild konnte nicht geladen werden!"});
               // Second click on the label opens the dialog again and now gets the existing
               // picture.
               answer = outside;
               QTest::mouseClick(label, Qt::LeftButton);
           }}});
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.value(0), "Wählen Sie ein Bild... | Bilder (*.jpg;*.png;*.mng;*.tiff;*.svg;*.gif;*.bmp)");
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    // "tier.png" is taken, so the copy is stored as "tier_2.png" with an empty title and column 0.
    EXPECT_EQ(rowsOf("npho.dbf", {"ID", "P1", "T1", "COL"}, id), QStringList{id + "|tier_2.png||0"});
    // PIX "0,0" points at the first picture as the main one.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "PIX"}, id), QStringList{id + "|0,0"});
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(otherFile.readAll(), otherBytes) << "the other picture of that name stays as it was";
    EXPECT_TRUE(QFileInfo::exists(pixDir() + "/tier_2.png"));
}

// The picture is copied before the first write: a copy that fails is told and
// nothing is stored; the wizard stays open for another finish.
TEST_F(RWizardTest, APictureThatCannotBeCopiedStoresNothingAndKeepsTheWizardOpen)
{
    // The picture is chosen on the photo page; the copy only happens on finish.
    const QString outside = writePicture(folder() + "../import/tier.png", QSize(40, 30), Qt::red);
    FileDialogs::setHook([&](const FileRequest &) { return outside; });
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Photo, [this] { QTest::mouseClick(in<QLabel>("picture"), Qt::LeftButton); }}});
    // The picture folder cannot take the copy.
    const QString pictures = QDir::cleanPath(pixDir());
    // Replacing the folder with a plain file of the same path makes any copy into it fail.
    QDir(pictures).removeRecursively();
    QFile blocker(pictures);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Snapshot taken after the blocker exists, so only the finish's own changes count.
    const auto before = folderBytes();

    // The failed copy shows one "Fehler" message and stops the finish before any table is touched.
    EXPECT_FALSE(finish());
    ASSERT_EQ(m_boxes.size(), 1) << m_boxes.join("\n").toStdString();
    EXPECT_TRUE(m_boxes[0].startsWith("Fehler | ")) << m_boxes[0].toStdString();
    EXPECT_TRUE(m_wizard->isVisible());
    EXPECT_TRUE(m_wizard->newStammId().isEmpty());
    EXPECT_TRUE(folderBytes() == before);

    // With the folder back, the same wizard finishes and stores the animal with its picture.
    QFile::remove(pictures);
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME", "PIX"}, id), QStringList{id + "|Bella|0,0"});
}

// Every field of the pages takes only what its column holds, typed key by key;
// amounts follow the one rule of amount fields.
TEST_F(RWizardTest, EveryFieldTakesOnlyWhatItsColumnHolds)
{
    using W = RWizard;
    // keys are typed key by key into the field; shown is what the field must then hold.
    struct Case
    {
        int page;
        const char *field;
        QString keys;
        QString shown;
    };
    const QString forty(40, QLatin1Char('b'));
    // Lengths cap at 30, 20, 50 or 40 characters; postal code 5 and price 8 digits; "85,5" becomes
    // "855" in the weight; litter size drops letters; body size keeps 3 digits.
    const QList<Case> cases{
        {W::Woher, "origin", "Heidehof" + QString(30, QLatin1Char('x')), "Heidehof" + QString(22, QLatin1Char('x'))},
        {W::Herkunft, "clan", forty, forty.left(30)},
        {W::HerkData, "firstName", forty, forty.left(30)},
        {W::HerkData, "lastName", forty + "c", forty},
        {W::HerkData, "street", forty, forty.left(30)},
        {W::HerkData, "postCode", "123456", "12345"},
        {W::HerkData, "town", forty, forty.left(30)},
        {W::HerkCon, "businessPhone", forty, forty.left(20)},
        {W::HerkCon, "privatePhone", forty, forty.left(20)},
        {W::HerkCon, "fax", forty, forty.left(20)},
        {W::HerkCon, "mail", forty + forty, (forty + forty).left(50)},
        {W::HerkCon, "web", forty + forty, (forty + forty).left(50)},
        {W::Got, "price", "99999999999", "99999999"},
        {W::Got, "birthWeight", "85,5", "855"},
        {W::Data, "name", forty + forty, (forty + forty).left(50)},
        {W::Data, "code", forty + forty, (forty + forty).left(50)},
        {W::Size, "litterSize", "10(4,3,2,1) und mehr", "10(4,3,2,1) "},
        {W::Size, "bodySize", "2500", "250"},
    };
    QStringList shown, expected;
    Actions actions;
    for (const Case &c : cases) {
        expected << QString::number(c.page) + ":" + c.field + "=" + c.shown;
        // Several cases share a page; each new action runs the previous one first, so every field
        // on that page is typed.
        auto previous = actions.count(c.page) ? actions[c.page] : std::function<void()>([] {});
        actions[c.page] = [this, c, previous, &shown] {
            previous();
            // On the origin page the field is the combo's line edit.
            QLineEdit *field = c.page == W::Woher ? in<QComboBox>(c.field)->lineEdit() : edit(c.field);
            field->clear();
            QTest::keyClicks(field, c.keys);
            shown << QString::number(c.page) + ":" + c.field + "=" + field->text();
        };
    }
    // After the length check the name is set to "Bella", so the walk leaves the data page with a
    // plain name.
    const auto data = actions[W::Data];
    actions[W::Data] = [this, data] {
        data();
        edit("name")->setText("Bella");
    };
    walk(actions);
    EXPECT_EQ(shown, expected);
}

// The price as a German user types it, one rule with the other amount fields;
// a negative price cannot be typed.
TEST_F(RWizardTest, ThePriceTakesADecimalCommaAndIsStoredWithAPoint)
{
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Got, [this] {
               QTest::keyClicks(edit("price"), "-12,50");
               // The minus key is refused; the comma is accepted while typing.
               EXPECT_EQ(edit("price")->text(), "12,50");
           }}});
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "EURO"}, id), QStringList{id + "|12.5"});
}

// Going back never empties a page: the second pass shows the first pass's
// input, and the store takes it.
TEST_F(RWizardTest, GoingBackToTheStartAndForwardAgainKeepsEveryPagesInput)
{
    // Fills a new origin's pages, the price, the name and the body size, then goes back to the
    // first page.
    walk({{RWizard::Woher, [this] { typeOrigin("Mühlenhof"); }},
          {RWizard::Herkunft, [this] { edit("clan")->setText("von der Mühle"); }},
          {RWizard::HerkData, [this] { edit("town")->setText("Celle"); }},
          {RWizard::Got, [this] { QTest::keyClicks(edit("price"), "30"); }},
          {RWizard::Data, [this] { edit("name")->setText("Bella"); }},
          {RWizard::Size, [this] { edit("bodySize")->setText("240"); }}});
    ASSERT_EQ(m_wizard->currentId(), int(RWizard::Conclusion));
    while (m_wizard->currentId() != RWizard::Woher)
        m_wizard->back();
    // Empty Data and Color actions suppress the defaults: the walk reaches the end only if name
    // and colour were kept.
    EXPECT_EQ(walk({{RWizard::Data, [] {}}, {RWizard::Color, [] {}}}).last(), int(RWizard::Conclusion))
        << "no page needs its input again";
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    const QStringList mill = dbfRows("origin.dbf", {"BEZ", "CLAN", "ORT"}).filter(QRegularExpression("^Mühlenhof\\|"));
    EXPECT_EQ(mill, QStringList{"Mühlenhof|von der Mühle|Celle"});
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME", "EYES"}, id), QStringList{id + "|Bella|240"});
    // The price typed as "30" on the first pass is what the finish stores.
    EXPECT_EQ(rowsOf("originanim.dbf", {"T_ID", "EURO"}, id), QStringList{id + "|30"});
}

TEST_F(RWizardTest, AnOwnYoungKeepsItsChoiceAndEditsWhenTheUserGoesBackToTheList)
{
    const QString young = addYoung();
    walk({{RWizard::Woher, [this] { in<QCheckBox>("ownYoung")->setChecked(true); }},
          {RWizard::JData, [this] { edit("name")->setText("Krümelchen"); }},
          {RWizard::JColor, [this] { in<QAbstractButton>("colourButton")->click(); }},
          {RWizard::Size, [this] { in<QPlainTextEdit>("defects")->setPlainText("Wirbel am Rücken"); }}});
    ASSERT_EQ(m_wizard->currentId(), int(RWizard::Conclusion));
    // Back to the young list, where the young chosen before must still be selected.
    while (m_wizard->currentId() != RWizard::MV)
        m_wizard->back();
    EXPECT_TRUE(next()->isEnabled()) << "the young chosen before is still chosen";
    QStringList seen;
    // The empty MV action skips the default pickYoung(0), so the earlier choice is what carries
    // the walk.
    walk({{RWizard::MV, [] {}},
          {RWizard::JData, [&] { seen << edit("name")->text(); }},
          {RWizard::JColor, [&] { seen << edit("colourNames")->text(); }},
          {RWizard::Size, [&] { seen << in<QPlainTextEdit>("defects")->toPlainText(); }}});
    EXPECT_EQ(seen, QStringList({"Krümelchen", "Glatthaar Schwarz", "Wirbel am Rücken"}));
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    EXPECT_EQ(rowsOf("litanim.dbf", {"TID", "NAME", "SID"}, young), QStringList{young + "|Krümelchen|" + id});
    EXPECT_EQ(rowsOf("bem2.dbf", {"ID", "BEM"}, id + "E"), QStringList{id + "E|Wirbel am Rücken"});
}

// A birth weight without a birth date cannot be recorded: the data page says
// so, and the user either goes on without it or enters the date.
TEST_F(RWizardTest, ABirthWeightWithoutABirthDateIsToldOnTheDataPage)
{
    // The question shown when leaving the data page with a weight but no birth date.
    const QString question = "Geburtsdatum... | Ohne Geburtsdatum kann kein Geburtsgewicht festgelegt werden!\n\nDas "
                             "Geburtsgewicht wird nicht gespeichert. Trotzdem weiter?";
    struct Case
    {
        const char *what;
        QString weight, birth;
        int answer;
        QStringList told;
        int page;
    };
    // Answer 0 goes on to the colour page; answer 1 stays on the data page; no question with a
    // date or without a weight.
    const QList<Case> cases{
        {"going on without the weight", "85", "", 0, {question}, RWizard::Color},
        {"staying to enter the date", "85", "", 1, {question}, RWizard::Data},
        {"with a birth date", "85", "01.02.2022", 1, {}, RWizard::Color},
        {"without a weight", "", "", 1, {}, RWizard::Color},
    };
    for (const Case &c : cases) {
        m_wizard = std::make_unique<RWizard>(nullptr);
        m_wizard->show();
        walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
              {RWizard::Got, [&] { edit("birthWeight")->setText(c.weight); }},
              {RWizard::Data, [&] {
                   edit("name")->setText("Bella");
                   in<DateEdit>("birth")->setDateText(c.birth);
                   m_boxes.clear();
                   // Installed inside the data page's action, so only the click that leaves this
                   // page gets this case's answer.
                   MessageBoxes::setHook([this, answer = c.answer](const MessageRequest &request) {
                       m_boxes.append(request.title + " | " + request.text);
                       return answer;
                   });
               }},
              {RWizard::Color, [] {}}}); // no colour: the walk ends on the colour page
        // The empty Color action leaves the colour page blocked, so the walk ends there or on the
        // data page.
        EXPECT_EQ(m_boxes, c.told) << c.what;
        EXPECT_EQ(m_wizard->currentId(), c.page) << c.what;
    }
}

// The details page gives the body size in millimetres, as the condition page shows it.
TEST_F(RWizardTest, TheBodySizeIsGivenInMillimetres)
{
    walk({{RWizard::Woher, [this] { typeOrigin("Sonnenhof"); }},
          {RWizard::Size, [this] {
               // Collects every label text of the details page to find its unit.
               const QStringList units = [this] {
                   QStringList texts;
                   for (const QLabel *label : m_wizard->currentPage()->findChildren<QLabel *>())
                       texts << label->text();
                   return texts;
               }();
               EXPECT_TRUE(units.contains("mm"));
               EXPECT_FALSE(units.contains("cm"));
               QTest::keyClicks(edit("bodySize"), "12,50");
               // The comma is dropped while typing: "12,50" becomes "1250" millimetres, stored as
               // typed.
               EXPECT_EQ(edit("bodySize")->text(), "1250");
           }}});
    ASSERT_TRUE(finish());
    const QString id = m_wizard->newStammId().trimmed();
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "EYES"}, id), QStringList{id + "|1250"});
}
