/*
 * Tests the breeding-date dialog and its timeline painter. The painter turns a mating date and
 * four day spans into five date texts. Its span areas, once painted, open a span dialog on click.
 * The accepted span is written to the program settings, where the next dialog reads it. In free
 * mode the dialog lists breeding females and fills a date list from their mating entries, falling
 * back to today.
 */
#include "MatingFixture.h"

#include "DDPaint.h"
#include "DayDelayDlg.h"
#include "DeckDateDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Returns the combo box's item texts in index order.
QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

using DeckDateDlgTest = MatingTest;

} // namespace

TEST_F(DeckDateDlgTest, AMatingDateGivesBirthNextMatingSeparationAndHandOver)
{
    DeckDateDlg dialog(nullptr, false, "01.03.2008");
    EXPECT_EQ(dialog.windowTitle(), "Zuchttermine ausgehend vom Datum des Zusammensetzens 01.03.2008...");
    const DDPaint *paint = dialog.timeline();
    EXPECT_EQ(paint->size(), QSize(590, 230));
    // Taking the spans as 60, 68, 30 and 30, the birth falls at 01.03 + 68 days = 08.05. The next
    // text is the birth + 60 = 07.07, and the two last are the birth + 30 = 07.06.
    EXPECT_EQ(paint->dateTexts(), (QStringList{"01.03.2008", "07.07.2008", "08.05.2008", "07.06.2008", "07.06.2008"}));
    EXPECT_EQ(items(paint->dateList()), QStringList{"01.03.2008"});
}

TEST_F(DeckDateDlgTest, ClickingTheGestationSpanChangesItAndStoresIt)
{
    DeckDateDlg dialog(nullptr, false, "01.03.2008");
    DDPaint *paint = dialog.timeline();
    paint->grab(); // painted once: the span fields are known
    ASSERT_EQ(paint->spanAreas().size(), 4);
    const QPoint gestation = paint->spanAreas()[DDPaint::Gestation].center();
    // The painter is fixed at 590×230, so the gestation area's centre is a fixed point.
    EXPECT_EQ(gestation, QPoint(188, 126));

    QString label;
    // This runs when the click opens the span dialog. It checks the current 68 days, sets 70, and
    // accepts with "&Übernehmen".
    onNextDialog([&](QDialog *d) {
        auto *span = qobject_cast<DayDelayDlg *>(d);
        ASSERT_NE(span, nullptr);
        EXPECT_EQ(span->field()->value(), 68);
        span->field()->setValue(70);
        for (QPushButton *b : span->findChildren<QPushButton *>())
            if (b->text() == "&Übernehmen")
                b->click();
    });
    QTest::mouseClick(paint, Qt::LeftButton, {}, gestation);
    EXPECT_EQ(paint->spans(), (QList<int>{60, 70, 30, 30}));
    // With 70 days the birth moves to 10.05, and every date derived from it moves by two days.
    EXPECT_EQ(paint->dateTexts(), (QStringList{"01.03.2008", "09.07.2008", "10.05.2008", "09.06.2008", "09.06.2008"}));
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::ModGeb), 70);

    // A new timeline reads the changed span; a click beside the fields does nothing.
    DeckDateDlg again(nullptr, false, "01.03.2008");
    EXPECT_EQ(again.timeline()->dateTexts()[DDPaint::BirthText], "10.05.2008");
    // A point outside the four span areas opens no dialog, so the span stays 70.
    QTest::mouseClick(again.timeline(), Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(again.timeline()->spans()[DDPaint::Gestation], 70);
}

TEST_F(DeckDateDlgTest, FreeModeStartsFromTheFemalesMatingDatesOrToday)
{
    // No breeding female at all: today, and the date list stays empty.
    {
        DeckDateDlg dialog(nullptr, true, QString());
        EXPECT_EQ(dialog.windowTitle(), "Zuchtdaten und -termine kalkulieren...");
        EXPECT_EQ(dialog.females()->count(), 0);
        // Without a female the start is today, which the fixture's clock gives as 01.06.2008.
        EXPECT_EQ(dialog.timeline()->dateTexts()[DDPaint::MatedText], "01.06.2008");
        EXPECT_EQ(dialog.timeline()->dateList()->count(), 0);
    }

    buildPair();
    addPairing(m_max, m_dora, "", "01.03.2008");
    addPairing(m_max, m_dora, "01.04.2008", "");
    addPairing(m_max, m_dora, "", "10.04.2008");
    DeckDateDlg dialog(nullptr, true, QString());
    EXPECT_EQ(items(dialog.females()), QStringList{"Dora"});
    // Only the entries with their last date filled are listed; the one dated 01.04.2008 in the
    // other slot is left out. The first listed date gives the birth: 01.03 + 68 = 08.05.
    EXPECT_EQ(items(dialog.timeline()->dateList()), (QStringList{"01.03.2008", "10.04.2008"}));
    EXPECT_EQ(dialog.timeline()->dateTexts()[DDPaint::BirthText], "08.05.2008");

    // Choosing another date recomputes without adding one.
    emit dialog.timeline()->dateList()->textActivated("10.04.2008");
    // 10.04 + 68 days = 17.06.
    EXPECT_EQ(dialog.timeline()->dateTexts()[DDPaint::BirthText], "17.06.2008");
    EXPECT_EQ(dialog.timeline()->dateList()->count(), 2);

    // A female without entries starts from today, which the list then holds.
    const QString erna = m_builder->addStammtier("Erna", "weiblich").simplified();
    dialog.timeline()->setWeibchen(erna);
    EXPECT_EQ(items(dialog.timeline()->dateList()), QStringList{"01.06.2008"});
    // Today 01.06 + 68 days = 08.08.
    EXPECT_EQ(dialog.timeline()->dateTexts()[DDPaint::BirthText], "08.08.2008");
}
