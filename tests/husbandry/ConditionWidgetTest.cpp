/*
 * Exercises the condition page and its body data section FehlerWidget against the store. Defects
 * are kept as one memo under the animal's key followed by "E" and edited in FehlerInputDlg. The
 * body size goes to stock field 13 and a hand-typed litter strength to the animal's prop, both
 * saved by one button. The tests check what is shown, what is written or left unwritten, the input
 * limits, the read-only strength of own-bred animals, and how hiding sections switches the filler.
 */
#include "HealthFixture.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "COLOR_.h"
#include "Clock.h"
#include "ConditionWidget.h"
#include "EachWriteFailing.h"
#include "FehlerInputDlg.h"
#include "FehlerWidget.h"
#include "IllnessWidget.h"
#include "KRANKHEIT_.h"
#include "STAMMTIER_.h"
#include "WAAGE_.h"
#include "SpecialItemModel.h"
#include "WaageWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

using ConditionWidgetTest = HealthTest;

} // namespace

TEST_F(ConditionWidgetTest, AMultiLineDefectSurvivesAnEdit)
{
    store().husbandry().setBemerkung2(m_bella + "E", "Wirbel am Rücken\nKnick im Ohr");
    FehlerWidget section;
    section.loadBodyData(m_bella);
    // The view joins the stored lines with spaces; the dialog below keeps the line breaks.
    EXPECT_EQ(section.defectView()->toPlainText(), "Wirbel am Rücken Knick im Ohr") << "the view shows one running text";

    // The first lambda works the FehlerInputDlg that modEntry, called in the second, opens.
    withDialog<FehlerInputDlg>(
        [&](FehlerInputDlg &dialog) {
            // The dialog shows the stored line breaks as they are.
            EXPECT_EQ(dialog.textField()->toPlainText(), "Wirbel am Rücken\nKnick im Ohr");
            dialog.textField()->append("Zahnfehler");
            dialog.ok_pressed();
        },
        [&] { section.modEntry(); });
    // dbfRows joins the requested columns with "|" and shows the stored line breaks as \n.
    EXPECT_EQ(dbfRows("bem2.dbf", {"ID", "BEM"}),
              QStringList{m_bella + "E|Wirbel am Rücken\\nKnick im Ohr\\nZahnfehler"});
    EXPECT_EQ(section.defectView()->toPlainText(), "Wirbel am Rücken Knick im Ohr Zahnfehler");

    // Cancelled, or accepted empty for an animal without defects: nothing is written.
    withDialog<FehlerInputDlg>([](FehlerInputDlg &dialog) { dialog.textField()->clear(); }, [&] { section.modEntry(); });
    // Kira has no defects, so an empty, accepted dialog for her must add no row either.
    const QString kira = m_builder->addStammtier("Kira", "weiblich").trimmed();
    FehlerInputDlg empty(nullptr, kira);
    EXPECT_TRUE(empty.textField()->toPlainText().isEmpty());
    empty.ok_pressed();
    EXPECT_EQ(dbfRows("bem2.dbf", {"ID"}), QStringList{m_bella + "E"});
}

TEST_F(ConditionWidgetTest, TheLitterPlaceholderIsStoredOnlyWhenTyped)
{
    FehlerWidget section;
    section.loadBodyData(m_bella);
    // "0 (0,0)" is the placeholder for an animal with no stored strength.
    EXPECT_EQ(section.strengthField()->text(), "0 (0,0)");
    EXPECT_FALSE(section.saveButton()->isEnabled());
    section.sizeField()->setText("250");
    EXPECT_TRUE(section.saveButton()->isEnabled());
    section.saveSize();
    EXPECT_FALSE(section.saveButton()->isEnabled());
    // Only the size changed, so only stock field 13 is written.
    EXPECT_EQ(store().stock().getStammField(m_bella, 13), "250");
    EXPECT_TRUE(dbfRows("props.dbf", {"WHAT"}).isEmpty()) << "nothing stored, nothing edited";

    section.strengthField()->setText("4 (3,1)");
    section.saveSize();
    // A typed strength differs from the placeholder and is stored as the animal's prop.
    EXPECT_EQ(store().info().getProp(m_bella), "4 (3,1)");
    section.loadBodyData(m_bella);
    EXPECT_EQ(section.strengthField()->text(), "4 (3,1)");
    EXPECT_EQ(section.sizeField()->text(), "250");
}

// Size and strength are saved together: a failed write keeps both unsaved and the button on.
TEST_F(ConditionWidgetTest, EachFailedWriteKeepsSizeAndStrengthUnsaved)
{
    FehlerWidget section;
    section.loadBodyData(m_bella);
    section.sizeField()->setText("250");
    section.strengthField()->setText("4 (3,1)");
    // The lambda reports a save as done by the button turning off; checkEachWriteFailing's count
    // must exceed one, as the save makes more than one write.
    const int failed = checkEachWriteFailing([&] {
        section.saveSize();
        return !section.saveButton()->isEnabled();
    });
    EXPECT_GT(failed, 1);
    EXPECT_EQ(store().stock().getStammField(m_bella, 13), "250");
    EXPECT_EQ(store().info().getProp(m_bella), "4 (3,1)");
}

TEST_F(ConditionWidgetTest, AnOwnBredAnimalShowsItsLittersStrengthReadOnly)
{
    const QString bruno = m_builder->addStammtier("Bruno", "männlich").trimmed();
    const QString litter = m_builder->addWurf(m_bella, bruno, "01.01.2008").trimmed();
    const QString young = m_builder->addJungtier(litter, "1", "Kira", "weiblich").trimmed();
    m_builder->addJungtier(litter, "2", "Kuno", "männlich");
    STAMMTIER_ kira;
    kira.name = "Kira";
    kira.sex = "weiblich";
    kira.status = "1";
    // wid ties the stock animal to the young Kira of the litter, making it own-bred.
    kira.wid = young;
    const QString stock = store().stock().addStammtier(kira, COLOR_(), true).trimmed();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(stock));

    FehlerWidget section;
    section.loadBodyData(stock);
    // The strength comes from the litter, not from a prop.
    EXPECT_EQ(section.strengthField()->text(), store().litters().getWurfStaerkeText(litter));
    EXPECT_TRUE(section.strengthField()->isReadOnly());
    section.strengthField()->setText("9 (9,0)");
    EXPECT_FALSE(section.saveButton()->isEnabled()) << "not for the read-only strength";
    section.sizeField()->setText("230");
    section.saveSize();
    // No prop is written for an own-bred animal, and getProp gives a null string.
    EXPECT_TRUE(store().info().getProp(stock).isNull());
    EXPECT_EQ(store().stock().getStammField(stock, 13), "230");
}

TEST_F(ConditionWidgetTest, HidingWeightsAndIllnessesShowsTheFiller)
{
    ConditionWidget page;
    page.show();
    EXPECT_FALSE(page.filler()->isVisible());
    page.openCloseFehler();
    EXPECT_FALSE(page.filler()->isVisible()) << "the body data do not count";
    EXPECT_EQ(page.title(ConditionWidget::BodySection)->text(), "Körperbau/-daten verborgen");
    // Hiding weights as well still leaves the illnesses open.
    page.openCloseWaage();
    EXPECT_FALSE(page.filler()->isVisible());
    page.toggle(ConditionWidget::IllnessSection)->click();
    // The filler appears only once both weights and illnesses are hidden.
    EXPECT_TRUE(page.filler()->isVisible());
    EXPECT_FALSE(page.illnesses()->isVisible());
    EXPECT_EQ(page.title(ConditionWidget::IllnessSection)->text(), "Krankheiten verborgen");
    page.openCloseWaage();
    // Reopening weights hides the filler again.
    EXPECT_FALSE(page.filler()->isVisible());
    EXPECT_TRUE(page.weights()->isVisible());
    EXPECT_EQ(page.title(ConditionWidget::WeightSection)->text(), "Gewichtskontrolle:");
}

TEST_F(ConditionWidgetTest, LoadingAndClearingReachEverySection)
{
    Clock::setToday(QDate(2008, 6, 1));
    addWeighing(m_bella, "05.03.2008", "500");
    KRANKHEIT_ illness;
    illness.id = "k1";
    illness.tid = m_bella;
    illness.dateText = "03.03.2008";
    store().husbandry().addKrankheit(illness);
    store().husbandry().setBemerkung2(m_bella + "E", "Knick");

    ConditionWidget page;
    page.loadAnimal(m_bella);
    EXPECT_EQ(page.weights()->model()->rowCount(), 1);
    EXPECT_EQ(page.illnesses()->model()->rowCount(), 1);
    EXPECT_EQ(page.bodyData()->defectView()->toPlainText(), "Knick");
    // clearAnimal empties all three sections, and the strength falls back to its placeholder.
    page.clearAnimal();
    EXPECT_EQ(page.weights()->model()->rowCount(), 0);
    EXPECT_EQ(page.illnesses()->model()->rowCount(), 0);
    EXPECT_TRUE(page.bodyData()->defectView()->toPlainText().isEmpty());
    EXPECT_EQ(page.bodyData()->strengthField()->text(), "0 (0,0)");
}

// The size in whole millimetres up to 2000 and a hand-typed litter strength of
// twelve characters, as the entry wizard takes them; typed key by key.
TEST_F(ConditionWidgetTest, SizeAndStrengthTakeOnlyWhatTheirFieldsHold)
{
    FehlerWidget section;
    section.loadBodyData(m_bella);
    struct Case
    {
        QLineEdit *field;
        const char *keys;
        const char *shown;
    };
    // The size field takes digits only and at most 2000, so the comma is dropped and "2500" stops
    // at "250"; the strength field stops after twelve characters.
    for (const Case &c : {Case{section.sizeField(), "12,50", "1250"}, Case{section.sizeField(), "2500", "250"},
                          Case{section.strengthField(), "12345678901234", "123456789012"}}) {
        c.field->clear();
        QTest::keyClicks(c.field, c.keys);
        EXPECT_EQ(c.field->text(), c.shown) << c.keys;
    }
    const QFontMetrics metrics = section.strengthField()->fontMetrics();
    // The field must be wide enough to show all twelve digits in its font.
    EXPECT_GE(section.strengthField()->width(), metrics.horizontalAdvance("123456789012"))
        << "every character the field takes is seen";
}

// A strength stored longer than the field's limit is shown and stored again
// whole, never cut to the field.
TEST_F(ConditionWidgetTest, ALongerStoredStrengthIsNeitherShownNorStoredCut)
{
    const QString stored = "14 (6,5,2,1) laut Züchter";
    // The stored text has 25 characters, more than the field's limit of 12.
    store().info().setProp(m_bella, stored);
    FehlerWidget section;
    section.loadBodyData(m_bella);
    EXPECT_EQ(section.strengthField()->text(), stored);
    section.sizeField()->setText("240");
    section.saveSize();
    // Saving the size writes the strength back unchanged, all 25 characters.
    EXPECT_EQ(store().info().getProp(m_bella), stored);
    section.clearBodyData();
    section.strengthField()->clear();
    QTest::keyClicks(section.strengthField(), "12345678901234");
    EXPECT_EQ(section.strengthField()->text(), "123456789012") << "the limit is back for the next animal";
}
