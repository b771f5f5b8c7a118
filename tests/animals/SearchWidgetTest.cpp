/*
 * Checks the search widget against a store filled by the family fixture's helpers stock, litter
 * and foreign, or through store() directly. Each test builds a SearchWidget, runs a search by
 * setting the three combos and pressing Enter, then reads the hit model, the hit-count label, the
 * data sheet or a relatives tab. With true as the second constructor argument the widget has no
 * tabs and a clicked hit only emits openByID; with false it shows the animal itself and fills its
 * relatives tabs. Context menus are popped, then hidden, before their actions are read.
 */
#include "FamilyFixture.h"
#include "FREMDTIERDATEN_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "JUNGTIER_.h"
#include "SearchWidget.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WhenShown.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Helpers shared by the tests. Each one drives or reads the widget the way a user would, so the
// tests stay short.
class SearchWidgetTest : public FamilyTest
{
protected:
    // Returns one text per row of the given column, in model order, so the list can be compared
    // whole against the expected names.
    static QStringList column(const SpecialItemModel *model, int column)
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->item(row, column) ? model->item(row, column)->text() : QString());
        return texts;
    }

    // Types the pattern with the three combo indexes chosen and presses Enter.
    static void search(SearchWidget &widget, const QString &pattern, int criterion = SearchWidget::Names,
                       int target = SearchWidget::Stock, int restriction = 0)
    {
        // Restriction 0 lists every sex, 1 only males and 2 only females, as the castrate test
        // shows. The combos are set before the text so the search reads the new choices.
        widget.criterionBox()->setCurrentIndex(criterion);
        widget.targetBox()->setCurrentIndex(target);
        widget.restrictionBox()->setCurrentIndex(restriction);
        widget.patternField()->setText(pattern);
        // The search runs on Return. Typing into the field does not run it, as the last test shows
        // with its typed "x".
        QTest::keyClick(widget.patternField(), Qt::Key_Return);
    }

    static QString hitCount(const SearchWidget &widget)
    {
        // The label holds rich text. Converting it to plain text and simplifying the whitespace
        // lets tests compare it with a bare string such as "Treffer: 2".
        QTextDocument doc;
        doc.setHtml(widget.hitCountLabel()->text());
        return doc.toPlainText().simplified();
    }

    // The row under the key in a relationship list becomes current.
    static void makeCurrent(SpecialTreeView *view, int keyColumn, const QString &key)
    {
        // The view's model is assumed to be a SpecialItemModel, as every relatives view in these
        // tests has.
        auto *model = static_cast<SpecialItemModel *>(view->model());
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row, keyColumn) && model->item(row, keyColumn)->text() == key) {
                // The menu handlers act on the view's current index. Only the row matters, so
                // column 0 is used whatever the key column.
                view->setCurrentIndex(model->index(row, 0));
                return;
            }
        }
        // This failure is non-fatal, so the test goes on with whatever row was current before.
        ADD_FAILURE() << "no row " << key.toStdString();
    }
};

TEST_F(SearchWidgetTest, CapitalLStarListsStockNamesBeginningWithLInNameOrder)
{
    // "L*" is case-sensitive and anchored at the start. It matches Luna and Lilli, but not lotte
    // or "Alma L". The hits come sorted by name, so Lilli comes first. "*L*" adds "Alma L", giving
    // 3, and still leaves out lotte.
    stock("Luna", "weiblich");
    stock("lotte", "weiblich");
    stock("Alma L", "weiblich");
    stock("Lilli", "weiblich");
    SearchWidget widget(nullptr, true);
    search(widget, "L*");
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Lilli", "Luna"}));
    EXPECT_EQ(hitCount(widget), "Treffer: 2");
    search(widget, "l*");
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"lotte"}));
    search(widget, "*L*");
    EXPECT_EQ(widget.hitModel()->rowCount(), 3);
}

TEST_F(SearchWidgetTest, ChipCodeOfYoungAnimalsListsNothing)
{
    // A young animal has no chip field to match, so even "*" with the Chip criterion gives 0 hits.
    // With Names the young animal is listed by name, and column 2 holds its key l + "j1".
    const QString mother = stock("Mama", "weiblich");
    const QString l = litter(mother, "n", "01.03.2024");
    JUNGTIER_ young;
    young.wid = l;
    young.tid = l + "j1";
    young.name = "Krümel";
    young.sex = "weiblich";
    store().litters().addJungtier(young);
    SearchWidget widget(nullptr, true);
    search(widget, "*", SearchWidget::Chip, SearchWidget::Young);
    EXPECT_EQ(widget.hitModel()->rowCount(), 0);
    EXPECT_EQ(hitCount(widget), "Treffer: 0");
    search(widget, "*", SearchWidget::Names, SearchWidget::Young);
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Krümel"}));
    EXPECT_EQ(column(widget.hitModel(), 2), QStringList({l + "j1"}));
}

TEST_F(SearchWidgetTest, MalesOnlyNeverListsACastrate)
{
    // Restriction 1 keeps only "männlich", so the castrate Kasimir is dropped. Restriction 2 keeps
    // only Sau, and 0 lists all three.
    stock("Bock", "männlich");
    stock("Kasimir", "Kastrat");
    stock("Sau", "weiblich");
    SearchWidget widget(nullptr, true);
    search(widget, "*", SearchWidget::Names, SearchWidget::Stock, 1);
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Bock"}));
    search(widget, "*", SearchWidget::Names, SearchWidget::Stock, 2);
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Sau"}));
    search(widget, "*", SearchWidget::Names, SearchWidget::Stock, 0);
    EXPECT_EQ(widget.hitModel()->rowCount(), 3);
}

TEST_F(SearchWidgetTest, EmptyPatternListsAnimalsWhoseFieldIsEmpty)
{
    // The sixth stock argument fills the studbook field. An empty pattern matches only animals
    // whose field is empty, here Ohne, rather than matching everything.
    stock("Mit", "weiblich", {}, {}, {}, "ZB-17");
    stock("Ohne", "weiblich");
    SearchWidget widget(nullptr, true);
    search(widget, "", SearchWidget::Studbook);
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Ohne"}));
    search(widget, "ZB-17", SearchWidget::Studbook);
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Mit"}));
}

TEST_F(SearchWidgetTest, ColourCriterionAddsTheColourColumn)
{
    // Column 1 stays hidden for a name search. The Colour criterion shows it under the header
    // "Farbe", filled from the fifth stock argument.
    stock("Rosa", "weiblich", {}, {}, "rot");
    SearchWidget widget(nullptr, true);
    search(widget, "*");
    EXPECT_TRUE(widget.hitView()->isColumnHidden(1));
    search(widget, "rot", SearchWidget::Colour);
    EXPECT_FALSE(widget.hitView()->isColumnHidden(1));
    EXPECT_EQ(widget.hitModel()->horizontalHeaderItem(1)->text(), "Farbe");
    EXPECT_EQ(column(widget.hitModel(), 1), QStringList({"rot"}));
}

TEST_F(SearchWidgetTest, EmbeddedClickAsksToOpenTheAnimalAndChangesNothingElse)
{
    // An embedded widget only reports the click. It emits openByID once with the stock key, keeps
    // its hits and pattern, and has no tab widget at all.
    const QString id = stock("Luna", "weiblich");
    SearchWidget widget(nullptr, true);
    search(widget, "Luna");
    QSignalSpy opened(&widget, &SearchWidget::openByID);
    widget.trefferClicked(widget.hitModel()->index(0, 0));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().toString(), id);
    EXPECT_EQ(widget.hitModel()->rowCount(), 1);
    EXPECT_EQ(widget.patternField()->text(), "Luna");
    EXPECT_EQ(widget.tabs(), nullptr);
}

TEST_F(SearchWidgetTest, ExtendedSearchWithEmptyPatternOnlyPresetsTheCombos)
{
    stock("Luna", "weiblich");
    SearchWidget widget(nullptr, false);
    // With an empty pattern the three values only preset the combos, in the order restriction,
    // criterion, target. No search runs, so there are 0 hits even though Luna would match, and the
    // widget is shown.
    widget.searchExtended("", 2, SearchWidget::Colour, SearchWidget::Foreign);
    EXPECT_EQ(widget.restrictionBox()->currentIndex(), 2);
    EXPECT_EQ(widget.criterionBox()->currentIndex(), SearchWidget::Colour);
    EXPECT_EQ(widget.targetBox()->currentIndex(), SearchWidget::Foreign);
    EXPECT_EQ(widget.hitModel()->rowCount(), 0);
    EXPECT_TRUE(widget.isVisible());
    // -1 leaves a combo as it is, so the criterion stays Colour.
    widget.searchExtended("L*", -1, -1, -1);
    EXPECT_EQ(widget.criterionBox()->currentIndex(), SearchWidget::Colour);
    widget.searchExtended("L*", 0, SearchWidget::Names, SearchWidget::Stock);
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList({"Luna"}));
}

TEST_F(SearchWidgetTest, ExtendButtonHandsOverPatternAndCombos)
{
    // extend hands the pattern and combos over in the same order that searchExtended takes them:
    // pattern, restriction, criterion, target.
    SearchWidget widget(nullptr, true);
    widget.patternField()->setText("B*");
    widget.restrictionBox()->setCurrentIndex(1);
    widget.criterionBox()->setCurrentIndex(SearchWidget::Breed);
    widget.targetBox()->setCurrentIndex(SearchWidget::Young);
    QSignalSpy extended(&widget, &SearchWidget::goSearchExtended);
    widget.extend();
    ASSERT_EQ(extended.size(), 1);
    EXPECT_EQ(extended.first(), QVariantList({"B*", 1, int(SearchWidget::Breed), int(SearchWidget::Young)}));
}

// Mother's line first, depth first, mother before father; the father's line follows.
TEST_F(SearchWidgetTest, AncestorsTabListsTheLabelsInWalkOrder)
{
    // The walk goes Mutti, then her mother Oma and Oma's parents, UrOma before UrOpa. Then comes
    // Oma's partner Opa, with only the foreign FremdUrOpa above him, and last Papa, who has no
    // parents stored.
    const QString ggm = stock("UrOma", "weiblich");
    const QString ggf = stock("UrOpa", "männlich");
    const QString gm = stock("Oma", "weiblich", ggm, ggf);
    const QString gf = stock("Opa", "männlich");
    const QString gfFather = foreign("FremdUrOpa", "männlich");
    // This links the stock animal Opa to the foreign animal FremdUrOpa, so the walk crosses from
    // stock into foreign data. The expected rows show him under Opa.
    store().pedigree().modEltern(ELTERN_{gf, "n", gfFather});
    const QString mother = stock("Mutti", "weiblich", gm, gf);
    const QString father = stock("Papa", "männlich");
    const QString child = stock("Kind", "weiblich", mother, father);

    SearchWidget widget(nullptr, false);
    search(widget, "Kind");
    // A standalone widget shows the clicked animal itself; shownId becomes the child's key.
    widget.trefferClicked(widget.hitModel()->index(0, 0));
    EXPECT_EQ(widget.shownId(), child);
    ASSERT_TRUE(widget.tabs()->isTabEnabled(SearchWidget::AncestorsTab));
    widget.tabs()->setCurrentIndex(SearchWidget::AncestorsTab);
    const SpecialItemModel *rows = widget.relativesModel(SearchWidget::AncestorsTab);
    // Column 0 holds the relation label and column 5 the key of each row, in the same walk order
    // as the names in column 1.
    EXPECT_EQ(column(rows, 0), QStringList({"Mutter", "Grandmother", "Ur-GM", "Ur-GF", "Grandfather", "Ur-GF", "Vater"}));
    EXPECT_EQ(column(rows, 1), QStringList({"Mutti", "Oma", "UrOma", "UrOpa", "Opa", "FremdUrOpa", "Papa"}));
    EXPECT_EQ(column(rows, 5), QStringList({mother, gm, ggm, ggf, gf, gfFather, father}));

    // A search disables the tabs again; the next animal empties them.
    search(widget, "Kind");
    // A new search disables the tabs even when it finds the same animal again.
    EXPECT_FALSE(widget.tabs()->isTabEnabled(SearchWidget::AncestorsTab));
}

TEST_F(SearchWidgetTest, PedigreeLoopEndsTheBranchWithANotice)
{
    // B's mother is A, and A's mother is B. From Kind the walk reaches B as Mutter, then A as
    // Grandmother, then meets B again. There it adds a "Hinweis" row whose text contains
    // "Schleife" and stops that branch.
    const QString a = stock("A", "weiblich");
    const QString b = stock("B", "weiblich", a);
    store().pedigree().modEltern(ELTERN_{a, b, "n"}); // A is her own grandmother
    const QString child = stock("Kind", "männlich", b);
    SearchWidget widget(nullptr, false);
    // A lower-case "a:" link opens the animal just as "A:" does in the later tests.
    widget.openLink(QUrl("a:" + child));
    widget.tabs()->setCurrentIndex(SearchWidget::AncestorsTab);
    const QStringList labels = column(widget.relativesModel(SearchWidget::AncestorsTab), 0);
    EXPECT_EQ(labels, QStringList({"Mutter", "Grandmother", "Hinweis"}));
    EXPECT_TRUE(column(widget.relativesModel(SearchWidget::AncestorsTab), 1).last().contains("Schleife"));
}

// Each generation's two parents are the same pair: 2^25 paths, cut at 16 generations and the row limit.
TEST_F(SearchWidgetTest, ClosedLineOf25GenerationsStaysBounded)
{
    // Both animals of each generation share the previous pair as parents, so the number of
    // ancestor paths doubles with every generation. All 16 generations would take 2 + 4 + … + 2^16
    // = 131070 rows.
    QString mother = stock("W0", "weiblich"), father = stock("M0", "männlich");
    for (int g = 1; g <= 25; ++g) {
        const QString w = stock(QString("W%1").arg(g), "weiblich", mother, father);
        const QString m = stock(QString("M%1").arg(g), "männlich", mother, father);
        mother = w;
        father = m;
    }
    const QString child = stock("Kind", "weiblich", mother, father);
    SearchWidget widget(nullptr, false);
    widget.openLink(QUrl("A:" + child));
    widget.tabs()->setCurrentIndex(SearchWidget::AncestorsTab);
    const SpecialItemModel *rows = widget.relativesModel(SearchWidget::AncestorsTab);
    // The test checks an upper bound, not an exact count. The last row must be the closing notice,
    // and no label may carry the 15 "Ur-" prefixes of generation 17.
    EXPECT_LE(rows->rowCount(), 2001);
    EXPECT_EQ(column(rows, 0).last(), "Hinweis");
    EXPECT_FALSE(column(rows, 0).contains("Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-Ur-GM")) << "generation 17";
}

TEST_F(SearchWidgetTest, MarkupAndMarkersInNamesShowLiterally)
{
    // These names carry HTML tags and %n markers. The hit text, the sheet's plain text and the
    // mother's line must show them unchanged. The sheet's HTML must not contain a raw "<b>X", so
    // the name is escaped rather than rendered.
    const QString mother = stock("<i>M%1</i>", "weiblich");
    const QString id = stock("<b>X%2", "weiblich", mother, {}, "<u>rot</u>", "%3");
    SearchWidget widget(nullptr, false);
    search(widget, "<b>X%2");
    ASSERT_EQ(widget.hitModel()->rowCount(), 1);
    EXPECT_EQ(widget.hitModel()->item(0, 0)->text(), "<b>X%2");
    widget.trefferClicked(widget.hitModel()->index(0, 0));
    const QString sheet = widget.dataSheet()->toPlainText();
    EXPECT_TRUE(sheet.contains("<b>X%2")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<i>M%1</i>"));
    EXPECT_TRUE(sheet.contains("%3"));
    EXPECT_FALSE(widget.dataSheet()->toHtml().contains("<b>X")) << "escaped";
    // The mother's link, lower-cased by Qt, opens her sheet.
    widget.openLink(QUrl(QString("a: %1 ").arg(mother)));
    EXPECT_EQ(widget.shownId(), mother);
}

TEST_F(SearchWidgetTest, SiblingTakenIntoStockIsListedOnceAsYoung)
{
    // Berta is both a stock animal and the young j1 of the litter (its sid points to her), yet she
    // is listed once, as the young. Bodo exists only as a young animal and Carl only in stock.
    // Column 2 carries the litter date, and column 5 the key used to open each row.
    const QString mother = stock("Mama", "weiblich");
    const QString father = stock("Papa", "männlich");
    const QString l = litter(mother, father, "01.03.2024");
    const QString shown = stock("Anna", "weiblich", mother, father);
    const QString sister = stock("Berta", "weiblich", mother, father);
    JUNGTIER_ young;
    young.wid = l;
    young.tid = l + "j1";
    young.name = "Berta";
    young.sex = "weiblich";
    young.sid = sister;
    store().litters().addJungtier(young);
    young.tid = l + "j2";
    young.name = "Bodo";
    young.sex = "männlich";
    young.sid.clear();
    store().litters().addJungtier(young);
    const QString brother = stock("Carl", "männlich", mother, father);

    SearchWidget widget(nullptr, false);
    widget.openLink(QUrl("A:" + shown));
    widget.tabs()->setCurrentIndex(SearchWidget::SiblingsTab);
    const SpecialItemModel *rows = widget.relativesModel(SearchWidget::SiblingsTab);
    EXPECT_EQ(column(rows, 1), QStringList({"Berta", "Bodo", "Carl"}));
    EXPECT_EQ(column(rows, 0), QStringList({"Schwester", "Bruder", "Bruder"}));
    EXPECT_EQ(column(rows, 2).first(), "01.03.2024");

    SpecialTreeView *view = widget.relativesView(SearchWidget::SiblingsTab);
    // Berta's row is found by her young key in column 5. The menu handler then takes her stock key
    // as openId and the young key as litterId, enabling both actions.
    makeCurrent(view, 5, l + "j1");
    widget.popTheSisterContextMenu(QPoint(1, 1));
    // The popped menu is hidden at once, so the test can go on and read the actions it prepared.
    widget.contextMenu()->hide();
    EXPECT_EQ(widget.openId(), sister);
    EXPECT_EQ(widget.litterId(), l + "j1");
    EXPECT_TRUE(widget.openAnimalAction()->isEnabled());
    EXPECT_TRUE(widget.openLitterAction()->isEnabled());
    // qOverload picks the openLink signal that carries a QString, which is distinct from the
    // openLink the tests call with a QUrl.
    QSignalSpy open(&widget, qOverload<const QString &>(&SearchWidget::openLink));
    widget.openLitterAction()->trigger();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().first().toString(), l + "j1");

    // Carl was never a young animal of a litter, so only the open-animal action stays enabled.
    makeCurrent(view, 5, brother);
    widget.popTheSisterContextMenu(QPoint(1, 1));
    widget.contextMenu()->hide();
    EXPECT_TRUE(widget.openAnimalAction()->isEnabled());
    EXPECT_FALSE(widget.openLitterAction()->isEnabled());
}

TEST_F(SearchWidgetTest, OffspringOfAForeignParentCannotBeOpenedAsStock)
{
    // The foreign sire's offspring include the stock child and the foreign child, listed by name.
    // Column 5 is empty for both, so the open-animal action is disabled.
    const QString sire = foreign("Fremdbock", "männlich");
    const QString mother = stock("Mama", "weiblich");
    stock("Kind", "weiblich", mother, sire);
    foreign("FremdKind", "männlich", {}, sire);
    SearchWidget widget(nullptr, false);
    widget.openLink(QUrl("A:" + sire));
    widget.tabs()->setCurrentIndex(SearchWidget::OffspringTab);
    const SpecialItemModel *rows = widget.relativesModel(SearchWidget::OffspringTab);
    EXPECT_EQ(column(rows, 0), QStringList({"Kind", "FremdKind"}));
    EXPECT_EQ(column(rows, 5), QStringList({"", ""}));
    widget.relativesView(SearchWidget::OffspringTab)->setCurrentIndex(rows->index(0, 0));
    widget.popThePupContextMenu(QPoint(1, 1));
    widget.contextMenu()->hide();
    EXPECT_FALSE(widget.openAnimalAction()->isEnabled());
}

TEST_F(SearchWidgetTest, OffspringOfAStockMotherAreTheYoungOfHerLitters)
{
    // For a stock mother the offspring are the young of her litters, with the litter date in
    // column 1. The young animal has no sid, so it cannot be opened as an animal, only its litter.
    const QString mother = stock("Mama", "weiblich");
    const QString l = litter(mother, "n", "05.06.2024");
    JUNGTIER_ young;
    young.wid = l;
    young.tid = l + "j1";
    young.name = "Jung";
    young.sex = "männlich";
    store().litters().addJungtier(young);
    SearchWidget widget(nullptr, false);
    widget.openLink(QUrl("A:" + mother));
    widget.tabs()->setCurrentIndex(SearchWidget::OffspringTab);
    const SpecialItemModel *rows = widget.relativesModel(SearchWidget::OffspringTab);
    EXPECT_EQ(column(rows, 0), QStringList({"Jung"}));
    EXPECT_EQ(column(rows, 1), QStringList({"05.06.2024"}));
    widget.relativesView(SearchWidget::OffspringTab)->setCurrentIndex(rows->index(0, 0));
    widget.popThePupContextMenu(QPoint(1, 1));
    widget.contextMenu()->hide();
    EXPECT_FALSE(widget.openAnimalAction()->isEnabled()) << "never taken into the stock";
    EXPECT_TRUE(widget.openLitterAction()->isEnabled());
}

// CLAN names the breeder, CODE the owner and T3 holds the awards.
TEST_F(SearchWidgetTest, ForeignDataSheetShowsBreederOwnerAndAwardsFromTheirColumns)
{
    // addHerkunft returns the new key, which is trimmed before use, as every returned key is here.
    // The breeder's clan becomes the sheet's Zuchtname. The animal's CLAN field points to the
    // breeder and its CODE field to the owner.
    HERKUNFT_ breeder;
    breeder.bez = "Zucht Ost";
    breeder.vorname = "Berta";
    breeder.nachname = "Brandt";
    breeder.clan = "vom Osthang";
    const QString breederId = store().addresses().addHerkunft(breeder, false).trimmed();
    HERKUNFT_ owner;
    owner.bez = "Halter West";
    owner.vorname = "Olaf";
    owner.nachname = "Ott";
    const QString ownerId = store().addresses().addHerkunft(owner, false).trimmed();
    FREMDTIER_ animal;
    animal.name = "Fremde";
    animal.sex = "weiblich";
    animal.clan = breederId;
    animal.code = ownerId;
    // The awards live in a separate foreign data row with the same key, in its t3 field.
    const QString key = store().foreign().addFremdtier(animal).trimmed();
    FREMDTIERDATEN_ dates;
    dates.id = key;
    dates.t3 = "Bundessiegerin 2020";
    store().foreign().addFremdtierDaten(dates);

    SearchWidget widget(nullptr, false);
    widget.openLink(QUrl("A:" + key));
    const QString sheet = widget.dataSheet()->toPlainText().simplified();
    EXPECT_TRUE(sheet.contains("Zuchtname: vom Osthang")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Züchter: Berta Brandt"));
    EXPECT_TRUE(sheet.contains("Besitzer: Olaf Ott"));
    EXPECT_TRUE(sheet.contains("Auszeichnung: Bundessiegerin 2020"));
    const QString html = widget.dataSheet()->toHtml();
    // The closing quote makes sure each link's target ends with the full key, not just a prefix of
    // it.
    EXPECT_TRUE(html.contains("HK:" + breederId + "\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("HK:" + ownerId + "\""));
}

TEST_F(SearchWidgetTest, YoungDataSheetShowsNoMessageBox)
{
    // Message boxes are answered with button 0 and recorded in m_boxes. The test expects none to
    // be recorded when a young animal's sheet is opened by its young key.
    answerBoxes(0);
    const QString mother = stock("Mama", "weiblich");
    const QString l = litter(mother, "n", "05.06.2024");
    JUNGTIER_ young;
    young.wid = l;
    young.tid = l + "j1";
    young.name = "Jung";
    young.sex = "männlich";
    store().litters().addJungtier(young);
    SearchWidget widget(nullptr, false);
    widget.openLink(QUrl("A:" + l + "j1"));
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_TRUE(widget.dataSheet()->toPlainText().contains("Jung"));
    EXPECT_TRUE(widget.dataSheet()->toPlainText().contains("Mama"));
}

TEST_F(SearchWidgetTest, EmbeddedContextMenuDoesNothing)
{
    stock("Luna", "weiblich");
    // An embedded widget creates no context menu at all, so contextMenu stays null.
    SearchWidget widget(nullptr, true);
    search(widget, "Luna");
    widget.hitView()->setCurrentIndex(widget.hitModel()->index(0, 0));
    widget.popTheContextMenu(QPoint(1, 1));
    EXPECT_EQ(widget.contextMenu(), nullptr);
}

} // namespace

TEST_F(SearchWidgetTest, TheBreederLinkRunsTheOriginDirectoryAndShowsTheAnimalChosenThere)
{
    HERKUNFT_ origin;
    origin.bez = "Sonnenhof";
    // The origin is stored, then Anni is stored with that origin, and the origin's animal list
    // links back to her. The directory's stock list therefore has her as its first row.
    const QString originId = store().addresses().addHerkunft(origin, false).trimmed();
    STAMMTIER_ animal;
    animal.name = "Anni";
    animal.sex = "weiblich";
    animal.status = "1";
    animal.herkunft = originId;
    animal.birthText = "01.02.2024";
    const QString anni = store().stock().addStammtier(animal, COLOR_(), false).trimmed();
    HERKUNFTTIER_ bought;
    bought.id = originId;
    bought.tid = anni;
    store().addresses().addHerkunftTier(bought);
    SearchWidget widget(nullptr, false);

    QString designation;
    // whenShown runs the callback once an HerkunftsDlg appears, so the modal directory can be read
    // and closed without blocking the test.
    whenShown<HerkunftsDlg>([&](HerkunftsDlg *directory) {
        // If no item is current, the designation stays empty, so the expectation fails instead of
        // the callback crashing.
        designation = directory->originList()->currentItem() ? directory->originList()->currentItem()->text() : "";
        directory->reject();
    });
    widget.openLink(QUrl("HK:" + originId));
    EXPECT_EQ(designation, "Sonnenhof");
    EXPECT_TRUE(widget.shownId().isEmpty()) << "cancelled: no animal shown";

    whenShown<HerkunftsDlg>([](HerkunftsDlg *directory) {
        const QModelIndex row = directory->stockModel()->index(0, 0);
        // The menu is popped at the centre of the first row, so that row is the one its actions
        // use.
        directory->popTheContextMenu(directory->stockView()->visualRect(row).center());
        directory->stockMenu()->close();
        directory->gotoStammAction()->trigger();
        if (directory->isVisible())
            directory->reject(); // nothing chosen: the expectation below fails instead of waiting
    });
    // A lower-case "hk:" scheme opens the directory just as "HK:" did.
    widget.openLink(QUrl("hk:" + originId));
    EXPECT_EQ(widget.shownId().trimmed(), anni);
}

// The hits follow the store: the search as it was run is asked again, the
// current hit stays current while it is a hit, and the animal shown is shown
// as the store now has it. A hidden window waits until it is shown.
TEST_F(SearchWidgetTest, TheHitsFollowTheStoreKeepingTheCurrentHit)
{
    // This writes the name back together with the animal's stored colour, so only the name
    // changes.
    const auto rename = [this](const QString &id, const QString &name) {
        STAMMTIER_ animal = store().stock().getStammtier(id);
        animal.name = name;
        store().stock().modStammtier(animal, store().stock().getStammColor(id, false));
    };
    const QString luna = stock("Luna", "weiblich");
    const QString lilli = stock("Lilli", "weiblich");
    SearchWidget widget(nullptr, false);
    widget.show();
    QTest::keyClicks(widget.patternField(), "L*");
    QTest::keyClick(widget.patternField(), Qt::Key_Return);
    ASSERT_EQ(column(widget.hitModel(), 0), (QStringList{"Lilli", "Luna"}));
    const QModelIndex lunaHit = widget.hitModel()->index(1, 0);
    // A real click on the viewport goes through the view's own signals, unlike the direct
    // trefferClicked calls in the other tests.
    QTest::mouseClick(widget.hitView()->viewport(), Qt::LeftButton, {}, widget.hitView()->visualRect(lunaHit).center());
    ASSERT_EQ(widget.shownId(), luna);
    QTest::keyClicks(widget.patternField(), "x"); // typed, not searched

    // Lea matches the "L*" that was run, even though the field now reads "L*x". Lilli, renamed
    // Berta, drops out. Luna, renamed Lunetta, stays and remains current by her key in column 2.
    stock("Lea", "weiblich");
    rename(lilli, "Berta");
    rename(luna, "Lunetta");
    // This lets the store's change notifications reach the widget before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(column(widget.hitModel(), 0), (QStringList{"Lea", "Lunetta"}));
    EXPECT_EQ(widget.hitView()->currentIndex().siblingAtColumn(2).data().toString(), luna);
    EXPECT_EQ(hitCount(widget), "Treffer: 2");
    EXPECT_TRUE(widget.dataSheet()->toPlainText().contains("Lunetta"));
    EXPECT_EQ(widget.patternField()->text(), "L*x");

    widget.hide();
    // While the widget is hidden, the hits keep their old names. The search is asked again only on
    // show, and then Lunetta, now Berta, is no longer a hit.
    rename(luna, "Berta");
    QCoreApplication::processEvents();
    EXPECT_EQ(column(widget.hitModel(), 0), (QStringList{"Lea", "Lunetta"})) << "hidden";
    widget.show();
    EXPECT_EQ(column(widget.hitModel(), 0), QStringList{"Lea"});
    EXPECT_FALSE(widget.hitView()->currentIndex().isValid()) << "no longer a hit";
    EXPECT_TRUE(widget.dataSheet()->toPlainText().contains("Berta")) << "still the animal shown";
}
