/*
 * Tests the cage overview window, a single window taken from Overview::instance(). It shows a tree
 * model with cages at the top and, under each cage, its animals, with young under their mother.
 * The window reads changes that the store announces, so tests call settle or processEvents before
 * they check the tree. Moves and deletions ask questions whose answers the fixture queues in
 * m_answers, and the fixture records each message in m_shown. checkEachWriteFailing runs a
 * scenario once for each store write in turn, letting that write fail. It checks that every such
 * run leaves the store all or nothing.
 */
#include "CageFixture.h"
#include "StoreCages.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "AnimalKey.h"
#include "BECKEN_.h"
#include "BeckenOverviewWindow.h"
#include "CageMove.h"
#include "EachWriteFailing.h"
#include "JUNGTIER_.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

#include <QAction>
#include <QCoreApplication>

namespace {
using Overview = BeckenOverviewWindow;
using BeckenOverviewWindowTest = CageTest;

QString cell(const QStandardItem *row, int column)
{
    const QStandardItem *parent = row->parent();
    const QStandardItem *item = parent ? parent->child(row->row(), column) : row->model()->item(row->row(), column);
    return item ? item->text() : QString("<none>");
}

// The tree as lines: cage designations, then indented names.
QStringList treeLines(const SpecialItemModel &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem *cage = model.item(row);
        lines.append(cage->text());
        for (int a = 0; a < cage->rowCount(); ++a) {
            const QStandardItem *animal = cage->child(a);
            lines.append("  " + cell(animal, Overview::ColName));
            for (int y = 0; y < animal->rowCount(); ++y)
                lines.append("    " + cell(animal->child(y), Overview::ColName));
        }
    }
    return lines;
}

// The window shown once the store has told of the command's writes: the overview has read it.
void settle(Overview &window)
{
    window.show();
    QCoreApplication::processEvents();
}

// Makes the item current and then calls the window's single-click handler, which is the same order
// a user's click follows.
void select(Overview &window, const QStandardItem *item)
{
    window.view()->setCurrentIndex(item->index());
    window.aSingleClick(item->index());
}
} // namespace

TEST_F(BeckenOverviewWindowTest, DaysLeftShowTheOverdueAndTheDueCageAndTheUnoccupied)
{
    // With the fixture's day fixed at 09.03.2009, a cage cleaned on 28.02.2009 every 7 days is due
    // on 07.03.2009, so it is 2 days late.
    const QString late = addCage("Spät", "28.02.2009", 7); // next 07.03.2009, two days ago
    const QString today = addCage("Heute", "02.03.2009", 7);
    addCage("Leer", "28.02.2009", 7);
    putInCage(m_bella, late);
    putInCage(addStock("Max", "männlich"), today);

    Overview &window = Overview::instance();
    const SpecialItemModel &model = *window.model();
    ASSERT_EQ(model.rowCount(), 3);
    const auto item = [&model](int row, int column) { return model.item(row, column); };
    EXPECT_EQ(item(0, Overview::ColNext)->text(), "07.03.2009");
    EXPECT_EQ(item(0, Overview::ColDays)->text(), "-2");
    // The days column shows -2, while UserRole holds 2 for the delegate.
    EXPECT_EQ(item(0, Overview::ColDays)->data(Qt::UserRole).toInt(), 2) << "the delegate highlights it";
    EXPECT_EQ(item(0, Overview::ColNext)->foreground().color(), QColor(Qt::darkRed));
    EXPECT_EQ(item(0, Overview::ColNext)->background().color(), QColor(255, 255, 166));

    // Cleaned 02.03.2009 plus 7 days is 09.03.2009, which is today: days 0, with no highlight and
    // the due colours.
    EXPECT_EQ(item(1, Overview::ColDays)->text(), "0");
    EXPECT_EQ(item(1, Overview::ColDays)->data(Qt::UserRole).toInt(), 0) << "due today is not highlighted";
    EXPECT_EQ(item(1, Overview::ColNext)->foreground().color(), QColor(Qt::darkBlue));
    EXPECT_EQ(item(1, Overview::ColNext)->background().color(), QColor(Qt::lightGray));

    // An empty cage gets no day count, and its next-date cell says unoccupied.
    EXPECT_EQ(item(2, Overview::ColDays)->text(), "");
    EXPECT_EQ(item(2, Overview::ColNext)->text(), "(unbesetzt)");
    EXPECT_EQ(treeLines(model), (QStringList{"Spät", "  Bella", "Heute", "  Max", "Leer"}));

    select(window, item(0, Overview::ColBez));
    // Cleaning on the current day restarts the interval: 09.03 + 7 = 16.03, 7 days left, and the
    // colour is back to the due colour.
    window.setCleaned("09.03.2009");
    settle(window);
    EXPECT_EQ(item(0, Overview::ColDays)->text(), "7");
    EXPECT_EQ(item(0, Overview::ColNext)->text(), "16.03.2009");
    EXPECT_EQ(item(0, Overview::ColNext)->foreground().color(), QColor(Qt::darkBlue));
}

TEST_F(BeckenOverviewWindowTest, HandedOverAndDeceasedAnimalsAndLeftYoungAreNotListed)
{
    const QString cage = addCage("Stall", "01.03.2009", 7);
    const QString young = addYoungOfBella("Krümel");
    const QString litter = store().litters().getJungtier(young).wid.trimmed();
    // A second young of the same litter, which then gets a stock entry through setJungtierStamm
    // and so no longer counts as a young left in the litter.
    const QString sold = m_builder->addJungtier(litter, "2", "Verkauft", "männlich").trimmed();
    store().litters().setJungtierStamm(sold, "99", "Verkauft");
    putInCage(m_bella, cage);
    const QString gone = addStock("Weg", "männlich");
    putInCage(gone, cage);
    // Sets stock field "2" to 9 for this animal, which takes it out of the listing.
    store().stock().setStammField(gone, "2", 9);
    EXPECT_EQ(treeLines(*Overview::instance().model()), (QStringList{"Stall", "  Bella", "    Krümel"}));
}

TEST_F(BeckenOverviewWindowTest, StayingYoungKeepTheOldCageAndReturnToTheirMotherWhenItIsDeleted)
{
    const QString first = addCage("Erster", "01.03.2009", 7);
    const QString second = addCage("Zweiter", "01.03.2009", 7);
    const QString young = addYoungOfBella("Krümel");
    putInCage(m_bella, first);
    Overview &window = Overview::instance();
    SpecialItemModel &model = *window.model();
    ASSERT_EQ(treeLines(model), (QStringList{"Erster", "  Bella", "    Krümel", "Zweiter"}));

    select(window, model.item(0)->child(0));
    // Answer 1 leaves the young in the old cage while the mother moves.
    m_answers = {1}; // "&Verbleiben"
    window.moveSelectedTo(second);
    settle(window);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Jungtiere?");
    EXPECT_EQ(treeLines(model), (QStringList{"Erster", "  Krümel", "Zweiter", "  Bella"}));
    EXPECT_EQ(store().stock().getStammField(m_bella, StammBeckenField).trimmed(), second);
    // The tree stays the same after a full reload, so the young's own cage was stored and not only
    // shown.
    window.loadData();
    EXPECT_EQ(treeLines(model), (QStringList{"Erster", "  Krümel", "Zweiter", "  Bella"}))
        << "the young has a cage of its own now";

    select(window, model.item(0));
    m_answers = {0}; // "&Ja"
    // Deleting the cage that held only the young puts it back under its mother, and its litter
    // row's ART field becomes empty.
    window.del();
    settle(window);
    EXPECT_EQ(treeLines(model), (QStringList{"Zweiter", "  Bella", "    Krümel"}));
    EXPECT_TRUE(dbfRows("litanim.dbf", {"TID", "ART"}).contains(young + "|")) << dbfRows("litanim.dbf", {"TID", "ART"}).join(";").toStdString();
}

TEST_F(BeckenOverviewWindowTest, ChangingMovesTheYoungWithTheirMotherAndCancelChangesNothing)
{
    const QString first = addCage("Erster", "01.03.2009", 7);
    const QString second = addCage("Zweiter", "01.03.2009", 7);
    addYoungOfBella("Krümel");
    putInCage(m_bella, first);
    Overview &window = Overview::instance();
    SpecialItemModel &model = *window.model();
    select(window, model.item(0)->child(0));
    // Answer 2 cancels, so neither the tree nor the store changes.
    m_answers = {2}; // "Abbrechen"
    window.moveSelectedTo(second);
    EXPECT_EQ(treeLines(model), (QStringList{"Erster", "  Bella", "    Krümel", "Zweiter"}));
    EXPECT_EQ(store().stock().getStammField(m_bella, StammBeckenField).trimmed(), first);

    m_answers = {0}; // "&Wechseln"
    window.moveSelectedTo(second);
    settle(window);
    EXPECT_EQ(treeLines(model), (QStringList{"Erster", "Zweiter", "  Bella", "    Krümel"}));
    // The first cage is empty now and shows as unoccupied.
    EXPECT_EQ(cell(model.item(0), Overview::ColNext), "(unbesetzt)");
    window.loadData();
    EXPECT_EQ(treeLines(model), (QStringList{"Erster", "Zweiter", "  Bella", "    Krümel"}));
}

TEST_F(BeckenOverviewWindowTest, AMoveFromOutsideShowsInTheTwoCagesAndKeepsTheOpenRows)
{
    const QString first = addCage("Erster", "01.03.2009", 7);
    const QString second = addCage("Zweiter", "01.03.2009", 7);
    const QString third = addCage("Dritter", "01.03.2009", 7);
    const QString max = addStock("Max", "männlich");
    putInCage(max, first);
    putInCage(addStock("Moritz", "männlich"), third);
    Overview &window = Overview::instance();
    SpecialItemModel &model = *window.model();
    settle(window);
    // Opens the third cage so the test can check that a refresh keeps it open.
    window.view()->expand(model.item(2)->index());

    // This move goes straight through the store without the window, so only the store's notice
    // updates the tree.
    putInCage(max, second);
    QCoreApplication::processEvents();
    EXPECT_EQ(treeLines(model), (QStringList{"Erster", "Zweiter", "  Max", "Dritter", "  Moritz"}));
    EXPECT_TRUE(window.view()->isExpanded(model.item(2)->index())) << "the third cage stays open";
    // The cage the animal moved into is not opened.
    EXPECT_FALSE(window.view()->isExpanded(model.item(1)->index()));
    EXPECT_EQ(cell(model.item(0), Overview::ColNext), "(unbesetzt)");
}

TEST_F(BeckenOverviewWindowTest, SheetsListTheCagesWithTheirOccupantsEscaped)
{
    const QString cage = addCage("Stall <1>", "01.03.2009", 7);
    addCage("Leer", "01.03.2009", 7);
    const QString max = addStock("Max & Moritz", "männlich");
    putInCage(max, cage);
    putInCage(addStock("Lotte", "männlich"), cage);
    Overview &window = Overview::instance();
    // The full sheet escapes cage and animal names. Rows alternate between white and #e2eaff, and
    // an empty cage gets an unoccupied row.
    const QString all = window.outputAllHtml();
    EXPECT_TRUE(all.contains("<font size=+3>Übersicht Käfige inkl. Belegung</td>"));
    EXPECT_TRUE(all.contains("<b>Stall &lt;1&gt;</b>"));
    EXPECT_TRUE(all.contains("<td bgcolor=white colspan=2>Max &amp; Moritz</td>"));
    EXPECT_TRUE(all.contains("<td bgcolor=#e2eaff colspan=2>Lotte</td>"));
    EXPECT_TRUE(all.contains("<td bgcolor=#FFDBCA align=\"center\">(unbesetzt)</td>"));
    EXPECT_FALSE(all.contains("Max & Moritz"));
    EXPECT_TRUE(all.endsWith("</table></td></tr></td></tr></table></body></html>"));

    EXPECT_TRUE(window.outputHtml().isEmpty()) << "nothing selected";
    // Selecting an animal, here Lotte as the second occupant, makes the single sheet cover only
    // that animal's cage.
    select(window, window.model()->item(0)->child(1));
    const QString one = window.outputHtml();
    EXPECT_TRUE(one.contains("Käfige - Stall &lt;1&gt; inkl. Belegung")) << one.toStdString();
    EXPECT_FALSE(one.contains("Leer"));
}

TEST_F(BeckenOverviewWindowTest, SelectionEnablesTheActionsThatFit)
{
    const QString cage = addCage("Stall", "01.03.2009", 7);
    addYoungOfBella("Krümel");
    putInCage(m_bella, cage);
    Overview &window = Overview::instance();
    // Looks an action up by its menu text and reports whether it is enabled.
    const auto enabled = [&window](const char *text) { return window.findAction(QString::fromUtf8(text))->isEnabled(); };
    EXPECT_FALSE(enabled("Eintrag löschen"));
    select(window, window.model()->item(0));
    EXPECT_TRUE(enabled("Eintrag löschen"));
    EXPECT_FALSE(enabled("Tier wechselt Käfig/Stall"));
    // A young is selected: the litter action is enabled, but the stock and cleaning actions are
    // not.
    select(window, window.model()->item(0)->child(0)->child(0));
    EXPECT_TRUE(enabled("Zum Wurf/Jungtier wechseln"));
    EXPECT_FALSE(enabled("Stammdaten des Tiers aufrufen"));
    EXPECT_FALSE(enabled("Heute gereinigt!"));
    QString asked;
    QObject::connect(&window, &Overview::gotoCommon, [&asked](const QString &key) { asked = key; });
    window.gotoWurf();
    EXPECT_TRUE(asked.contains('j'));

    // The key has trailing padding and still finds the cage, which is then opened in the tree.
    window.showBecken(cage + "   ");
    EXPECT_TRUE(window.wasOpened());
    EXPECT_TRUE(window.view()->isExpanded(window.model()->item(0)->index()));
    window.close();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BeckenOverviewWindowTest, DeletingACageEmptiesItForEveryAnimalInIt)
{
    const QString cage = addCage("Stall", "01.03.2009", 7);
    const QString max = addStock("Max", "männlich");
    const QString moritz = addStock("Moritz", "männlich");
    putInCage(max, cage);
    putInCage(moritz, cage);
    putInCage(m_bella, cage);
    Overview &window = Overview::instance();
    select(window, window.model()->item(0));
    // Answer 1 keeps the cage. Answer 0 below deletes it and clears the cage field of each of its
    // animals.
    m_answers = {1}; // "&Nein"
    window.del();
    settle(window);
    EXPECT_EQ(window.model()->rowCount(), 1);
    m_answers = {0};
    window.del();
    settle(window);
    EXPECT_EQ(window.model()->rowCount(), 0);
    for (const QString &animal : {max, moritz, m_bella})
        EXPECT_EQ(store().stock().getStammField(animal, StammBeckenField).trimmed(), "");
    EXPECT_TRUE(store().cages().getBeckenList().isEmpty());

    // With nothing selected, delete shows a hint, which is the third message after the two
    // questions.
    window.del();
    ASSERT_EQ(m_shown.size(), 3);
    EXPECT_EQ(m_shown[2].title, "Hmmmm...") << "no cage selected";
}

// A cage goes with the cage of every animal in it, or nothing goes.
TEST_F(BeckenOverviewWindowTest, EachFailedWriteOfACageDeletionKeepsTheCageAndItsAnimals)
{
    const QString cage = addCage("Stall", "01.03.2009", 7);
    const QString max = addStock("Max", "männlich");
    const QString young = addYoungOfBella("Krümel");
    putInCage(max, cage);
    putInCage(m_bella, cage);
    store().litters().setJungtierBecken(young, cage);
    Overview &window = Overview::instance();
    // The scenario's result counts as success only when the cage list is empty. failed must exceed
    // 2, so more than two of the deletion's writes were each tried as the failing one.
    const int failed = checkEachWriteFailing(
        [&] {
            select(window, window.model()->item(0));
            window.del();
            return store().cages().getBeckenList().isEmpty();
        },
        1);
    EXPECT_GT(failed, 2);
    // After the runs the deletion has gone through, so the cage, every cage field and the young's
    // litter cage are all cleared.
    settle(window);
    EXPECT_EQ(window.model()->rowCount(), 0);
    for (const QString &animal : {max, m_bella})
        EXPECT_EQ(store().stock().getStammField(animal, StammBeckenField).trimmed(), "");
    EXPECT_TRUE(dbfRows("litanim.dbf", {"TID", "ART"}).contains(young + "|"));
}

// A mother moves and her young stay in the old cage, all or nothing.
TEST_F(BeckenOverviewWindowTest, EachFailedWriteOfAMoveLeavesEveryAnimalWhereItWas)
{
    const QString first = addCage("Erster", "01.03.2009", 7);
    const QString second = addCage("Zweiter", "01.03.2009", 7);
    const QString kruemel = addYoungOfBella("Krümel");
    const QStringList young{kruemel,
                            m_builder->addJungtier(AnimalKey::litterOf(kruemel), "2", "Flocke", "weiblich").trimmed()};
    putInCage(m_bella, first);
    // A move of the mother alone to the second cage; the list of young is passed with the first
    // cage as theirs.
    const int failed = checkEachWriteFailing([&] { return CageMove(store()).move(m_bella, false, second, young, first); });
    EXPECT_GT(failed, 2);
    EXPECT_EQ(store().stock().getStammField(m_bella, StammBeckenField).trimmed(), second);
    for (const QString &key : young)
        EXPECT_TRUE(dbfRows("litanim.dbf", {"TID", "ART"}).contains(key + "|B" + first)) << key.toStdString();
}
