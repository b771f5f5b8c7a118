/*
 * Tests of the dialog that lists an animal's relatives in a ContactRows model shown through a
 * sortable view, and of the animal selection dialog. The FamilyTest fixture adds stock and foreign
 * animals with their parents, litters and matings. The checks cover the order and generation
 * labels of descendant rows, which keys count as descendants, and the tree built from a litter and
 * its mating. They also cover jump targets, context menu actions and the literal header card.
 * column() reads one column of the top-level rows in row order.
 */
#include "ABSTAMMUNG_.h"
#include "AnimalSelectDialog.h"
#include "ContactDialog.h"
#include "FamilyFixture.h"
#include "SpecialItemModel.h"
#include "ContactRows.h"
#include "SpecialTreeView.h"
#include "StorePedigree.h"
#include "StoreStock.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTextBrowser>

namespace {

class ContactDialogTest : public FamilyTest
{
protected:
    // Column texts of the top-level rows.
    static QStringList column(const QAbstractItemModel *model, int column)
    {
        // Only top-level rows are read: children below a row, such as a litter's mating, are
        // skipped.
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, column).data().toString());
        return texts;
    }

    // A grandmother with two daughters, each with children of her own.
    struct Family
    {
        // Keys of the family's animals, as returned by the fixture.
        QString grandmother, daughter1, daughter2, son, grandchild1, grandchild2, grandchild3, greatgrandchild;
    };
    Family family()
    {
        Family f;
        // The grandmother has two stock daughters by one sire and a foreign son. Enkel3 descends
        // through the son as father, and Urenkel is one generation below Enkelin1.
        f.grandmother = stock("Oma", "weiblich");
        const QString sire = stock("Opa", "männlich");
        f.daughter1 = stock("Tochter1", "weiblich", f.grandmother, sire);
        f.daughter2 = stock("Tochter2", "weiblich", f.grandmother, sire);
        f.son = foreign("FremdSohn", "männlich", f.grandmother);
        f.grandchild1 = stock("Enkelin1", "weiblich", f.daughter1);
        f.grandchild2 = stock("Enkel2", "männlich", f.daughter2);
        f.grandchild3 = stock("Enkel3", "männlich", {}, f.son);
        f.greatgrandchild = stock("Urenkel", "männlich", f.grandchild1);
        return f;
    }
};

TEST_F(ContactDialogTest, DescendantsAreListedChildThenItsGrandchildren)
{
    const Family f = family();
    ContactDialog dialog;
    dialog.chooseAnimal(f.grandmother);
    const ContactRows *rows = dialog.model();
    // All children come first, then each child's descendants depth-first in child order: Enkelin1
    // and her Urenkel, then Enkel2, then Enkel3. Each label ends in two spaces.
    EXPECT_EQ(column(rows, ContactDialog::InfoColumn),
              QStringList({"Mutter von  ", "Mutter von  ", "Mutter von  ", "GM von  ", "UGM von  ", "GM von  ",
                           "GM von  "}));
    EXPECT_EQ(column(rows, ContactDialog::NameColumn),
              QStringList({"Tochter1", "Tochter2", "FremdSohn", "Enkelin1", "Urenkel", "Enkel2", "Enkel3"}));
    EXPECT_EQ(column(rows, ContactDialog::KeyColumn),
              QStringList({f.daughter1, f.daughter2, f.son, f.grandchild1, f.greatgrandchild, f.grandchild2,
                           f.grandchild3}));
    EXPECT_EQ(column(rows, ContactDialog::LinkColumn).first(), "Stammbaum:");
    // The key column stays in the model but is hidden in the view.
    EXPECT_TRUE(dialog.view()->isColumnHidden(ContactDialog::KeyColumn));
}

// A header click sorts what the view shows, and the next animal chosen is
// shown in that order too; the rows as listed keep the order found.
TEST_F(ContactDialogTest, HeaderClickSortsTheShownRows)
{
    const Family f = family();
    ContactDialog dialog;
    dialog.chooseAnimal(f.grandmother);
    // The view's model is a separate sorting layer over the dialog's rows.
    const QAbstractItemModel *shown = dialog.view()->model();
    EXPECT_EQ(column(shown, ContactDialog::NameColumn), column(dialog.model(), ContactDialog::NameColumn));
    dialog.view()->sortByColumn(ContactDialog::NameColumn, Qt::DescendingOrder);
    EXPECT_EQ(column(shown, ContactDialog::NameColumn),
              QStringList({"Urenkel", "Tochter2", "Tochter1", "FremdSohn", "Enkelin1", "Enkel3", "Enkel2"}));
    // Sorting the view leaves the listed rows in the order found.
    EXPECT_EQ(column(dialog.model(), ContactDialog::NameColumn).first(), "Tochter1");
    dialog.chooseAnimal(f.daughter1);
    EXPECT_EQ(column(dialog.model(), ContactDialog::NameColumn), QStringList({"Enkelin1", "Urenkel"}));
    // The sort stays on for the next animal chosen, so her two descendants show descending.
    EXPECT_EQ(column(shown, ContactDialog::NameColumn), QStringList({"Urenkel", "Enkelin1"}));
}

// The rows come from one read of the whole stock table: each shows what the
// animal's own record shows, a changed animal as it now is.
TEST_F(ContactDialogTest, DescendantRowShowsTheAnimalsOwnRecord)
{
    const QString mother = stock("Mutter", "weiblich");
    // A name padded with and holding double spaces, with colour "Schwarz".
    const QString child = stock("  Kind  Eins ", "weiblich", mother, {}, "Schwarz");
    const QString undated = stock("Ohne", "männlich", mother);
    // After creation, the third animal loses its birth date and is renamed, so its row must show
    // the changed record.
    STAMMTIER_ changed = store().stock().getStammtier(undated);
    changed.birthText.clear();
    changed.name = "Umbenannt";
    store().stock().modStammtier(changed, store().stock().getStammColor(undated, false));
    ContactDialog dialog;
    dialog.chooseAnimal(mother);
    ASSERT_EQ(dialog.model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const auto cell = [&](int column) { return dialog.model()->index(row, column).data().toString(); };
        const ABSTAMMUNG_ record = store().stock().getStammAbstammungRecord(cell(ContactDialog::KeyColumn));
        EXPECT_EQ(cell(ContactDialog::NameColumn), record.name);
        EXPECT_EQ(cell(ContactDialog::SexColumn), record.sex);
        EXPECT_EQ(cell(ContactDialog::ColourColumn), record.colorNames);
        EXPECT_EQ(cell(ContactDialog::BornColumn), record.birthText);
    }
    // The padded name shows as "Kind Eins", matching the record that the loop above compared.
    EXPECT_EQ(dialog.model()->index(0, ContactDialog::NameColumn).data().toString(), "Kind Eins");
    EXPECT_EQ(dialog.model()->index(0, ContactDialog::BornColumn).data().toString(), "01.02.2020");
    EXPECT_EQ(dialog.model()->index(1, ContactDialog::NameColumn).data().toString(), "Umbenannt");
    EXPECT_EQ(dialog.model()->index(1, ContactDialog::BornColumn).data().toString(), "");
    EXPECT_FALSE(dialog.model()->index(0, ContactDialog::ColourColumn).data().toString().isEmpty());
    EXPECT_EQ(child, dialog.model()->index(0, ContactDialog::KeyColumn).data().toString());
}

TEST_F(ContactDialogTest, SireLabelsAreVaterGvUgv)
{
    const QString sire = stock("Bock", "männlich");
    const QString daughter = stock("Tochter", "weiblich", {}, sire);
    const QString grandson = stock("Enkel", "männlich", daughter);
    stock("Urenkel", "männlich", {}, grandson);
    ContactDialog dialog;
    dialog.chooseAnimal(sire);
    // On the sire's side the labels read Vater, GV and UGV. The great-grandson descends through
    // the grandson as father.
    EXPECT_EQ(column(dialog.model(), ContactDialog::InfoColumn), QStringList({"Vater von  ", "GV von  ", "UGV von  "}));
}

TEST_F(ContactDialogTest, KeyThatBeginsALongerKeyFindsOnlyItsOwnChildren)
{
    QStringList ids;
    // Thirteen animals make it likely that one key begins another key, such as 1 and 12.
    for (int i = 0; i < 13; ++i)
        ids.append(stock(QString("Tier%1").arg(i), "weiblich"));
    QString shortKey, longKey;
    for (const QString &a : ids)
        for (const QString &b : ids)
            if (a != b && b.startsWith(a) && shortKey.isEmpty()) {
                // The first pair found is taken: the short key and a longer key that starts with
                // it.
                shortKey = a;
                longKey = b;
            }
    ASSERT_FALSE(shortKey.isEmpty()) << "the fixture needs keys like 1 and 12";
    stock("KindVonLang", "weiblich", longKey);
    stock("KindVonKurz", "weiblich", shortKey);
    ContactDialog dialog;
    dialog.chooseAnimal(shortKey);
    // The child of the longer key must not be listed under the shorter key.
    EXPECT_EQ(column(dialog.model(), ContactDialog::NameColumn), QStringList({"KindVonKurz"}));
}

TEST_F(ContactDialogTest, YoungAnimalsAndTheAnimalItselfAreNoDescendants)
{
    const QString mother = stock("Mama", "weiblich");
    // A parents row for the key "77j1" and one naming the mother as her own child: neither appears
    // among her rows.
    store().pedigree().modEltern(ELTERN_{"77j1", mother, "n"});
    store().pedigree().modEltern(ELTERN_{mother, mother, "n"});
    stock("Kind", "weiblich", mother);
    ContactDialog dialog;
    dialog.chooseAnimal(mother);
    EXPECT_EQ(column(dialog.model(), ContactDialog::NameColumn), QStringList({"Kind"}));
}

TEST_F(ContactDialogTest, LinkedMatingIsTheChildRowOfItsLitter)
{
    const QString mother = stock("Mama", "weiblich");
    const QString father = stock("Papa", "männlich");
    const QString other = foreign("Fremder", "männlich");
    const QString l = litter(mother, father, "01.03.2024");
    // The mating with the father is linked to the litter, while the mating with the foreign male
    // has none.
    mating(father, mother, "01.12.2023", l);
    mating(other, mother, "01.06.2024");
    ContactDialog dialog;
    dialog.chooseAnimal(mother);
    dialog.littersBox()->click();
    dialog.pedigreeBox()->click();
    const ContactRows *rows = dialog.model();
    // Warns whenever the model breaks Qt's item model contract while the rows are read.
    QAbstractItemModelTester tester(dialog.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    auto text = [&](int row, int column, const QModelIndex &parent = QModelIndex()) {
        return rows->index(row, column, parent).data().toString();
    };
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(text(0, ContactDialog::LinkColumn), "Wurf:");
    EXPECT_TRUE(text(0, ContactDialog::InfoColumn).startsWith("01.03.2024, "));
    // A litter row's hidden key is "w" plus the litter key, and its mating row's key is "v" plus
    // the litter key.
    EXPECT_EQ(text(0, ContactDialog::KeyColumn), "w" + l);
    const QModelIndex litterRow = rows->index(0, 0);
    ASSERT_EQ(rows->rowCount(litterRow), 1);
    // The mating hangs only below column 0 of the litter row, not below its other columns.
    EXPECT_EQ(rows->rowCount(rows->index(0, ContactDialog::InfoColumn)), 0) << "matings hang below the first column";
    EXPECT_EQ(text(0, ContactDialog::InfoColumn, litterRow), "mit Papa, erfolgreich");
    EXPECT_EQ(text(0, ContactDialog::KeyColumn, litterRow), "v" + l);
    EXPECT_EQ(rows->index(0, ContactDialog::KeyColumn, litterRow).parent(), litterRow);
    EXPECT_TRUE(dialog.view()->isExpanded(dialog.view()->model()->index(0, 0)));
    // A mating without a litter is its own top-level row, with "---", an empty key and a failure
    // mark.
    EXPECT_EQ(text(1, ContactDialog::InfoColumn), "mit Fremder, ---");
    EXPECT_EQ(text(1, ContactDialog::KeyColumn), "");
    EXPECT_FALSE(rows->index(1, ContactDialog::InfoColumn).data(Qt::DecorationRole).isNull()) << "the failure mark";
    // Its flags hold only selectable and enabled.
    EXPECT_EQ(rows->index(1, 0).flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    // The entry without a litter is no jump target.
    answerBoxes(0);
    // OK on the unlinked mating shows the "Welches Tier?" box and leaves the dialog unaccepted.
    dialog.aSingleClick(rows->index(1, 0));
    dialog.ok_pressed();
    EXPECT_EQ(m_boxes, QStringList({"Welches Tier? | Bitte markieren Sie das Tier, dessen Daten angezeigt werden "
                                    "sollen!"}));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.aSingleClick(rows->index(0, 0, litterRow));
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK on the linked mating accepts, with the mating's key as the jump target and the chosen
    // mother as the animal.
    EXPECT_EQ(dialog.jumpTarget(), "v" + l);
    EXPECT_EQ(dialog.animalKey(), mother);
}

TEST_F(ContactDialogTest, JumpToAForeignDescendantOpensItsWindowAndStaysOpen)
{
    const QString mother = stock("Mama", "weiblich");
    const QString son = foreign("FremdSohn", "männlich", mother);
    const QString daughter = foreign("FremdTochter", "weiblich", mother);
    ContactDialog dialog;
    dialog.chooseAnimal(mother);
    QSignalSpy requested(&dialog, &ContactDialog::foreignAnimalRequested);
    // Each OK on a foreign row signals its key and row number, here 0 and then 1, and the dialog
    // stays open.
    dialog.aSingleClick(dialog.model()->index(0, 0));
    dialog.ok_pressed();
    dialog.aSingleClick(dialog.model()->index(1, 0));
    dialog.ok_pressed();
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested[0], QVariantList({son, 0}));
    EXPECT_EQ(requested[1], QVariantList({daughter, 1}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(ContactDialogTest, PedigreeEntryOnlyForDescendantRows)
{
    const QString mother = stock("Mama", "weiblich");
    const QString father = stock("Papa", "männlich");
    stock("Kind", "weiblich", mother, father);
    litter(mother, father, "01.03.2024");
    ContactDialog dialog;
    dialog.chooseAnimal(mother);
    dialog.littersBox()->click();
    // One descendant row and one litter row.
    ASSERT_EQ(dialog.model()->rowCount(), 2);
    dialog.view()->setCurrentIndex(dialog.view()->model()->index(0, 0));
    dialog.popTheContextMenu(QPoint(1, 1));
    ASSERT_NE(dialog.contextMenu(), nullptr);
    // The menu is hidden right away. The actions keep the states they were given when it popped
    // up.
    dialog.contextMenu()->hide();
    EXPECT_TRUE(dialog.pedigreeAction()->isEnabled());
    EXPECT_TRUE(dialog.openAllAction()->isEnabled());
    dialog.view()->setCurrentIndex(dialog.view()->model()->index(1, 0));
    dialog.popTheContextMenu(QPoint(1, 1));
    dialog.contextMenu()->hide();
    // The pedigree entry is disabled on the litter row.
    EXPECT_FALSE(dialog.pedigreeAction()->isEnabled());
    QSignalSpy pedigree(&dialog, &ContactDialog::pedigreeRequested);
    dialog.view()->setCurrentIndex(dialog.view()->model()->index(0, 0));
    dialog.popTheContextMenu(QPoint(1, 1));
    dialog.contextMenu()->hide();
    // Triggered with the descendant row current, it signals one pedigree request.
    dialog.pedigreeAction()->trigger();
    ASSERT_EQ(pedigree.size(), 1);
}

TEST_F(ContactDialogTest, HeaderCardShowsMarkupAndMarkersLiterally)
{
    // Name, colour and code carry HTML tags and "%n" markers, which must reach the card unchanged.
    const QString id = stock("<b>X%2", "weiblich", {}, {}, "%1<i>", "ZB%9");
    ContactDialog dialog;
    dialog.chooseAnimal(id);
    const QString card = dialog.headerCard()->toPlainText();
    // The card shows the name twice, with the tags and markers as plain text.
    EXPECT_EQ(card.count("<b>X%2"), 2) << card.toStdString();
    EXPECT_TRUE(card.contains("%1<i>"));
    EXPECT_TRUE(card.contains("ZB%9"));
    EXPECT_TRUE(card.contains("weiblich"));
}

TEST_F(ContactDialogTest, SelectionListsOneSexOfOneTable)
{
    stock("Sau", "weiblich");
    stock("Bock", "männlich");
    stock("Kasimir", "Kastrat");
    foreign("FremdSau", "weiblich");
    AnimalSelectDialog select;
    auto names = [&] { return column(select.model(), AnimalSelectDialog::NameColumn); };
    // By default males and castrates of the stock table are listed, and the foreign female is not.
    EXPECT_EQ(names(), QStringList({"Bock", "Kasimir"}));
    select.sexGroup()->button(1)->click();
    EXPECT_EQ(names(), QStringList({"Sau"}));
    // The second button of the table group switches to foreign animals, whose keys start with "u".
    select.tableGroup()->button(1)->click();
    EXPECT_EQ(names(), QStringList({"FremdSau"}));
    EXPECT_EQ(select.model()->item(0, AnimalSelectDialog::KeyColumn)->text().left(1), "u");

    answerBoxes(0);
    // OK without a marked row gives one box.
    select.ok_pressed();
    EXPECT_EQ(m_boxes.size(), 1);
    // A double click chooses the row and accepts.
    select.doubleClick(select.model()->index(0, 0));
    EXPECT_EQ(select.result(), QDialog::Accepted);
    EXPECT_TRUE(select.chosenKey().startsWith("u"));
}

} // namespace
