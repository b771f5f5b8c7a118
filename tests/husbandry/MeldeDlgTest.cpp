/*
 * Tests MeldeDlg, the cleaning reminder, on the CageTest fixture. Only cages that hold an animal
 * and whose next cleaning is due count for hasDueBecken and get marked in the dialog's list.
 * doToday and doAllToday write today as the new cleaning date. The dates below imply a today of
 * 09.03.2009, since a cage cleaned on 01.03.2009 with a 7-day cycle is due yesterday.
 */
#include "CageFixture.h"
#include "StoreCages.h"

#include "BECKEN_.h"
#include "MeldeDlg.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

#include <QAction>

namespace {
using MeldeDlgTest = CageTest;

// One line per top-level row: the cage name, the day difference, and the due flag stored as the
// difference cell's UserRole data.
QStringList rows(const SpecialItemModel &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines.append(model.item(row, MeldeDlg::ColBez)->text() + "|" + model.item(row, MeldeDlg::ColDiff)->text() + "|" +
                     model.item(row, MeldeDlg::ColDiff)->data(Qt::UserRole).toString());
    return lines;
}
} // namespace

TEST_F(MeldeDlgTest, OnlyOccupiedCagesThatAreDueRemind)
{
    const QString empty = addCage("Leer", "01.03.2009", 7); // due yesterday, nobody lives there
    // The empty cage is overdue but nobody lives in it, so it does not count.
    EXPECT_FALSE(MeldeDlg::hasDueBecken());
    const QString later = addCage("Später", "08.03.2009", 7);
    putInCage(m_bella, later);
    EXPECT_FALSE(MeldeDlg::hasDueBecken()) << "the occupied cage is not due yet";
    // Once Max moves into the overdue cage, a reminder is due.
    putInCage(addStock("Max", "männlich"), empty);
    EXPECT_TRUE(MeldeDlg::hasDueBecken());
}

TEST_F(MeldeDlgTest, ListsOccupiedCagesMostOverdueFirstAndCleaningClearsTheMark)
{
    // Cleaned on 02.03 with a 7-day cycle, so it is due on 09.03, which is today: the difference
    // is 0 and the cage is due.
    const QString today = addCage("Heute", "02.03.2009", 7);
    const QString late = addCage("Spät", "25.02.2009", 7); // five days overdue
    // Next cleaning is on 15.03, six days ahead and not due. "Leer" stays out of the list because
    // it is empty.
    const QString later = addCage("Später", "08.03.2009", 7);
    addCage("Leer", "01.03.2009", 7);
    putInCage(m_bella, today);
    putInCage(addStock("Max", "männlich"), late);
    putInCage(addStock("Moritz", "männlich"), later);

    MeldeDlg dialog(nullptr);
    SpecialItemModel &model = *dialog.model();
    // Occupied cages are listed most overdue first, and only the first two are flagged as due.
    EXPECT_EQ(rows(model), (QStringList{"Spät|5|true", "Heute|0|true", "Später|6|false"}));
    // The overdue cage's next-cleaning cell is drawn in dark red.
    EXPECT_EQ(model.item(0, MeldeDlg::ColNext)->foreground().color(), QColor(Qt::darkRed));

    dialog.view()->setCurrentIndex(model.index(1, 0));
    // Cleaning "Heute" today (09.03) moves its next cleaning to 16.03, seven days ahead and no
    // longer due.
    dialog.doToday();
    EXPECT_EQ(rows(model)[1], "Heute|7|false");
    EXPECT_EQ(store().cages().getBecken(today).nextCleanText, "16.03.2009");

    m_answers = {1}; // "&Nur überfällige"
    // A single "Alle?" question is asked; the answer 1 cleans only the overdue cage, which
    // therefore now has today's date.
    dialog.doAllToday();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Alle?");
    EXPECT_EQ(store().cages().getBecken(late).cleanedText, "09.03.2009");
    EXPECT_EQ(store().cages().getBecken(later).cleanedText, "08.03.2009") << "not yet due: unchanged";
    EXPECT_EQ(model.item(0, MeldeDlg::ColNext)->foreground().color(), QColor(Qt::darkRed))
        << "the colours stay until the dialog is opened again";

    m_answers = {2}; // "A&bbrechen"
    dialog.doAllToday();
    // Cancelling leaves every cleaned date as it was.
    EXPECT_EQ(store().cages().getBecken(later).cleanedText, "08.03.2009");
}
