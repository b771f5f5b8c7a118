/*
 * Drives IllnessWidget and its KrankDlg entry dialog on the HealthTest fixture. Clock is pinned,
 * so dates, colours and generated ids are fixed. enterIllness fills the modal dialog from
 * withDialog's zero timer while neuClicked runs, then processes events so the list catches up with
 * the store. The tests check the list's entry rows and their child treatment lines against the
 * rows of ill.dbf and idau.dbf. IllnessId is also tested on its own for how it steps around taken
 * ids, and HealthReports hooks are installed to count report runs.
 */
#include "HealthFixture.h"
#include "StoreStock.h"

#include "Clock.h"
#include "DateEdit.h"
#include "HealthReports.h"
#include "IllnessId.h"
#include "IllnessWidget.h"
#include "KRANKHEIT_.h"
#include "KrankDlg.h"
#include "MEDIKATION_.h"
#include "ProgramSettings.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QCoreApplication>
#include <QTextEdit>

namespace {

class IllnessWidgetTest : public HealthTest
{
protected:
    // One test installs both HealthReports entries with lambdas that capture its locals. They are
    // closed here before the base teardown closes the folder.
    void TearDown() override
    {
        HealthReports::medicationPlan.close();
        HealthReports::sickRecord.close();
        HealthTest::TearDown();
    }

    // A new entry through the dialog: onset, days and finding.
    void enterIllness(IllnessWidget &widget, const QDate &onset, int days, const QString &finding,
                      const QString &vet = QString())
    {
        // The fill-in runs inside the modal loop that neuClicked opens. The vet is set only when
        // one is given; otherwise the dialog keeps its default ("kein Arzt", as a later test
        // reads).
        withDialog<KrankDlg>(
            [&](KrankDlg &dialog) {
                dialog.dateField()->setDate(onset);
                dialog.daysField()->setValue(days);
                dialog.findingField()->setPlainText(finding);
                dialog.frequencyList()->setCurrentText("2x täglich");
                dialog.amountList()->setCurrentText("1 Tropfen");
                dialog.medicationField()->setPlainText("Baytril");
                if (!vet.isEmpty())
                    dialog.vetList()->setCurrentText(vet);
                // closeMe is the dialog's own saving close. withDialog rejects the dialog
                // afterwards only if it is still visible, which is what happens when closeMe
                // refuses.
                dialog.closeMe();
            },
            [&] { widget.neuClicked(); });
        QCoreApplication::processEvents(); // the list reads the store
    }

    // Returns only top-level entry items; their treatment lines are reached through child().
    static QStandardItem *cell(const IllnessWidget &widget, int row, int column)
    {
        return widget.model()->item(row, column);
    }
};

} // namespace

TEST_F(IllnessWidgetTest, ARunningTreatmentShowsItsPeriodInTheRunningColour)
{
    // Today is 5 March 2008, which falls within the 10-day treatment that begins on 3 March.
    Clock::setNow(QDateTime(QDate(2008, 3, 5), QTime(10, 0, 0)));
    const QString vet = addVet("Dr. Bell");
    IllnessWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadIllnesses(m_bella);
    // 3 March plus 10 days runs to 13 March. The date cell therefore shows "03.03.-13.03.08" on
    // the colour (247, 227, 206), and the finding's line break is shown as a space.
    enterIllness(widget, QDate(2008, 3, 3), 10, "Husten\nstark", "Dr. Bell");
    // A zero-day entry gets no treatment line in the list, but idau.dbf still receives a row whose
    // END equals the onset date.
    enterIllness(widget, QDate(2008, 2, 1), 0, "Kratzer");

    ASSERT_EQ(widget.model()->rowCount(), 2);
    QStandardItem *date = cell(widget, 0, IllnessWidget::DateColumn);
    EXPECT_EQ(date->text(), "03.03.-13.03.08");
    EXPECT_EQ(date->background().color(), QColor(247, 227, 206));
    EXPECT_EQ(cell(widget, 0, IllnessWidget::FindingColumn)->text(), "Husten stark");
    EXPECT_EQ(cell(widget, 0, IllnessWidget::VetColumn)->text(), "Dr. Bell");
    ASSERT_EQ(date->rowCount(), 1);
    // The stored dosage "2x täglich§§1 Tropfen" appears in the cell with a space in place of "§§".
    EXPECT_EQ(date->child(0, IllnessWidget::MedicationColumn)->text(), ", 2x täglich 1 Tropfen");
    EXPECT_EQ(date->child(0, IllnessWidget::FindingColumn)->background().color(), QColor(247, 227, 206));
    EXPECT_EQ(cell(widget, 1, IllnessWidget::DateColumn)->text(), "01.02.08");
    EXPECT_EQ(cell(widget, 1, IllnessWidget::DateColumn)->rowCount(), 0) << "no treatment line for 0 days";
    EXPECT_EQ(dbfRows("idau.dbf", {"DAUER", "DOS", "END"}),
              (QStringList{"10|2x täglich§§1 Tropfen|2008-03-13", "0|2x täglich§§1 Tropfen|2008-02-01"}));
    // The vet's id goes into AZID; the entry without a vet leaves AZID empty. DATE is stored in
    // ISO form.
    EXPECT_EQ(dbfRows("ill.dbf", {"AZID", "DATE"}), (QStringList{vet + "|2008-03-03", "|2008-02-01"}));

    // Seen later the treatment is over; ending today counts as over.
    for (const QDate &today : {QDate(2008, 3, 20), QDate(2008, 3, 13)}) {
        // 20 March is after the end and 13 March is the end day itself. In both cases the plain
        // date and no background are shown, but the treatment line stays.
        Clock::setToday(today);
        widget.loadIllnesses(m_bella);
        date = cell(widget, 0, IllnessWidget::DateColumn);
        EXPECT_EQ(date->text(), "03.03.08");
        EXPECT_EQ(date->background().style(), Qt::NoBrush);
        EXPECT_EQ(date->rowCount(), 1);
    }
}

TEST_F(IllnessWidgetTest, TheTreatmentEndIsRightInTheUsersDateFormat)
{
    // Even with an ISO user date format, the stored and displayed dates match the dd.MM.yy case
    // and no message box appears.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-dd");
    Clock::setNow(QDateTime(QDate(2008, 3, 5), QTime(10, 0, 0)));
    IllnessWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadIllnesses(m_bella);
    enterIllness(widget, QDate(2008, 3, 3), 10, "Husten");
    // On failure, the texts of the recorded boxes are printed.
    EXPECT_TRUE(m_shown.isEmpty()) << shownTexts().join("|").toStdString();
    EXPECT_EQ(dbfRows("idau.dbf", {"END"}), QStringList{"2008-03-13"});
    EXPECT_EQ(dbfRows("ill.dbf", {"DATE"}), QStringList{"2008-03-03"});
    EXPECT_EQ(cell(widget, 0, IllnessWidget::DateColumn)->text(), "03.03.-13.03.08");
}

TEST_F(IllnessWidgetTest, AnIllnessNeedsADate)
{
    IllnessWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadIllnesses(m_bella);
    withDialog<KrankDlg>(
        [&](KrankDlg &dialog) {
            // With the date cleared, closeMe refuses: exactly one message is shown, the dialog
            // stays open for withDialog to reject, and nothing is written.
            dialog.dateField()->clearDate();
            dialog.findingField()->setPlainText("Husten");
            dialog.closeMe();
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        },
        [&] { widget.neuClicked(); });
    EXPECT_EQ(shownTexts(), QStringList{"Es fehlt das Datum!"});
    EXPECT_TRUE(dbfRows("ill.dbf", {"ID"}).isEmpty());
}

TEST_F(IllnessWidgetTest, TwoPastesInOneSecondGiveTwoIds)
{
    // The id is the animal id followed by ddMMyy and hhmmss of Clock's now: 05.03.08 at 10:11:12
    // gives "050308101112".
    Clock::setNow(QDateTime(QDate(2008, 3, 5), QTime(10, 11, 12)));
    const QString vet = addVet("Dr. Bell");
    IllnessWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadIllnesses(m_bella);
    enterIllness(widget, QDate(2008, 3, 3), 10, "Husten", "Dr. Bell");
    const QString first = m_bella + "050308101112";
    EXPECT_EQ(cell(widget, 0, IllnessWidget::IdColumn)->text(), first);

    // Kira becomes the current animal; the copy comes from Bella's entry while her list is still
    // loaded.
    const QString kira = m_builder->addStammtier("Kira", "weiblich").trimmed();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(kira));
    // The treatment child line is selected, and the copy acts on the entry it belongs to.
    widget.view()->setCurrentIndex(cell(widget, 0, 0)->child(0, 0)->index());
    widget.copyMe();
    widget.clearIllnesses();
    widget.loadIllnesses(kira);
    // Context-menu action 5 is checked as the paste action.
    EXPECT_TRUE(widget.contextMenu()->actions().at(5)->isEnabled()) << "paste";
    // Both pastes happen within the same pinned second. The first gets Kira's id plus the
    // timestamp, and the second must step aside to a different id of at most 20 characters.
    widget.pasteMe();
    widget.pasteMe();
    QCoreApplication::processEvents();
    ASSERT_EQ(widget.model()->rowCount(), 2);
    const QString a = cell(widget, 0, IllnessWidget::IdColumn)->text();
    const QString b = cell(widget, 1, IllnessWidget::IdColumn)->text();
    EXPECT_EQ(a, kira + "050308101112");
    EXPECT_NE(a, b);
    EXPECT_LE(b.size(), 20);
    EXPECT_EQ(cell(widget, 1, IllnessWidget::VetColumn)->text(), "Dr. Bell");
    EXPECT_EQ(cell(widget, 1, IllnessWidget::DateColumn)->text(), "03.03.08");
    // Pasted entries keep the vet and the onset date but get no treatment, so idau.dbf still holds
    // only Bella's first entry.
    EXPECT_EQ(cell(widget, 1, IllnessWidget::DateColumn)->rowCount(), 0) << "the treatment is not copied";
    EXPECT_EQ(dbfRows("ill.dbf", {"ID", "TID", "AZID"}),
              (QStringList{first + "|" + m_bella + "|" + vet, a + "|" + kira + "|" + vet, b + "|" + kira + "|" + vet}));
    EXPECT_EQ(dbfRows("idau.dbf", {"KID"}), QStringList{first});
}

TEST_F(IllnessWidgetTest, NewIdsStepAsideWithinTheColumn)
{
    // The last second of 5 March, so stepping past every suffix rolls over to the next day.
    const QDateTime moment(QDate(2008, 3, 5), QTime(23, 59, 59));
    QStringList taken;
    const auto isTaken = [&](const QString &id) { return taken.contains(id); };
    // Each new id is added to the taken list before the next call, so every call has to avoid all
    // ids made so far.
    for (int i = 0; i < 40; ++i)
        taken.append(IllnessId::make("1234567", moment, isTaken));
    taken.removeDuplicates();
    EXPECT_EQ(taken.size(), 40);
    for (const QString &id : taken)
        EXPECT_LE(id.size(), 20) << id.toStdString();
    // "1234567" + "050308" + "235959" is 19 characters. Its first step-aside appends "1" and
    // reaches the 20-character limit.
    EXPECT_EQ(taken.first(), "1234567050308235959");
    EXPECT_EQ(taken[1], "12345670503082359591");
    // The 37th id drops the suffix and uses the next second, 00:00:00 on 06.03.08.
    EXPECT_EQ(taken[36], "1234567060308000000") << "the next second once every suffix is used";
}

TEST_F(IllnessWidgetTest, ChangingAndDeletingActOnTheEntryOfATreatmentLine)
{
    Clock::setNow(QDateTime(QDate(2008, 3, 5), QTime(10, 0, 0)));
    IllnessWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadIllnesses(m_bella);
    enterIllness(widget, QDate(2008, 3, 3), 10, "Husten");
    // With the treatment line selected, modClicked opens the dialog on the owning entry, filled
    // with its stored values. The vet shows "kein Arzt" because none was given.
    widget.view()->setCurrentIndex(cell(widget, 0, 0)->child(0, 0)->index());
    withDialog<KrankDlg>(
        [&](KrankDlg &dialog) {
            EXPECT_EQ(dialog.findingField()->toPlainText(), "Husten");
            EXPECT_EQ(dialog.daysField()->value(), 10);
            EXPECT_EQ(dialog.frequencyList()->currentText(), "2x täglich");
            EXPECT_EQ(dialog.amountList()->currentText(), "1 Tropfen");
            EXPECT_EQ(dialog.vetList()->currentText(), "kein Arzt");
            dialog.findingField()->setPlainText("Schnupfen");
            // One day from 3 March ends on 4 March, before today (5 March), so the date cell loses
            // its period and idau.dbf gets END 2008-03-04.
            dialog.daysField()->setValue(1);
            dialog.closeMe();
        },
        [&] { widget.modClicked(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(cell(widget, 0, IllnessWidget::FindingColumn)->text(), "Schnupfen");
    EXPECT_EQ(cell(widget, 0, IllnessWidget::DateColumn)->text(), "03.03.08");
    EXPECT_EQ(dbfRows("idau.dbf", {"DAUER", "END"}), QStringList{"1|2008-03-04"});

    widget.view()->setCurrentIndex(cell(widget, 0, 0)->child(0, 0)->index());
    // The first confirmation is answered with 1 and keeps the entry. The second delClicked finds
    // the queue empty, gets 0 and deletes the entry from both tables.
    m_answers = {1};
    widget.delClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.model()->rowCount(), 1) << "\"&Nein\" keeps it";
    widget.view()->setCurrentIndex(cell(widget, 0, 0)->child(0, 0)->index());
    widget.delClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.model()->rowCount(), 0);
    EXPECT_TRUE(dbfRows("ill.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(dbfRows("idau.dbf", {"KID"}).isEmpty());
}

TEST_F(IllnessWidgetTest, TheMedicationPlanRunsForAllAnimalsEvenWhenTheShownOneHasNone)
{
    int plans = 0;
    QStringList records;
    // Installing the hooks enables the sheet buttons; the counters show whether each report
    // actually ran.
    HealthReports::medicationPlan.install([&](QWidget *) { ++plans; });
    HealthReports::sickRecord.install([&](QWidget *, const QString &animal) { records.append(animal); });
    IllnessWidget widget;
    widget.show(); // a shown list follows the store at once
    widget.loadIllnesses(m_bella);
    EXPECT_TRUE(widget.planButton()->isEnabled());
    // The plan covers all animals, so it runs even though Bella has no illness entries.
    widget.planButton()->click();
    EXPECT_EQ(plans, 1);
    // The sick record refuses an animal with no entries: one message is shown and the hook is
    // never called.
    widget.sickRecordButton()->click();
    EXPECT_EQ(shownTexts(), QStringList{"Zu wenig Daten vorhanden!"});
    EXPECT_TRUE(records.isEmpty()) << "the sick record of an animal without entries is refused";
}

TEST_F(IllnessWidgetTest, SheetButtonsStayDisabledWithoutTheReports)
{
    // Nothing is installed here, and the previous test's TearDown closed both reports, so both
    // buttons start disabled.
    IllnessWidget widget;
    EXPECT_FALSE(widget.planButton()->isEnabled());
    EXPECT_FALSE(widget.sickRecordButton()->isEnabled());
}
