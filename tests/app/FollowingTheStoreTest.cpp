// Every window that shows records follows the store by itself: a change made
// in one window, or by the store directly, reaches every other open window
// that shows it, visible ones at once and hidden pages when they are shown.
#include "AppFixture.h"

#include "ADRESSE_.h"
#include "WaageWidget.h"
#include "WAAGE_.h"
#include "TrophyWidget.h"
#include "TROPHY_.h"
#include "StoreHusbandry.h"
#include "KRANKHEIT_.h"
#include "IllnessWidget.h"
#include "DIARY_.h"
#include "ConditionWidget.h"
#include "AAWidget.h"
#include "ABGABE_.h"
#include "AbnehmerDlg.h"
#include "AngebotWidget.h"
#include "AuftragsDlg.h"
#include "AUSGABE_.h"
#include "AnimalInfoFrame.h"
#include "BackDirectDlg.h"
#include "AntragsDlg.h"
#include "AusKontoListView.h"
#include "BECKEN_.h"
#include "BeckenOverviewWindow.h"
#include "BestandListView.h"
#include "BestellListView.h"
#include "BloodWidget.h"
#include "Calendar.h"
#include "CalendarExtDlg.h"
#include "Clock.h"
#include "CalcWidget.h"
#include "COLOR_.h"
#include "CertificateData.h"
#include "DayCell.h"
#include "Derivation.h"
#include "DiaryEvent.h"
#include "DiaryWidget.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "ForeignAffairsDlg.h"
#include "Genicus.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "KassenBuchung.h"
#include "KassenMainView.h"
#include "Litter.h"
#include "MainKasseWindow.h"
#include "MausData.h"
#include "ModalAnswers.h"
#include "NACHFRAGE_.h"
#include "NachfrageWidget.h"
#include "NachfrageResultModel.h"
#include "NOTIZ_.h"
#include "NotAffairsDlg.h"
#include "NotInDlg.h"
#include "NZList.h"
#include "NachweisWidget.h"
#include "NotizWindow.h"
#include "OverOPW.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PaarWurfWidget.h"
#include "PostenSave.h"
#include "QStringPrinter.h"
#include "ReloadWhenShown.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "ResWidget.h"
#include "STAMMTIER_.h"
#include "SaleHandOver.h"
#include "SalePayment.h"
#include "SaleReservation.h"
#include "SearchWidget.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "WegWidget.h"

#include <QApplication>
#include <QTextBrowser>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The field index that setStammField and getStammField take for an animal's cage.
constexpr int CageField = 14;

ObjectDataStore &dataStore() { return ObjectDataStore::instance(); }

// The follower of the store a window or a page reloads by: the one way it reloads.
const ReloadWhenShown *followerOf(const QObject *page)
{
    // Only direct children are searched, and the first ReloadWhenShown among them is returned.
    for (const QObject *child : page->children())
        if (const auto *follow = dynamic_cast<const ReloadWhenShown *>(child))
            return follow;
    return nullptr;
}

// How often the page has read the store; -1 when it does not follow it.
int readsOf(const QObject *page)
{
    const ReloadWhenShown *follow = followerOf(page);
    return follow ? follow->reloadCount() : -1;
}

// A mother in a cage with a litter by a partner; one young is reserved for a
// buyer; the mother came from an origin. The main window shows the mother;
// the cage overview, her certificate, the buyer's and the origin's directory
// are open, and the search window shows her among its hits.
struct SalesWindows;
// Declared ahead so OpenWindows can hold both by unique_ptr before their definitions below.
struct Managers;

// Built anew for each test. The constructor stores the data, opens every window and takes the
// origin directory's and the search window's read counts. Later reads are counted from those
// values.
class OpenWindows
{
public:
    OpenWindows()
    {
        // Keys are trimmed, since the helpers below compare them with trimmed text from models and
        // fields.
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        bruno = herd.addStammtier("Bruno", "männlich").trimmed();
        litter = herd.addWurf(bella, bruno, "01.03.2026").trimmed();
        kruemel = herd.addJungtier(litter, "1", "Krümel", "weiblich").trimmed();
        cageA = addCage("Käfig A");
        cageB = addCage("Käfig B");
        dataStore().stock().setStammField(bella, cageA, CageField);
        HERKUNFT_ origin;
        origin.bez = "Gut Linde";
        originId = dataStore().addresses().addHerkunft(origin, false).trimmed();
        STAMMTIER_ mother = dataStore().stock().getStammtier(bella);
        mother.herkunft = originId;
        // The cage goes on the record as well, because, as renameInTheStore notes, the record read
        // does not carry it.
        mother.becken = cageA;
        dataStore().stock().modStammtier(mother, dataStore().stock().getStammColor(bella, false));
        ADRESSE_ buyer;
        buyer.bez = "Hof Sonne";
        buyerId = dataStore().addresses().addAbnehmer(buyer, true).trimmed();
        RESERVIERUNG_ reservation;
        reservation.animal = kruemel;
        reservation.buyer = buyerId;
        reservation.reserved = true;
        // Krümel is reserved for the buyer, so the litter rows show "Krümel/Hof Sonne" and the
        // sales tabs list the reservation.
        dataStore().sales().addReservierung(reservation);

        window = std::make_unique<MausMain>(1024, 768);
        // The window is shown before the views are enabled, so its pages are visible ones that
        // read at once.
        window->show();
        window->setViewsEnabled(true);
        window->openKunden(bella);
        // Every page has shown the mother once, as after a look at each.
        for (const int view : {MausMain::Pedigree, MausMain::Litters, MausMain::Relatives, MausMain::Photos,
                               MausMain::Condition, MausMain::Trophies, MausMain::BaseData})
            window->showView(view);
        BeckenOverviewWindow::instance().openWindow();
        certificate = std::make_unique<NachweisWidget>(nullptr, bella, false);
        certificate->show();
        buyers = std::make_unique<AbnehmerDlg>(nullptr, QStringLiteral("Hof Sonne"), QString());
        buyers->show();
        origins = std::make_unique<HerkunftsDlg>(nullptr, QStringLiteral("Gut Linde"), QString());
        origins->show();
        openSearchWindow();
        // Pending store reports are handled before the counts are taken, so later differences
        // count only the change under test.
        QCoreApplication::processEvents();
        originReadsBefore = readsOf(origins.get());
        searchReadsBefore = readsOf(search.get());
    }

    // Stock animals beginning with "B", typed and searched; the mother's hit clicked.
    void openSearchWindow()
    {
        // The window must be exposed before typing, so the key clicks reach the pattern field.
        search = std::make_unique<SearchWidget>(nullptr, false);
        search->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(search.get()));
        QTest::keyClicks(search->patternField(), "B*");
        QTest::keyClick(search->patternField(), Qt::Key_Return);
        const SpecialItemModel *hits = search->hitModel();
        for (int row = 0; row < hits->rowCount(); ++row) {
            // Column 2 of a hit holds the key. The matching row is clicked at the centre of its
            // first column, as the user clicks it.
            if (hits->index(row, 2).data().toString() == bella) {
                QTreeView *view = search->hitView();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(hits->index(row, 0)).center());
            }
        }
        // The assertion ends only this function; the constructor carries on with the failure
        // recorded.
        ASSERT_EQ(search->shownId(), bella);
    }

    // Defined after SalesWindows and Managers are complete, since destroying their unique_ptrs
    // needs the full types.
    ~OpenWindows();

    // The order book with each of its tabs shown once, the mother's diary, the
    // month and the year calendar, the notebook and the data-sheet manager.
    void openSalesWindows();

    // The managers of the foreign-bred and the guest animals and of Bella's
    // take-backs, each with two entries, as the main window opens them.
    void openManagers();

    static QString addCage(const QString &designation)
    {
        BECKEN_ cage;
        cage.bez = designation;
        return dataStore().cages().addBecken(cage).trimmed();
    }

    void renameOnTheBaseDataPage(const QString &name)
    {
        window->showView(MausMain::BaseData);
        // The field is found by object name and the button by its text, mnemonic included. Every
        // button with that text is clicked.
        window->baseDataPage()->findChild<QLineEdit *>("name")->setText(name);
        for (QPushButton *button : window->baseDataPage()->findChildren<QPushButton *>())
            if (button->text() == "&Speichern")
                button->click();
    }

    static void renameInTheStore(const QString &id, const QString &name)
    {
        STAMMTIER_ animal = dataStore().stock().getStammtier(id);
        animal.name = name;
        animal.becken = dataStore().stock().getStammField(id, CageField); // not part of the record read
        dataStore().stock().modStammtier(animal, dataStore().stock().getStammColor(id, false));
    }

    static void renameCage(const QString &id, const QString &designation)
    {
        BECKEN_ cage = dataStore().cages().getBecken(id);
        // The id is set on the record before it is written, so the write goes to this cage
        // whatever getBecken filled in; renameOrigin and renameBuyer do the same.
        cage.id = id;
        cage.bez = designation;
        dataStore().cages().modBecken(cage);
    }

    static void renameOrigin(const QString &id, const QString &designation)
    {
        HERKUNFT_ origin = dataStore().addresses().getHerkunft(id);
        origin.id = id;
        origin.bez = designation;
        dataStore().addresses().modHerkunft(origin);
    }

    static void renameBuyer(const QString &id, const QString &designation)
    {
        ADRESSE_ buyer = dataStore().addresses().getAbnehmer(id);
        buyer.id = id;
        buyer.bez = designation;
        dataStore().addresses().modAbnehmer(buyer);
    }

    void moveInTheCageOverview(const QString &animal, const QString &cage)
    {
        BeckenOverviewWindow &overview = BeckenOverviewWindow::instance();
        const SpecialItemModel *cages = overview.model();
        // The overview is a tree with a cage on each top row and its animals as children. Only the
        // first row whose trimmed key column matches is clicked and moved.
        for (int row = 0; row < cages->rowCount(); ++row) {
            const QModelIndex parent = cages->index(row, 0);
            for (int child = 0; child < cages->rowCount(parent); ++child) {
                const QModelIndex index = cages->index(child, 0, parent);
                if (index.siblingAtColumn(BeckenOverviewWindow::ColTid).data().toString().trimmed() == animal) {
                    overview.aSingleClick(index);
                    overview.moveSelectedTo(cage);
                    return;
                }
            }
        }
        // Records the failure without stopping, so the checks of the case still run and report
        // what they find.
        ADD_FAILURE() << "no row of " << animal.toStdString() << " in the cage overview";
    }

    QString title() const { return window->windowTitle(); }

    // The open certificate's name row, as its pages print it.
    QString certificateName() const { return certificate->data().row(CertificateData::Name); }

    // What a page's strip names, once the page is shown.
    QString stripOf(int view) const
    {
        // Showing the view first lets a hidden page catch up with the store before its strip is
        // read.
        window->showView(view);
        return window->pageStack()->widget(view)->findChild<AnimalInfoFrame *>()->nameText();
    }

    QString listCell(const QString &id, int column) const
    {
        // Rows are matched on the trimmed id column. No match gives "(no row)", which no
        // expectation equals.
        const QAbstractItemModel *rows = window->animalList()->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, AnimalListRow::Id).data().toString().trimmed() == id)
                return rows->index(row, column).data().toString();
        return QStringLiteral("(no row)");
    }

    QString baseDataText(const char *name) const
    {
        window->showView(MausMain::BaseData);
        // A combo box of that name gives its current text; otherwise the line edit of that name is
        // read.
        if (const auto *box = window->baseDataPage()->findChild<QComboBox *>(name))
            return box->currentText();
        return window->baseDataPage()->findChild<QLineEdit *>(name)->text();
    }

    QString baseDataItems(const char *name) const
    {
        window->showView(MausMain::BaseData);
        const QComboBox *box = window->baseDataPage()->findChild<QComboBox *>(name);
        QStringList items;
        // Empty items are skipped, so a blank first choice does not appear: three cages give
        // "Käfig A, Käfig B, Käfig C".
        for (int i = 0; i < box->count(); ++i)
            if (!box->itemText(i).isEmpty())
                items.append(box->itemText(i));
        return items.join(", ");
    }

    // Under the first litter: the partner's name, then each young as "name/buyer".
    QString litterRows() const
    {
        window->showView(MausMain::Litters);
        const SpecialItemModel *tree = window->littersPage()->litter()->model();
        const QModelIndex top = tree->index(0, 0);
        QStringList rows;
        for (int child = 0; child < tree->rowCount(top); ++child) {
            const QModelIndex row = tree->index(child, 0, top);
            // A child with no rows of its own is the partner's row and adds just its name. The
            // young below a child are added as "name/buyer". An unsold young ends in "/", e.g.
            // "Bruno, Krümel/Hof Sonne, Keks/".
            if (tree->rowCount(row) == 0)
                rows.append(row.siblingAtColumn(Litter::NameColumn).data().toString());
            for (int young = 0; young < tree->rowCount(row); ++young) {
                const QModelIndex cell = tree->index(young, 0, row);
                rows.append(cell.siblingAtColumn(Litter::NameColumn).data().toString() + "/" +
                            cell.siblingAtColumn(Litter::BuyerColumn).data().toString());
            }
        }
        return rows.join(", ");
    }

    QString relatives() const
    {
        window->showView(MausMain::Relatives);
        const SpecialItemModel *list = window->relativesPage()->model();
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names.append(list->index(row, BloodWidget::Name).data().toString());
        names.removeAll(QString()); // the row of the total
        return names.join(", ");
    }

    QString chartNames() const
    {
        window->showView(MausMain::Pedigree);
        Genicus *chart = window->pedigreePage()->chart();
        chart->grab(); // the chart records its boxes while painting
        QStringList names;
        // Box keys are turned into names through the store, so the text reflects the store and not
        // the chart's own labels.
        for (const QString &id : chart->boxIds())
            names.append(dataStore().animals().getTierName(id));
        return names.join(", ");
    }

    // Each cage with its occupants, "cage: name name", sorted.
    static QString cageRows()
    {
        const SpecialItemModel *cages = BeckenOverviewWindow::instance().model();
        QStringList rows;
        for (int row = 0; row < cages->rowCount(); ++row) {
            const QModelIndex cage = cages->index(row, BeckenOverviewWindow::ColBez);
            QStringList names;
            // A cage with no animals gives "Käfig B: ", trailing space included, as the
            // expectations spell it.
            for (int animal = 0; animal < cages->rowCount(cage); ++animal)
                names.append(cages->index(animal, BeckenOverviewWindow::ColName, cage).data().toString());
            rows.append(cage.data().toString() + ": " + names.join(" "));
        }
        // Sorting by the whole row text makes the result independent of the model's row order.
        rows.sort();
        return rows.join(", ");
    }

    // The origin directory as "origins, the current one starred | the shown origin's stock animals".
    QString originDirectory() const
    {
        const QListWidget *list = origins->originList();
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text() + (list->item(row) == list->currentItem() ? "*" : ""));
        const SpecialItemModel *stock = origins->stockModel();
        QStringList animals;
        for (int row = 0; row + 1 < stock->rowCount(); ++row) // the last row is the sum
            animals.append(stock->index(row, HerkunftsDlg::NameColumn).data().toString());
        return names.join(", ") + " | " + animals.join(", ");
    }

    // The search window's hits, the current one starred, and the name its data sheet shows.
    QString searchWindow() const
    {
        const SpecialItemModel *hits = search->hitModel();
        const QModelIndex current = search->hitView()->currentIndex();
        QStringList names;
        for (int row = 0; row < hits->rowCount(); ++row)
            names.append(hits->index(row, 0).data().toString() + (row == current.row() ? "*" : ""));
        const QString sheet = search->dataSheet()->toPlainText();
        const QString shown = dataStore().animals().getTierName(search->shownId());
        // The sheet counts as up to date when its text holds the name the store now has for the
        // shown key; otherwise "(stale sheet)" is returned.
        return names.join(", ") + " | " + (sheet.contains(shown) ? shown : QStringLiteral("(stale sheet)"));
    }

    // How often the origin directory and the search window read the store since they were open.
    QString directoryAndSearchReads() const
    {
        // Each number is the read count now minus the count at construction, e.g. "1 1" when both
        // read exactly once since.
        return QString::number(readsOf(origins.get()) - originReadsBefore) + " " +
               QString::number(readsOf(search.get()) - searchReadsBefore);
    }

    DataFolderBuilder herd;
    QString bella, bruno, litter, kruemel, cageA, cageB, buyerId, originId;
    std::unique_ptr<MausMain> window;
    std::unique_ptr<NachweisWidget> certificate;
    std::unique_ptr<AbnehmerDlg> buyers;
    std::unique_ptr<HerkunftsDlg> origins;
    std::unique_ptr<SearchWidget> search;
    int originReadsBefore = 0, searchReadsBefore = 0;
    std::unique_ptr<SalesWindows> sales;
    std::unique_ptr<Managers> managers;
};

// One check: a label that names the window when it fails, a reader of what that window shows, and
// the text the reader must return.
struct Shown
{
    const char *where;
    std::function<QString(const OpenWindows &)> read;
    QString expected;
};

// A named change applied to the open windows, with the checks that must hold after it; the name
// becomes the test's name.
struct ChangeCase
{
    const char *name;
    std::function<void(OpenWindows &)> change;
    QList<Shown> shown;
};

// Each test gets freshly built windows; TearDown destroys them while the rest of the fixture still
// exists.
class WindowsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        m_windows = std::make_unique<OpenWindows>();
    }
    void TearDown() override { m_windows.reset(); }

    std::unique_ptr<OpenWindows> m_windows;
};

class FollowingTheStore : public WindowsTest, public ::testing::WithParamInterface<ChangeCase>
{
};

Shown strip(const char *where, int view, const QString &expected)
{
    // The view number is captured by value, so the reader can bring that page to the front later.
    return {where, [view](const OpenWindows &w) { return w.stripOf(view); }, expected};
}

Shown originDirectoryShows(const QString &expected)
{
    return {"origin directory", [](const OpenWindows &w) { return w.originDirectory(); }, expected};
}

Shown searchWindowShows(const QString &expected)
{
    return {"search window", [](const OpenWindows &w) { return w.searchWindow(); }, expected};
}

// The checks shared by both renames of Bella: list, title, each page's strip, cage overview,
// certificate, origin directory and search window. The star in the search window marks her hit as
// still current.
const QList<Shown> bellaDonnaEverywhere = {
    {"animal list", [](const OpenWindows &w) { return w.listCell(w.bella, AnimalListRow::Name); }, "Bella Donna"},
    {"window title", [](const OpenWindows &w) { return w.title(); }, "Squeakbook II **Bella Donna**"},
    strip("pedigree page", MausMain::Pedigree, "Bella Donna"),
    strip("litters page", MausMain::Litters, "Bella Donna"),
    strip("relatives page", MausMain::Relatives, "Bella Donna"),
    strip("photos page", MausMain::Photos, "Bella Donna"),
    strip("condition page", MausMain::Condition, "Bella Donna"),
    strip("show-results page", MausMain::Trophies, "Bella Donna"),
    {"cage overview", [](const OpenWindows &) { return OpenWindows::cageRows(); }, "Käfig A: Bella Donna, Käfig B: "},
    {"certificate", [](const OpenWindows &w) { return w.certificateName(); }, "Bella Donna"},
    originDirectoryShows("Gut Linde* | Bella Donna"),
    searchWindowShows("Bella Donna*, Bruno | Bella Donna"),
};

Shown directoryAndSearchReadOnce()
{
    // Each of the two windows reads the store exactly once between construction and the checks.
    return {"origin directory and search window reads", [](const OpenWindows &w) { return w.directoryAndSearchReads(); },
            "1 1"};
}

QList<Shown> bellasCageEverywhere(const QString &cage, const QString &overview)
{
    return {{"base-data cage box", [](const OpenWindows &w) { return w.baseDataText("cage"); }, cage},
            {"animal list", [](const OpenWindows &w) { return w.listCell(w.bella, AnimalListRow::Cage); }, cage},
            {"cage overview", [](const OpenWindows &) { return OpenWindows::cageRows(); }, overview}};
}

} // namespace

TEST_P(FollowingTheStore, AChangeReachesEveryOpenWindowThatShowsIt)
{
    // The change runs first, then pending store reports are handled, then each check reads its
    // window. A failing check names its window.
    GetParam().change(*m_windows);
    QCoreApplication::processEvents();
    for (const Shown &shown : GetParam().shown)
        EXPECT_EQ(shown.read(*m_windows).toStdString(), shown.expected.toStdString()) << shown.where;
}

// The last argument turns each case's name into its test name. All cases start from the windows
// the fixture builds anew.
INSTANTIATE_TEST_SUITE_P(
    Changes, FollowingTheStore,
    ::testing::Values(
        ChangeCase{"AnAnimalRenamedOnTheBaseDataPage",
                   [](OpenWindows &w) { w.renameOnTheBaseDataPage("Bella Donna"); }, bellaDonnaEverywhere},
        ChangeCase{"AnAnimalRenamedInTheStore",
                   [](OpenWindows &w) { OpenWindows::renameInTheStore(w.bella, "Bella Donna"); },
                   bellaDonnaEverywhere + QList<Shown>{{"base-data page", [](const OpenWindows &w) {
                                                            // This check belongs to the rename made in the store
                                                            // only, since a rename on the page would already
                                                            // show the typed name there.
                                                            return w.baseDataText("name");
                                                        }, "Bella Donna"},
                                                       directoryAndSearchReadOnce()}},
        ChangeCase{"APartnerRenamedInTheStore",
                   [](OpenWindows &w) { OpenWindows::renameInTheStore(w.bruno, "Bruno II"); },
                   {{"litters page", [](const OpenWindows &w) { return w.litterRows(); },
                     "Bruno II, Krümel/Hof Sonne"},
                    {"animal list", [](const OpenWindows &w) { return w.listCell(w.bruno, AnimalListRow::Name); },
                     "Bruno II"},
                    {"window title", [](const OpenWindows &w) { return w.title(); }, "Squeakbook II **Bella**"},
                    strip("relatives page", MausMain::Relatives, "Bella"),
                    searchWindowShows("Bella*, Bruno II | Bella"),
                    directoryAndSearchReadOnce()}},
        ChangeCase{"AYoungAddedToTheLitterInTheStore",
                   [](OpenWindows &w) { w.herd.addJungtier(w.litter, "2", "Keks", "männlich"); },
                   {{"litters page", [](const OpenWindows &w) { return w.litterRows(); },
                     "Bruno, Krümel/Hof Sonne, Keks/"},
                    {"relatives page", [](const OpenWindows &w) { return w.relatives(); }, "Krümel, Keks"}}},
        ChangeCase{"AParentEnteredInTheStore",
                   [](OpenWindows &w) {
                       // A parents record names Bruno as Bella's father; the chart's boxes must
                       // then name only Bruno.
                       ELTERN_ parents;
                       parents.id = w.bella;
                       parents.father = w.bruno;
                       EXPECT_TRUE(dataStore().pedigree().modEltern(parents));
                   },
                   {{"pedigree page", [](const OpenWindows &w) { return w.chartNames(); }, "Bruno"}}},
        ChangeCase{"ACageRenamedInTheStore",
                   [](OpenWindows &w) { OpenWindows::renameCage(w.cageA, "Stall Nord"); },
                   bellasCageEverywhere("Stall Nord", "Käfig B: , Stall Nord: Bella")},
        ChangeCase{"ACageAddedInTheStore", [](OpenWindows &) { OpenWindows::addCage("Käfig C"); },
                   {{"base-data cage box", [](const OpenWindows &w) { return w.baseDataItems("cage"); },
                     "Käfig A, Käfig B, Käfig C"},
                    {"base-data cage choice", [](const OpenWindows &w) { return w.baseDataText("cage"); }, "Käfig A"},
                    {"cage overview", [](const OpenWindows &) { return OpenWindows::cageRows(); },
                     "Käfig A: Bella, Käfig B: , Käfig C: "}}},
        ChangeCase{"AnAnimalMovedInTheCageOverview",
                   [](OpenWindows &w) { w.moveInTheCageOverview(w.bella, w.cageB); },
                   bellasCageEverywhere("Käfig B", "Käfig A: , Käfig B: Bella")},
        ChangeCase{"ABuyerRenamedInTheStore",
                   [](OpenWindows &w) { OpenWindows::renameBuyer(w.buyerId, "Hof Mond"); },
                   {{"litters page", [](const OpenWindows &w) { return w.litterRows(); }, "Bruno, Krümel/Hof Mond"},
                    {"base-data buyer box", [](const OpenWindows &w) { return w.baseDataItems("buyer"); },
                     "Hof Mond"},
                    {"buyer directory", [](const OpenWindows &w) {
                         // An empty text stands for no current buyer, so a directory that lost its
                         // selection fails this check.
                         const QListWidgetItem *shown = w.buyers->buyerList()->currentItem();
                         return shown ? shown->text() : QString();
                     }, "Hof Mond"}}},
        ChangeCase{"AnOriginRenamedInTheStore",
                   [](OpenWindows &w) { OpenWindows::renameOrigin(w.originId, "Gut Eiche"); },
                   {originDirectoryShows("Gut Eiche* | Bella"),
                    directoryAndSearchReadOnce()}},
        ChangeCase{"AnOriginAddedInTheStore",
                   [](OpenWindows &) {
                       // Gut Ahorn sorts ahead of Gut Linde, and Gut Linde must stay the
                       // directory's current item.
                       HERKUNFT_ origin;
                       origin.bez = "Gut Ahorn";
                       dataStore().addresses().addHerkunft(origin, false);
                   },
                   {originDirectoryShows("Gut Ahorn, Gut Linde* | Bella"),
                    directoryAndSearchReadOnce()}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// The cash book open with an article to reorder (stock 0 below a minimum of 5)
// and each of its list pages shown once.
QString cashBookArticle()
{
    POSTEN_ article;
    article.bez = "Heu";
    article.kat = "Straw/Hay";
    article.menge = "1.00";
    article.suffix = "kg";
    article.preis = "2.00";
    article.nach = "1";
    article.mindest = "5";
    // The saved record's id is the key the purchase is booked against.
    return PostenSave(ObjectDataStore::instance()).save(QString(), article).value().id;
}

// Every list page of the cash book, in the order cashBookReloads reports them.
const int cashBookPages[] = {KassenMainView::Sold,      KassenMainView::Bought, KassenMainView::Articles,
                             KassenMainView::Consumption, KassenMainView::Purchases, KassenMainView::Stock,
                             KassenMainView::Orders,    KassenMainView::Calculation};

void cashBookOpenOnEveryPage()
{
    MainKasseWindow &cashBook = MainKasseWindow::instance();
    cashBook.show();
    QCoreApplication::processEvents(); // the store reports the writes made so far
    for (const int page : cashBookPages)
        cashBook.view()->showPage(page);
    // The pages' first reads are handled before the change, so each starts at a known count.
    QCoreApplication::processEvents();
}

// The page brought to the front; the list of type T (a pointer) in it.
template <typename T> T cashBookPage(int page)
{
    KassenMainView *view = MainKasseWindow::instance().view();
    view->showPage(page);
    QWidget *shown = view->stack()->currentWidget();
    // A page may be the list itself or hold the list as a child.
    if (T itself = qobject_cast<T>(shown))
        return itself;
    return shown->findChild<T>();
}

// "cell|cell" of each top row, the children of a category row in its place.
QString cashBookRows(const QAbstractItemModel *model, QList<int> columns)
{
    QStringList rows;
    // Only rows without children are added, as "cell|cell". A category row with children is
    // skipped here, and its children are added when the second pass visits it. "Heu|8.00 kg|16.00"
    // is the child row under its category.
    const auto add = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            QStringList cells;
            for (const int column : columns)
                cells.append(model->index(row, column, parent).data().toString());
            if (model->rowCount(model->index(row, 0, parent)) == 0)
                rows.append(cells.join("|"));
        }
    };
    // The top level goes first, then the children of each top-level row, one level deep.
    add({});
    for (int row = 0; row < model->rowCount(); ++row)
        add(model->index(row, 0));
    return rows.join(", ");
}

// What the list of type T shows in those columns, once its page is in front.
template <typename T> Shown cashBookList(const char *where, int page, QList<int> columns, const QString &expected)
{
    // page and columns are captured by value, so the reader can run after this function has
    // returned.
    return {where, [page, columns](const OpenWindows &) { return cashBookRows(cashBookPage<T>(page)->model(), columns); },
            expected};
}

QString cashBookReloads()
{
    QStringList counts;
    for (const int page : cashBookPages)
        counts.append(QString::number(MainKasseWindow::instance().view()->follower(page)->reloadCount()));
    return counts.join(" ");
}

} // namespace

// A purchase booked in the store reaches every cash-book page that shows
// bookings or stock; each of them reads once, the animal lists not at all.
INSTANTIATE_TEST_SUITE_P(
    CashBook, FollowingTheStore,
    ::testing::Values(ChangeCase{
        "APurchaseBookedInTheStore",
        [](OpenWindows &) {
            // The article and the cash-book pages are set up inside the change, because the cash
            // book is not among the windows OpenWindows opens.
            const QString hay = cashBookArticle();
            cashBookOpenOnEveryPage();
            AUSGABE_ purchase;
            purchase.posid = hay;
            purchase.menge = "8.00";
            purchase.preis = "16.00";
            // The purchase is dated Clock::today, as day.month.year text.
            purchase.datum = Clock::today().toString("dd.MM.yyyy");
            EXPECT_TRUE(KassenBuchung(dataStore()).savePurchase(purchase));
        },
        {{"reloads before any page is shown again", [](const OpenWindows &) { return cashBookReloads(); },
          "1 1 1 1 1 1 1 2"},
         cashBookList<BestandListView *>("stock page", KassenMainView::Stock,
                                         {BestandListView::Posten, BestandListView::Bestand, BestandListView::Wert},
                                         "Heu|8.00 kg|16.00"),
         cashBookList<AusKontoListView *>("purchases page", KassenMainView::Purchases,
                                          {KassenBuchungListView::Posten, KassenBuchungListView::Menge}, "Heu|8.00"),
         cashBookList<BestellListView *>("orders page", KassenMainView::Orders, {BestellListView::Posten}, ""),
         cashBookList<CalcWidget *>("calculation page", KassenMainView::Calculation,
                                    {CalcWidget::Artikel, CalcWidget::Ausgaben}, "Heu|16.00"),
         {"reloads after each page was shown again", [](const OpenWindows &) { return cashBookReloads(); },
          "1 1 1 1 2 2 2 2"}}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

using OrderPage = AuftragsPages::Page;

// The windows of the sales and the calendar, and how often each page had read
// the store when they were all open.
struct SalesWindows
{
    // Pages in the order loads() reports them. The first five values are cast to order-book tab
    // numbers in page(), so they must keep the order of AuftragsPages.
    enum Page { Offers, Requests, Reservations, Buyers, HandOvers, Diary, Month, Year, Notebook, Sheets, PageCount };

    AuftragsDlg book{nullptr};
    DiaryWidget diary;
    CalendarExtDlg month{nullptr};
    Calendar year{nullptr};
    NotizWindow notebook;
    OverOPW sheets{nullptr, true};
    QList<int> loadsBefore;
    int handOverReads = 0; // the hand-overs tab empties its list for each read
    int resultReadsBefore = 0; // of the requests tab's result list, once it was searched

    // Only removals of top-level rows from the hand-overs model are counted; removals below a
    // parent row add nothing.
    explicit SalesWindows(const QString &mother) : diary(nullptr, mother)
    {
        const QAbstractItemModel *handOvers = qobject_cast<WegWidget *>(book.tab(AuftragsPages::Abgaben))->model();
        QObject::connect(handOvers, &QAbstractItemModel::rowsRemoved, handOvers,
                         [this](const QModelIndex &parent) { handOverReads += parent.isValid() ? 0 : 1; });
    }

    const QWidget *page(int which) const
    {
        const QWidget *windows[] = {&diary, &month, &year, &notebook, &sheets};
        // From Diary on, the value indexes the window array: Month gives windows[1], the month
        // calendar. Smaller values are order-book tabs.
        return which >= Diary ? windows[which - Diary] : book.tab(OrderPage(which));
    }

    // The page's follower of the store: the one way it reloads. The hand-overs
    // tab is read by the book on its first show as well: its reads are counted.
    const ReloadWhenShown *follower(int which) const { return followerOf(page(which)); }

    QList<int> loads() const
    {
        QList<int> counts;
        for (int which = 0; which < PageCount; ++which)
            counts.append(which == HandOvers ? handOverReads
                                             : follower(which) ? follower(which)->reloadCount() : -1);
        return counts;
    }

    // The order-book tab brought to the front, as the user clicks it.
    template <typename T> T *tab(OrderPage which) const
    {
        // Making the tab current shows it, so a hidden tab catches up with the store before it is
        // returned for reading.
        book.tabWidget()->setCurrentIndex(which);
        return qobject_cast<T *>(book.tab(which));
    }
};

// "a b c …": the loads of every page since the windows were opened, once each page was read.
QString salesLoads(const OpenWindows &w)
{
    QStringList counts;
    const QList<int> now = w.sales->loads();
    for (int which = 0; which < SalesWindows::PageCount; ++which)
        counts.append(QString::number(now[which] - w.sales->loadsBefore[which]));
    return counts.join(" ");
}

QString offerRow(const OpenWindows &w, const QString &key)
{
    const AngebotWidget *offers = w.sales->tab<AngebotWidget>(AuftragsPages::Abgabetiere);
    const int row = offers->rowOf(key);
    // rowOf gives a negative row when the key has no row, and "(no row)" is then returned.
    if (row < 0)
        return QStringLiteral("(no row)");
    const auto cell = [&](int column) { return offers->model()->index(row, column).data().toString(); };
    return cell(AngebotWidget::NameColumn) + "/" + cell(AngebotWidget::BuyerColumn) + "/" +
           offers->model()->index(row, AngebotWidget::StateColumn).data(AngebotWidget::ValueRole).toString();
}

QString offerMother(const OpenWindows &w, const QString &key)
{
    const AngebotWidget *offers = w.sales->tab<AngebotWidget>(AuftragsPages::Abgabetiere);
    const int row = offers->rowOf(key);
    return row < 0 ? QStringLiteral("(no row)")
                   : offers->model()->index(row, AngebotWidget::MotherColumn).data().toString();
}

QString reservationRow(const OpenWindows &w, const QString &key)
{
    const ResWidget *reservations = w.sales->tab<ResWidget>(AuftragsPages::Reservierungen);
    const QModelIndex name = reservations->indexOf(key);
    if (!name.isValid())
        return QStringLiteral("(no row)");
    return name.data().toString() + "/" + name.siblingAtColumn(ResWidget::BuyerColumn).data().toString();
}

// "name: hand-overs reservations requests" of the buyer.
QString buyerRow(const OpenWindows &w)
{
    const AAWidget *buyers = w.sales->tab<AAWidget>(AuftragsPages::Abnehmer);
    const QModelIndex id = buyers->buyerIndex(w.buyerId);
    if (!id.isValid())
        return QStringLiteral("(no row)");
    const auto cell = [&](int column) { return id.siblingAtColumn(column).data().toString(); };
    return cell(AAWidget::BName) + ": " + cell(AAWidget::BHandOvers) + " " + cell(AAWidget::BReservations) + " " +
           cell(AAWidget::BRequests);
}

// Each animal row of the hand-overs tab as "name/buyer/price".
QString handOverRows(const OpenWindows &w)
{
    const WegWidget *handOvers = w.sales->tab<WegWidget>(AuftragsPages::Abgaben);
    QStringList rows;
    const std::function<void(const QModelIndex &)> add = [&](const QModelIndex &parent) {
        const QAbstractItemModel *model = handOvers->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            if (!index.siblingAtColumn(WegWidget::KeyColumn).data().toString().trimmed().isEmpty())
                rows.append(index.siblingAtColumn(WegWidget::NameColumn).data().toString() + "/" +
                            index.siblingAtColumn(WegWidget::BuyerColumn).data().toString() + "/" +
                            index.siblingAtColumn(WegWidget::PriceColumn).data().toString());
            add(index);
        }
    };
    add({});
    return rows.join(", ");
}

QString diaryText(const OpenWindows &w)
{
    QStringList rows{w.sales->diary.heading()->text()};
    const QAbstractItemModel *model = w.sales->diary.model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, 1).data().toString());
    return rows.join(" | ");
}

// What today's cell of the month calendar says below the day's number, without its pictures.
QString monthToday(const OpenWindows &w)
{
    // The day's cell of the month calendar is a text table cell; all text from its first to its
    // last cursor position is selected.
    const QTextTableCell cell = w.sales->month.dayCell(Clock::today().day());
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = cursor.selection().toPlainText();
    // Object replacement characters mark the pictures and are dropped. Dropping the first
    // space-separated field drops the day number, so "5 Abgabe von Krümel an Hof Sonne" gives
    // "Abgabe von Krümel an Hof Sonne".
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified().section(' ', 1);
}

QString yearToday(const OpenWindows &w)
{
    const Calendar &year = w.sales->year;
    const QDate today = Clock::today();
    for (int column = 0; column < year.columnCount(); ++column) {
        // Rows of the year calendar are months, so today's row is the month minus one; its columns
        // are searched for the cell dated today.
        const DayCell cell = year.cellAt(today.month() - 1, column);
        if (cell.date() == today)
            return cell.note();
    }
    return QStringLiteral("(no cell)");
}

// The text when the manager's sheet names it; "(none)" when it does not.
QString sheetLine(const OpenWindows &w, const QString &text)
{
    return w.sales->sheets.pane()->toPlainText().contains(text) ? text : QStringLiteral("(none)");
}

QString notebookTitles(const OpenWindows &w)
{
    QStringList titles;
    const QListWidget *list = w.sales->notebook.titleList()->list();
    for (int row = 0; row < list->count(); ++row)
        titles.append(list->item(row)->text());
    return titles.join(", ");
}

void showSheet(OverOPW &sheets, int code)
{
    // Picks the sheet with that code as a single click on its item would.
    sheets.aSingleClick(sheets.itemOf(code)->index());
}

Shown kruemelOnOffer(const QString &expected)
{
    return {"offers tab", [](const OpenWindows &w) { return offerRow(w, w.kruemel); }, expected};
}

Shown kruemelReserved(const QString &expected)
{
    return {"reservations tab", [](const OpenWindows &w) { return reservationRow(w, w.kruemel); }, expected};
}

Shown onTheSheet(const QString &text)
{
    return {"data sheet", [text](const OpenWindows &w) { return sheetLine(w, text); }, text};
}

// The ten counts follow the Page enum: offers, requests, reservations, buyers, hand-overs, diary,
// month, year, notebook, sheets. "1 0 1 …" means the offers tab read once, the requests tab not at
// all, and the reservations tab once.
Shown salesLoadsAre(const QString &expected) { return {"loads", salesLoads, expected}; }

ABGABE_ handOverToday(const QString &animal, const QString &buyer)
{
    // The date and its text are set together, so both forms name the same day.
    ABGABE_ handOver;
    handOver.id = animal;
    handOver.buyer = buyer;
    handOver.date = Clock::today();
    handOver.dateText = handOver.date.toString("dd.MM.yyyy");
    handOver.price = "25.00";
    return handOver;
}

} // namespace

// The overview is a single shared window that outlives each test, so it is closed here.
OpenWindows::~OpenWindows() { BeckenOverviewWindow::instance().closeWindow(); }

void OpenWindows::openSalesWindows()
{
    // The diary is built for Bella, so it shows her entries.
    sales = std::make_unique<SalesWindows>(bella);
    SalesWindows &s = *sales;
    s.book.show();
    // Every tab is brought to the front once, ending with the offers tab, so each has read before
    // the counts are taken.
    for (const OrderPage page : {AuftragsPages::Anfragen, AuftragsPages::Reservierungen, AuftragsPages::Abnehmer,
                                 AuftragsPages::Abgaben, AuftragsPages::Abgabetiere})
        s.book.tabWidget()->setCurrentIndex(page);
    // The common category is switched on by a click, the way a user does it, only when it is off;
    // a second click would switch it off.
    if (!s.diary.categoryBox(DiaryEvent::Common)->isChecked())
        s.diary.categoryBox(DiaryEvent::Common)->click();
    s.diary.show();
    s.month.show();
    s.year.show();
    s.notebook.show();
    s.sheets.show();
    QCoreApplication::processEvents();
    // The baseline that salesLoads subtracts.
    s.loadsBefore = s.loads();
}

// A change made in the sales windows through the store's own operations, or
// made in the store, reaches every open window that shows it; each page that
// shows it reads the store once (a hidden tab when it is shown) and the
// hand-overs tab once each time it is shown.
INSTANTIATE_TEST_SUITE_P(
    SalesAndCalendar, FollowingTheStore,
    ::testing::Values(
        ChangeCase{"AYoungHandedOverInTheOrderBook",
                   [](OpenWindows &w) {
                       // The sales windows open inside each change, so their loads are counted
                       // from just before it.
                       w.openSalesWindows();
                       // The sheet with this code is shown so that the change must appear on it.
                       showSheet(w.sales->sheets, 121);
                       EXPECT_TRUE(SaleHandOver(dataStore()).write(handOverToday(w.kruemel, w.buyerId), false));
                       const auto *buyers = qobject_cast<AAWidget *>(w.sales->book.tab(AuftragsPages::Abnehmer));
                       const QModelIndex buyer = buyers->buyerIndex(w.buyerId);
                       EXPECT_EQ(buyer.siblingAtColumn(AAWidget::BHandOvers).data().toString().toStdString(), "0")
                           << "the hidden buyers tab read before it was shown";
                   },
                   {kruemelOnOffer("(no row)"),
                    kruemelReserved("(no row)"),
                    {"buyers tab", buyerRow, "Hof Sonne: 1 0 0"},
                    {"hand-overs tab", handOverRows, "Krümel/Hof Sonne/25.00"},
                    {"month calendar", monthToday, "Abgabe von Krümel an Hof Sonne"},
                    {"year calendar", yearToday, "<ul><li>Tiere Abgänge</li></ul>"},
                    onTheSheet("Krümel"),
                    salesLoadsAre("1 0 1 1 1 1 1 1 0 1")}},
        ChangeCase{"AStockAnimalHandedOverInTheStore",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       // The stock animal Bella is handed over, not a young, so the diary lists
                       // the hand-over under her name.
                       EXPECT_TRUE(SaleHandOver(dataStore()).write(handOverToday(w.bella, w.buyerId), false));
                   },
                   {{"diary", diaryText, "Tagebuch für...  <font size=+2>Bella</font> | Abgabe an Hof Sonne"},
                    {"buyers tab", buyerRow, "Hof Sonne: 1 1 0"},
                    {"hand-overs tab", handOverRows, "Bella/Hof Sonne/25.00"},
                    {"month calendar", monthToday, "Abgabe von Bella an Hof Sonne"},
                    salesLoadsAre("1 0 0 1 1 1 1 1 0 1")}},
        ChangeCase{"APaymentBookedInTheOrderBook",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       // After the payment, the offer row's state value is expected to read 3 and
                       // the reservation to stay.
                       EXPECT_TRUE(SalePayment(dataStore()).pay(w.kruemel, "1111", "30.00"));
                   },
                   {kruemelOnOffer("Krümel/Hof Sonne/3"),
                    kruemelReserved("Krümel/Hof Sonne"),
                    salesLoadsAre("1 0 1 0 0 1 1 1 0 1")}},
        ChangeCase{"AnAnimalRenamedInTheStoreReachesTheSalesWindows",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       showSheet(w.sales->sheets, 40);
                       // Renamed while the sheet with this code is shown, so the sheet must
                       // reprint with the new name.
                       OpenWindows::renameInTheStore(w.bella, "Bella Donna");
                   },
                   {{"diary", diaryText, "Tagebuch für...  <font size=+2>Bella Donna</font>"},
                    {"offers tab's mother", [](const OpenWindows &w) { return offerMother(w, w.kruemel); },
                     "Bella Donna"},
                    onTheSheet("Bella Donna"),
                    salesLoadsAre("1 0 0 0 0 1 1 1 0 1")}},
        ChangeCase{"ABuyerRenamedInTheStoreReachesTheSalesWindows",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       showSheet(w.sales->sheets, 5);
                       // Renamed while the sheet with this code is shown, so the sheet must name
                       // the new buyer.
                       OpenWindows::renameBuyer(w.buyerId, "Hof Mond");
                   },
                   {kruemelOnOffer("Krümel/Hof Mond/2"),
                    kruemelReserved("Krümel/Hof Mond"),
                    {"buyers tab", buyerRow, "Hof Mond: 0 1 0"},
                    onTheSheet("Hof Mond"),
                    salesLoadsAre("1 0 1 1 0 1 1 0 0 1")}},
        ChangeCase{"ANoteWrittenInTheStore",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       NOTIZ_ note;
                       // The note goes into the book the notebook shows, so its title list must
                       // gain "Heu".
                       note.book = QString::number(w.sales->notebook.book());
                       note.chapter = "Heu";
                       note.small = "immer";
                       // Only the notebook reads: no other page shows notes.
                       dataStore().calendar().addNotiz(note);
                   },
                   {{"notebook", notebookTitles, "Heu"},
                    salesLoadsAre("0 0 0 0 0 0 0 0 1 0")}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// Runs the action with the request dialog it opens answered: the colour typed, saved.
void withRequestDialog(const QString &colour, const std::function<void()> &action)
{
    // The answer is posted to run once the action's modal dialog is running its own event loop;
    // the active modal widget is then the request dialog.
    QTimer::singleShot(0, [colour] {
        auto *dialog = qobject_cast<AntragsDlg *>(QApplication::activeModalWidget());
        // A failed assertion ends only this handler; the dialog then stays open.
        ASSERT_TRUE(dialog);
        dialog->colourEdit()->setText(colour);
        dialog->ok_pressed();
    });
    action();
}

// The store's report of the action's writes, and the catching up of a page its dialog held back.
void orderBookSettles()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The current row of the requests tab as "buyer/colour/reserved animal", Krümel by name.
QString currentRequestRow(const OpenWindows &w)
{
    const NachfrageWidget *requests = w.sales->tab<NachfrageWidget>(AuftragsPages::Anfragen);
    const QModelIndex current = requests->requestView()->currentIndex();
    if (!current.isValid())
        return QStringLiteral("(none)");
    const auto cell = [&](int column, int role = Qt::DisplayRole) {
        return current.siblingAtColumn(column).data(role).toString();
    };
    const QString reserved = cell(NachfrageWidget::RStatus, NachfrageWidget::ValueRole);
    // The reserved key is shown as "Krümel" when it is hers. An empty key leaves the row ending in
    // "/", as in "Hof Sonne/Gold/".
    return cell(NachfrageWidget::RBuyer) + "/" + cell(NachfrageWidget::RColour) + "/" +
           (reserved == w.kruemel ? QStringLiteral("Krümel") : reserved);
}

// Krümel's row of the requests tab's result list as "state/reserved for/marked".
QString kruemelsResult(const OpenWindows &w)
{
    const NachfrageWidget *requests = w.sales->tab<NachfrageWidget>(AuftragsPages::Anfragen);
    const int row = requests->resultRowOf(w.kruemel);
    if (row < 0)
        return QStringLiteral("(no row)");
    const NachfrageResultModel::Result &result = requests->resultModel()->result(row);
    // The state, the buyer reserved for and the mark, e.g. "2/Hof Sonne/marked" after the
    // reservation.
    return QString::number(result.state) + "/" + result.reservedFor + "/" +
           (result.mark == NachfrageResultModel::Mark::Marked ? "marked" : "plain");
}

// The requests tab, the windows open, with the results of a search for the
// buyer's request that any animal suits.
NachfrageWidget *searchedForARequest(OpenWindows &w)
{
    NACHFRAGE_ wish;
    wish.buyer = w.buyerId;
    wish.status = QStringLiteral("");
    const QString id = dataStore().sales().addNachfrage(wish).simplified();
    // The request is added through the store before the windows open.
    QCoreApplication::processEvents(); // the request is there before the windows open
    w.openSalesWindows();
    NachfrageWidget *requests = w.sales->tab<NachfrageWidget>(AuftragsPages::Anfragen);
    requests->selectAndOpenAnfrage(id);
    requests->childLooker();
    // Result reads are counted from after the search, so the search's own reads are left out.
    w.sales->resultReadsBefore = readsOf(requests->resultView());
    return requests;
}

// How often the requests tab's result list read the store since its search, once it is shown.
QString resultReads(const OpenWindows &w)
{
    const NachfrageWidget *requests = w.sales->tab<NachfrageWidget>(AuftragsPages::Anfragen);
    return QString::number(readsOf(requests->resultView()) - w.sales->resultReadsBefore);
}

// The row of the animal current and its context menu opened and closed, as the user opens it.
template <typename Tab> void menuOnRow(Tab *tab, const QModelIndex &row)
{
    tab->view()->setCurrentIndex(row);
    // The context menu is opened on the current row and hidden at once, so no popup stays up while
    // the command runs.
    tab->popTheContextMenu(QPoint(1, 1));
    tab->contextMenu()->hide();
}

} // namespace

// An action in a tab of the order book only writes to the store: the tab
// shows it once its follower has read the store, once, with the current row
// where the user expects it, and every other page that shows it reads once.
INSTANTIATE_TEST_SUITE_P(
    OrderBookTabs, FollowingTheStore,
    ::testing::Values(
        ChangeCase{"ARequestAddedInTheRequestsTab",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       NachfrageWidget *requests = w.sales->tab<NachfrageWidget>(AuftragsPages::Anfragen);
                       // doNeu opens the request dialog, which withRequestDialog fills with "Gold"
                       // and confirms.
                       withRequestDialog("Gold", [requests] { requests->doNeu(); });
                       orderBookSettles();
                   },
                   {{"requests tab", currentRequestRow, "Hof Sonne/Gold/"},
                    {"buyers tab", buyerRow, "Hof Sonne: 0 1 1"},
                    salesLoadsAre("0 1 0 1 0 0 1 1 0 0")}},
        ChangeCase{"AnAnimalReservedForARequestInTheRequestsTab",
                   [](OpenWindows &w) {
                       NachfrageWidget *requests = searchedForARequest(w);
                       const int found = requests->resultRowOf(w.kruemel);
                       // A failed assertion ends the change; the checks still run and report what
                       // they find.
                       ASSERT_GE(found, 0);
                       // The reservation is made for this result row, current by its name column.
                       requests->resultView()->setCurrentIndex(
                           requests->resultModel()->index(found, NachfrageWidget::SName));
                       requests->reserve(); // asked whether to reserve it anew: yes
                       orderBookSettles();
                   },
                   {{"requests tab", currentRequestRow, "Hof Sonne/no matter/Krümel"},
                    {"requests tab's result", kruemelsResult, "2/Hof Sonne/marked"},
                    kruemelOnOffer("Krümel/Hof Sonne/2"),
                    kruemelReserved("Krümel/Hof Sonne"),
                    salesLoadsAre("1 1 1 0 0 0 1 1 0 0")}},
        ChangeCase{"AReservationRemovedInTheOffersTab",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       AngebotWidget *offers = w.sales->tab<AngebotWidget>(AuftragsPages::Abgabetiere);
                       // Krümel's row is made current through menuOnRow before the reservation is
                       // removed.
                       menuOnRow(offers, offers->model()->index(offers->rowOf(w.kruemel), AngebotWidget::NameColumn));
                       offers->reserveDel(); // asked: yes
                       orderBookSettles();
                   },
                   {kruemelOnOffer("Krümel//-1"),
                    kruemelReserved("(no row)"),
                    {"buyers tab", buyerRow, "Hof Sonne: 0 0 0"},
                    salesLoadsAre("1 0 1 1 0 0 1 1 0 0")}},
        ChangeCase{"AReservationRemovedInTheReservationsTab",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       ResWidget *reservations = w.sales->tab<ResWidget>(AuftragsPages::Reservierungen);
                       menuOnRow(reservations, reservations->indexOf(w.kruemel));
                       reservations->doRemove(); // asked: yes
                       orderBookSettles();
                   },
                   {kruemelReserved("(no row)"),
                    kruemelOnOffer("Krümel//-1"),
                    {"buyers tab", buyerRow, "Hof Sonne: 0 0 0"},
                    salesLoadsAre("1 0 1 1 0 0 1 1 0 0")}},
        // The search's results are emptied by a reservation changed past the
        // requests tab, wherever it was changed; other changes they show.
        ChangeCase{"AReservationRemovedInTheReservationsTabEmptiesTheRequestsResults",
                   [](OpenWindows &w) {
                       // The search found Krümel before the reservation is removed in another tab.
                       ASSERT_GE(searchedForARequest(w)->resultRowOf(w.kruemel), 0);
                       ResWidget *reservations = w.sales->tab<ResWidget>(AuftragsPages::Reservierungen);
                       menuOnRow(reservations, reservations->indexOf(w.kruemel));
                       reservations->doRemove(); // asked: yes
                       orderBookSettles();
                   },
                   {{"requests tab's result", kruemelsResult, "(no row)"},
                    {"requests tab's result reads", resultReads, "1"}}},
        ChangeCase{"AReservationRemovedInTheStoreEmptiesTheRequestsResults",
                   [](OpenWindows &w) {
                       ASSERT_GE(searchedForARequest(w)->resultRowOf(w.kruemel), 0);
                       // Removed through SaleReservation, outside every tab of the order book.
                       EXPECT_TRUE(SaleReservation(dataStore()).remove(w.kruemel));
                       orderBookSettles();
                   },
                   {{"requests tab's result", kruemelsResult, "(no row)"},
                    {"requests tab's result reads", resultReads, "1"}}},
        ChangeCase{"ABuyerRenamedInTheStoreReachesTheRequestsResults",
                   [](OpenWindows &w) {
                       searchedForARequest(w);
                       // Before the rename, the result names the old buyer and is unmarked.
                       ASSERT_EQ(kruemelsResult(w), "2/Hof Sonne/plain");
                       OpenWindows::renameBuyer(w.buyerId, "Hof Mond");
                       orderBookSettles();
                   },
                   {{"requests tab's result", kruemelsResult, "2/Hof Mond/plain"},
                    {"requests tab's result reads", resultReads, "1"}}}),
    [](const auto &info) { return std::string(info.param.name); });

// However many changes come in while a page is hidden, it reads the store once when it is shown.
TEST_F(WindowsTest, AHiddenPageReloadsOnceWhenShown)
{
    // Each rowsRemoved on the relatives model is taken as one reload of the page.
    QSignalSpy reloads(m_windows->window->relativesPage()->model(), &QAbstractItemModel::rowsRemoved);
    // Numbering starts at 2 because Krümel is young number 1 of the litter.
    int number = 2;
    for (const char *name : {"Keks", "Flocke", "Wolke"}) {
        m_windows->herd.addJungtier(m_windows->litter, QString::number(number++), name, "weiblich");
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(reloads.count(), 0) << "the base-data page is in front";
    // Reading the relatives shows the page, which takes in all three new young with one reload.
    EXPECT_EQ(m_windows->relatives(), "Krümel, Keks, Flocke, Wolke");
    EXPECT_EQ(reloads.count(), 1);
    m_windows->window->showView(MausMain::BaseData);
    m_windows->window->showView(MausMain::Relatives);
    // Showing the page again without a change must not reload it.
    EXPECT_EQ(reloads.count(), 1) << "shown again without a change";
}

namespace {

// The three managers, open beside the main window, and how often each had
// read the store when they were.
struct Managers
{
    // The order of reads() and of the counts managerReadsAre prints.
    enum Which { Foreign, Guests, TakeBacks, Count };

    ForeignAffairsDlg foreign{nullptr};
    NotAffairsDlg guests{nullptr};
    BackDirectDlg takeBacks;
    QList<int> readsBefore;

    // The take-back list is built for the given animal.
    explicit Managers(const QString &animal) : takeBacks(nullptr, animal) {}

    QList<int> reads() const
    {
        return {readsOf(&foreign), readsOf(&guests), readsOf(&takeBacks)};
    }
};

QString addForeign(const QString &name, const QString &breeder)
{
    FREMDTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    animal.clan = breeder;
    return dataStore().foreign().addFremdtier(animal).trimmed();
}

QString addGuest(const QString &name, const QString &owner)
{
    FREMDTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    // The guest kind is set through NotInDlg::Guest, and code holds the owner's key.
    animal.art = NotInDlg::Guest;
    animal.code = owner;
    return dataStore().foreign().addNottier(animal).trimmed();
}

void addTakeBack(const QString &animal, const QString &buyer, const QString &handedOver)
{
    RUECKNAHME_ takeBack;
    takeBack.animal = animal;
    takeBack.buyer = buyer;
    takeBack.handOverText = handedOver;
    takeBack.handOverPrice = QStringLiteral("40");
    takeBack.backText = QStringLiteral("01.12.2025");
    dataStore().sales().addRuecknahme(takeBack);
}

// The row clicked, as the user picks an entry.
void clickRow(QTreeView *view, int row)
{
    // Clicks at the centre of the row's first cell, as the user picks an entry.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 0)).center());
}

// The texts of a column, top-level rows only, the current one (or the one
// above the current child) starred.
QString managerRows(const QTreeView *view, int column)
{
    QModelIndex current = view->currentIndex();
    // A current child is walked up to its top-level row, so the star lands on the row it belongs
    // to.
    while (current.parent().isValid())
        current = current.parent();
    QStringList rows;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, column).data().toString() + (row == current.row() ? "*" : ""));
    return rows.join(", ");
}

Shown foreignList(const QString &expected)
{
    return {"foreign-bred manager",
            [](const OpenWindows &w) {
                return managerRows(w.managers->foreign.view(), ForeignAffairsDlg::Name);
            },
            expected};
}

Shown guestList(const QString &expected)
{
    return {"guest manager",
            [](const OpenWindows &w) { return managerRows(w.managers->guests.view(), NotAffairsDlg::Name); },
            expected};
}

Shown takeBackList(const QString &expected)
{
    return {"take-back list",
            [](const OpenWindows &w) {
                // Both columns are listed, joined by " | ". A take-back without a buyer gives an
                // empty entry, as in "Hof Sonne, ".
                return managerRows(w.managers->takeBacks.view(), BackDirectDlg::Date) + " | " +
                       managerRows(w.managers->takeBacks.view(), BackDirectDlg::BuyerOrRemark);
            },
            expected};
}

// The name when the manager's pane shows it; "(none)" when it does not.
Shown inPane(const char *where, QTextBrowser *(*pane)(const OpenWindows &), const QString &name,
             const QString &expected)
{
    return {where,
            [pane, name](const OpenWindows &w) {
                // The name may stand anywhere in the pane's plain text.
                return pane(w)->toPlainText().contains(name) ? name : QStringLiteral("(none)");
            },
            expected};
}

Shown paneShows(const char *where, QTextBrowser *(*pane)(const OpenWindows &), const QString &name)
{
    return inPane(where, pane, name, name);
}

QTextBrowser *foreignPane(const OpenWindows &w) { return w.managers->foreign.pane(); }
QTextBrowser *guestPane(const OpenWindows &w) { return w.managers->guests.pane(); }

// "foreign guests take-backs": the reads of each manager since they were open.
Shown managerReadsAre(const QString &expected)
{
    return {"manager reads",
            [](const OpenWindows &w) {
                QStringList counts;
                const QList<int> now = w.managers->reads();
                for (int which = 0; which < Managers::Count; ++which)
                    counts.append(QString::number(now[which] - w.managers->readsBefore[which]));
                return counts.join(" ");
            },
            expected};
}

} // namespace

void OpenWindows::openManagers()
{
    // Each manager gets one entry tied to the origin or the buyer and one without, so a rename
    // reaches exactly one row of each.
    addForeign("Fina", originId);
    addForeign("Flora", QString());
    addGuest("Gast A", originId);
    addGuest("Gast B", QString());
    addTakeBack(bella, buyerId, "01.03.2025");
    addTakeBack(bella, QString(), "01.06.2025");
    QCoreApplication::processEvents(); // reported before the managers open
    managers = std::make_unique<Managers>(bella);
    managers->foreign.show();
    managers->guests.show();
    managers->takeBacks.show();
    for (QWidget *manager : std::initializer_list<QWidget *>{&managers->foreign, &managers->guests, &managers->takeBacks})
        ASSERT_TRUE(QTest::qWaitForWindowExposed(manager));
    QCoreApplication::processEvents();
    // The baseline that managerReadsAre subtracts.
    managers->readsBefore = managers->reads();
}

// The managers of the animals kept apart from the stock show a change made
// in the store, or by their own commands, once they have read the store;
// each reads it once, and the current row stays where the user expects it.
INSTANTIATE_TEST_SUITE_P(
    Managers, FollowingTheStore,
    ::testing::Values(
        ChangeCase{"AForeignAnimalEnteredInTheStore",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // Erna sorts first; no row is current, so no row is starred.
                       addForeign("Erna", QString());
                   },
                   {foreignList("Erna, Fina, Flora"), managerReadsAre("1 0 0")}},
        ChangeCase{"AForeignAnimalDeletedInItsManager",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // Fina, the first row, is clicked so that the commands act on her.
                       clickRow(w.managers->foreign.view(), 0);
                       ASSERT_FALSE(w.managers->foreign.currentKey().isEmpty());
                       w.managers->foreign.delEntry(); // asked: yes
                       // The current key is cleared at once, before the list reads; once the list
                       // reads, Flora becomes current.
                       EXPECT_TRUE(w.managers->foreign.currentKey().isEmpty());
                       orderBookSettles();
                   },
                   {foreignList("Flora*"), inPane("foreign-bred pane", foreignPane, "Fina", "(none)"),
                    managerReadsAre("1 0 0")}},
        ChangeCase{"AForeignAnimalTakenOverInItsManager",
                   [](OpenWindows &w) {
                       w.openManagers();
                       clickRow(w.managers->foreign.view(), 0);
                       w.managers->foreign.addToStamm(); // asked: yes; told it is done
                       orderBookSettles();
                   },
                   {foreignList("Flora*"),
                    {"animal list",
                     [](const OpenWindows &w) {
                         // Fina's new stock key is looked up by name; listCell gives "(no row)" if
                         // she is missing from the animal list.
                         return w.listCell(dataStore().stockNames().getStammIdByName("Fina"), AnimalListRow::Name);
                     },
                     "Fina"},
                    managerReadsAre("1 1 0")}},
        ChangeCase{"AnOriginRenamedInTheStoreReachesThePanes",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // The first foreign-bred entry is clicked so its pane shows. The guest pane
                       // shows Gast A, current since opening, whose owner is the origin.
                       clickRow(w.managers->foreign.view(), 0);
                       OpenWindows::renameOrigin(w.originId, "Gut Eiche");
                   },
                   {paneShows("foreign-bred pane", foreignPane, "Gut Eiche"),
                    paneShows("guest pane", guestPane, "Gut Eiche"), managerReadsAre("1 1 0")}},
        ChangeCase{"AGuestAnimalEnteredInTheStore",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // Gast A stays current, as it has been since the manager opened.
                       addGuest("Gast C", QString());
                   },
                   {guestList("Gast A*, Gast B, Gast C"), managerReadsAre("0 1 0")}},
        ChangeCase{"AGuestAnimalRenamedInItsManager",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // The entry dialog has its name text replaced by typing; allUsed confirms
                       // the dialog appeared.
                       ModalAnswers answers;
                       answers.then<NotInDlg>([](NotInDlg *entry) {
                           auto *name = entry->findChild<QLineEdit *>("name");
                           name->selectAll();
                           QTest::keyClicks(name, "Gast Z");
                           entry->ok_pressed();
                       });
                       w.managers->guests.modEntry();
                       EXPECT_TRUE(answers.allUsed());
                       orderBookSettles();
                   },
                   {guestList("Gast Z*, Gast B"), paneShows("guest pane", guestPane, "Gast Z"),
                    managerReadsAre("0 1 0")}},
        ChangeCase{"AGuestAnimalDeletedInItsManager",
                   [](OpenWindows &w) {
                       w.openManagers();
                       w.managers->guests.delEntry(); // the first, current since the manager opened; asked: yes
                       orderBookSettles();
                   },
                   {guestList("Gast B*"), paneShows("guest pane", guestPane, "Gast B"),
                    managerReadsAre("0 1 0")}},
        ChangeCase{"ATakeBackRecordedInTheStore",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // A third take-back for Bella with the buyer; it is listed last, and no row
                       // is current.
                       addTakeBack(w.bella, w.buyerId, "01.09.2025");
                   },
                   {takeBackList("01.03.2025, 01.06.2025, 01.09.2025 | Hof Sonne, , Hof Sonne"),
                    managerReadsAre("0 0 1")}},
        ChangeCase{"ATakeBackDeletedInItsList",
                   [](OpenWindows &w) {
                       w.openManagers();
                       BackDirectDlg &list = w.managers->takeBacks;
                       // After the first row is deleted, the row without a buyer becomes current,
                       // so both columns are starred: the buyer column gives just "*".
                       clickRow(list.view(), 0);
                       list.popTheContextMenu(QPoint(1, 1));
                       list.delEntry(); // asked: yes
                       orderBookSettles();
                   },
                   {takeBackList("01.06.2025* | *"), managerReadsAre("0 0 1")}},
        ChangeCase{"ABuyerRenamedInTheStoreReachesTheTakeBacks",
                   [](OpenWindows &w) {
                       w.openManagers();
                       // The take-back with the buyer shows the new name; the one without stays
                       // empty.
                       OpenWindows::renameBuyer(w.buyerId, "Hof Mond");
                   },
                   {takeBackList("01.03.2025, 01.06.2025 | Hof Mond, "), managerReadsAre("0 1 1")}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// The main window's page in front, and its widget of type T.
template <typename T> T *mainWindowPage(const OpenWindows &w, int view)
{
    w.window->showView(view);
    QWidget *page = w.window->pageStack()->widget(view);
    // As with the cash book, the page may be the widget itself or hold it as a child.
    if (T *itself = qobject_cast<T *>(page))
        return itself;
    return page->findChild<T *>();
}

void addShowResult(const QString &animal, const QString &prize)
{
    TROPHY_ result;
    result.tid = animal;
    result.extra = prize;
    dataStore().husbandry().addTrophy(result);
}

void addWeighingOn(const QString &animal, const QString &day, const QString &grams)
{
    WAAGE_ weighing;
    weighing.tid = animal;
    weighing.dateText = day;
    // The text and the date are parsed with the same format, so they name the same day.
    weighing.date = QDate::fromString(day, "dd.MM.yyyy");
    weighing.gramm = grams;
    dataStore().husbandry().addWaage(weighing);
}

Shown trophyRows(const QString &expected)
{
    return {"show-results page",
            [](const OpenWindows &w) {
                return managerRows(mainWindowPage<TrophyWidget>(w, MausMain::Trophies)->list(), TrophyWidget::PlatzPreis);
            },
            expected};
}

Shown illnessRows(const QString &expected)
{
    return {"illnesses of the condition page",
            [](const OpenWindows &w) {
                const ConditionWidget *page = mainWindowPage<ConditionWidget>(w, MausMain::Condition);
                return managerRows(page->illnesses()->view(), IllnessWidget::FindingColumn);
            },
            expected};
}

Shown weighingRows(const QString &expected)
{
    return {"weighings of the condition page",
            [](const OpenWindows &w) {
                const ConditionWidget *page = mainWindowPage<ConditionWidget>(w, MausMain::Condition);
                return managerRows(page->weights()->view(), WaageWidget::WeightColumn) + " | " +
                       page->weights()->averageText();
            },
            expected};
}

Shown overviewCages(const QString &expected)
{
    return {"cage overview's cages",
            [](const OpenWindows &) {
                return managerRows(BeckenOverviewWindow::instance().view(), BeckenOverviewWindow::ColBez);
            },
            expected};
}

// Two results, two weighings or two cages' rows, the first of them current.
void firstRowCurrent(QTreeView *view)
{
    // Pending reports are handled first, so the rows just added are in the view before row 0 is
    // made current.
    QCoreApplication::processEvents();
    view->setCurrentIndex(view->model()->index(0, 0));
}

} // namespace

// The pages of the main window, the cage overview and the diary show what any
// window stored; a command of theirs only writes, and its row shows once,
// with the deleted row's neighbour current.
INSTANTIATE_TEST_SUITE_P(
    PagesAndOverview, FollowingTheStore,
    ::testing::Values(
        ChangeCase{"AShowResultEnteredInTheStore", [](OpenWindows &w) { addShowResult(w.bella, "Pokal"); },
                   {trophyRows("Pokal")}},
        ChangeCase{"AShowResultDeletedOnItsPage",
                   [](OpenWindows &w) {
                       // With two results, deleting the first leaves Rosette to become current.
                       addShowResult(w.bella, "Pokal");
                       addShowResult(w.bella, "Rosette");
                       TrophyWidget *page = mainWindowPage<TrophyWidget>(w, MausMain::Trophies);
                       firstRowCurrent(page->list());
                       page->delListView(); // asked: yes
                   },
                   {trophyRows("Rosette*")}},
        ChangeCase{"AnIllnessEnteredInTheStore",
                   [](OpenWindows &w) {
                       KRANKHEIT_ illness;
                       illness.id = w.bella + "0103261000";
                       illness.tid = w.bella;
                       illness.dateText = "01.03.2026";
                       illness.bem = "Husten";
                       // The illness belongs to Bella, the animal shown, so the condition page
                       // lists its finding.
                       dataStore().husbandry().addKrankheit(illness);
                   },
                   {illnessRows("Husten")}},
        ChangeCase{"AWeighingDeletedOnTheConditionPage",
                   [](OpenWindows &w) {
                       addWeighingOn(w.bella, "01.03.2026", "500");
                       // Once the first weighing is deleted, the average covers only the 520 g
                       // one: 520.00.
                       addWeighingOn(w.bella, "08.03.2026", "520");
                       WaageWidget *weights = mainWindowPage<ConditionWidget>(w, MausMain::Condition)->weights();
                       firstRowCurrent(weights->view());
                       weights->delEntry(); // asked: yes
                   },
                   {weighingRows("520* | Im Durchschnitt: <b>520.00</b> g")}},
        ChangeCase{"ACageDeletedInTheOverview",
                   [](OpenWindows &) {
                       BeckenOverviewWindow &overview = BeckenOverviewWindow::instance();
                       // Käfig A, the first row, is made current and clicked so that del acts on
                       // it; Käfig B is left and becomes current.
                       firstRowCurrent(overview.view());
                       overview.aSingleClick(overview.view()->currentIndex());
                       overview.del(); // asked: yes
                   },
                   {overviewCages("Käfig B*")}},
        ChangeCase{"ADiaryEntryWrittenInTheStore",
                   [](OpenWindows &w) {
                       w.openSalesWindows();
                       DIARY_ entry;
                       entry.dateText = Clock::today().toString("dd.MM.yyyy");
                       entry.tg = w.bella;
                       entry.desc = "Krallen geschnitten";
                       // The entry is dated today and belongs to Bella, so only the diary reads.
                       dataStore().calendar().addDiary(QString(), entry);
                   },
                   {{"diary", diaryText, "Tagebuch für...  <font size=+2>Bella</font> | Krallen geschnitten"},
                    salesLoadsAre("0 0 0 0 0 1 0 0 0 0")}}),
    [](const auto &info) { return std::string(info.param.name); });
