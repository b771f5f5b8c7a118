/*
 * Tests deleting a stock animal through the main window's three roads: a given key, the current
 * animal, and the chooser dialog. Which tables lose rows and which keep them is checked by reading
 * the dBase files with Python's dbfread. The fixture hands queued answers to the message boxes and
 * records each box, so the expected titles give the order of the questions. FemaleDeletionTest
 * builds a female with parents, litters, young, reservations, pairs, illnesses and weighings, and
 * the parametrized suite runs each road for each sex. The rest cover the chooser, the enabled
 * state of the delete actions and unsaved edits on the shown animal.
 */
#include "AppFixture.h"
#include "AppPaths.h"
#include "ControlUnit.h"
#include "DelDlg.h"
#include "MausData.h"
#include "ObjectDataStore.h"
#include "ABGABE_.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "ELTERN_.h"
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"
#include "STAMMTIER_.h"
#include "MEDIKATION_.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TOD_.h"
#include "WAAGE_.h"
#include "KRANKHEIT_.h"
#include "WURFTEXT_.h"
#include "ZUCHTPAAR_.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

namespace {

// Answers of the boxes in the order they come.
enum Answer { Yes = 0, No = 1, Cancel = 2 };

class DeletionTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // The first hook always returns an empty string and the second ignores its argument; listedIds
    // later shows which rows the window's list still holds.
    AnimalListHooks recordingList()
    {
        return {[] { return QString(); }, [](const QString &) {}, {}};
    }

    QString addPair(const QString &female, const QString &male)
    {
        ZUCHTPAAR_ pair;
        pair.female = female;
        pair.male = male;
        // The key is trimmed so it compares directly with the BEMID values that column() reads
        // from stazu.dbf.
        return store().breeding().addZuchtpaar(pair).trimmed();
    }

    void reserve(const QString &animal)
    {
        RESERVIERUNG_ reservation;
        reservation.animal = animal;
        reservation.buyer = "a1";
        // Every reservation goes to buyer a1 and is flagged reserved; the tests look the animal up
        // again in have.dbf's TID column.
        reservation.reserved = true;
        store().sales().addReservierung(reservation);
    }

    // One field of every row of a table, trimmed, as an independent reader sees the file.
    static QStringList column(const QString &table, const QString &field)
    {
        // Each value is printed inside angle brackets so that a blank field still gives a
        // non-empty line, and "or ''" turns a missing value into an empty one. The loop below
        // strips the first and last character, so "<12>" gives "12" and "<>" gives an empty
        // string.
        const QString script = QStringLiteral("from dbfread import DBF\n"
                                              "for r in DBF('%1', encoding='latin-1').records:\n"
                                              "    print('<' + str(r['%2'] or '').strip() + '>')\n")
                                   .arg(AppPaths::instance().basePath() + "/" + table, field);
        QProcess python;
        python.start("/usr/bin/python3", {"-c", script});
        python.waitForFinished(60000);
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        QStringList values;
        for (const QString &line : QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            values.append(line.mid(1, line.size() - 2));
        return values;
    }

    // Checksums of every file of the data folder.
    static QMap<QString, QByteArray> folderSums()
    {
        // Files that cannot be opened are left out. Comparing two maps shows any file added,
        // removed or changed between the calls.
        QMap<QString, QByteArray> sums;
        QDir folder(AppPaths::instance().basePath());
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                sums.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
        }
        return sums;
    }

    // Keys are compared in trimmed form, the same form that column() returns.
    static QString id(const QString &key) { return key.trimmed(); }

    DataFolderBuilder herd;
};

// Picks the name in the chooser once it runs; a missing chooser is closed so no test hangs.
void chooseLater(MausMain &window, const QString &name)
{
    // The timer is bound to window and fires inside the chooser's event loop once the delete road
    // opens it. ASSERT_NE here only leaves the lambda, so the test fails without the road being
    // stopped.
    QTimer::singleShot(0, &window, [&window, name] {
        auto *chooser = window.findChild<DelDlg *>();
        ASSERT_NE(chooser, nullptr);
        chooser->names()->setCurrentText(name);
        chooser->delPressed();
        // delPressed leaves the chooser open when it refuses the name.
        if (chooser->isVisible())
            chooser->reject();
    });
}

// A female taken from an own litter, with her parents, two litters of three
// reserved young, pairs, a remark, a hand-over and a death; and the rows that
// stay on purpose.
class FemaleDeletionTest : public DeletionTest
{
protected:
    void SetUp() override
    {
        DeletionTest::SetUp();
        gina = herd.addStammtier("Gina", "weiblich");
        gus = herd.addStammtier("Gus", "männlich");
        const QString origin = herd.addWurf(gina, gus, "01.01.2024");
        // Bella starts as young number 1 of Gina and Gus's litter. Her stock row links back to
        // that young row through wid, and the young row's sid is then pointed at her, so a
        // deletion has to cut that link while keeping the young row.
        bellaYoung = herd.addJungtier(origin, "1", "Bella", "weiblich");
        STAMMTIER_ taken;
        taken.name = "Bella";
        taken.sex = "weiblich";
        taken.status = "1";
        taken.wid = bellaYoung;
        bella = store().stock().addStammtier(taken, COLOR_(), false);
        bruno = herd.addStammtier("Bruno", "männlich");
        clara = herd.addStammtier("Clara", "weiblich");
        kiki = herd.addStammtier("Kiki", "weiblich");
        JUNGTIER_ link = store().litters().getJungtier(bellaYoung);
        link.sid = bella;
        store().litters().modJungtier(bellaYoung, link);
        // Two pedigree rows: Bella's own, with Gina and Gus as parents, and Kiki's, with Bella as
        // mother; the deletion keeps both.
        store().pedigree().addEltern({bella, gina, gus});
        store().pedigree().addEltern({kiki, bella, bruno});

        // Two litters of three young each give six keys in youngs and two in litters. Every young
        // is coloured and reserved, and all of this except the litter names must go with their
        // mother.
        for (const QString &day : {QString("01.03.2025"), QString("01.09.2025")}) {
            const QString litter = herd.addWurf(bella, bruno, day);
            litters.append(id(litter));
            store().litters().addWurfText({litter, "Name " + day, "", "", ""});
            for (const QString &n : {QString("1"), QString("2"), QString("3")}) {
                const QString young = herd.addJungtier(litter, n, "Junges " + n, "weiblich");
                youngs.append(id(young));
                COLOR_ colour;
                colour.farbe = "rot";
                store().litters().addJungtierColor(young, colour);
                reserve(young);
            }
        }
        reserve(bella); // her own reservation stays
        bellaPair = addPair(bella, bruno);
        claraPair = addPair(clara, bruno);
        store().husbandry().setBemerkung(bella, "Bemerkung");
        ABGABE_ handOver;
        handOver.id = bella;
        handOver.buyer = "a1";
        store().sales().addAbgabe(handOver);
        TOD_ death;
        death.id = bella;
        death.cause = "Alter";
        store().sales().addTod(death);
        // Bella and Clara each get three illnesses, treatments and weighings. The illness key is
        // the trimmed id plus "k" and a number, so an id of 5 would give "5k1" to "5k3". Clara's
        // rows show that the deletion touches only Bella's.
        for (const QString &animal : {bella, clara}) {
            for (int i = 1; i <= 3; ++i) {
                const QString illness = id(animal) + "k" + QString::number(i);
                store().husbandry().addKrankheit({illness, animal, "01.02.2025", "Schnupfen", "", "", {}});
                MEDIKATION_ treatment;
                treatment.kid = illness;
                treatment.tid = animal;
                store().husbandry().addMedikation(treatment);
                WAAGE_ weighing;
                weighing.tid = animal;
                weighing.dateText = "0" + QString::number(i) + ".02.2025";
                weighing.gramm = "900";
                store().husbandry().addWaage(weighing);
            }
        }
        // The name lists are rebuilt so that the store's female list holds Bella before the tests
        // start.
        store().stockNames().reloadWeibchenLists();
        store().stockNames().reloadMaennchenLists();
    }

    QString gina, gus, bellaYoung, bella, bruno, clara, kiki, bellaPair, claraPair;
    QStringList litters, youngs;
};

} // namespace

TEST_F(FemaleDeletionTest, CurrentFemaleLosesHerRowsAndTheKeptOnesStay)
{
    MausMain window(1024, 768);
    // Counting pages record how often each page is cleared; the base data page must be cleared at
    // least once.
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setAnimalListHooks(recordingList());
    window.openKunden(bella);
    ASSERT_FALSE(window.control().currentAnimal().isEmpty());
    // These preconditions confirm that every table the deletion should empty really held Bella's
    // rows, so the later absence checks mean something.
    ASSERT_TRUE(store().weibchenList().contains("Bella"));
    ASSERT_TRUE(column("litcolbas.dbf", "ID").contains(youngs[0]));
    ASSERT_TRUE(column("have.dbf", "TID").contains(youngs[5]));
    ASSERT_EQ(column("ill.dbf", "TID").count(id(bella)), 3);
    ASSERT_EQ(column("idau.dbf", "TID").count(id(bella)), 3);
    ASSERT_EQ(column("waa.dbf", "TID").count(id(bella)), 3);
    ASSERT_EQ(column("litter.dbf", "MID").count(id(bella)), 2);
    // Yes confirms the deletion and No declines the ancestors question, so only Bella's own rows
    // go.
    answers = {Yes, No};
    window.action(MainAction::AktuellesLoeschen)->trigger();
    EXPECT_EQ(titles(), (QStringList{"Wirklich löschen?", "Ahnen..."}));
    EXPECT_TRUE(shown[0].text.contains("<h1>Bella</h1>"));

    // Gone.
    EXPECT_FALSE(column("basis.dbf", "ID").contains(id(bella)));
    EXPECT_FALSE(column("colbas.dbf", "ID").contains(id(bella)));
    EXPECT_FALSE(column("bem.dbf", "ID").contains(id(bella)));
    EXPECT_FALSE(column("staab.dbf", "ID").contains(id(bella)));
    EXPECT_FALSE(column("stato.dbf", "ID").contains(id(bella)));
    EXPECT_FALSE(column("litter.dbf", "MID").contains(id(bella)));
    const QStringList stazu = column("stazu.dbf", "BEMID");
    EXPECT_FALSE(stazu.contains(bellaPair));
    EXPECT_TRUE(stazu.contains(claraPair));
    const QStringList youngRows = column("litanim.dbf", "TID");
    const QStringList reserved = column("have.dbf", "TID");
    const QStringList youngColours = column("litcolbas.dbf", "ID");
    for (const QString &young : youngs) {
        EXPECT_FALSE(youngRows.contains(young)) << young.toStdString();
        EXPECT_FALSE(reserved.contains(young)) << young.toStdString();
        EXPECT_FALSE(youngColours.contains(young)) << young.toStdString();
    }

    // Kept on purpose.
    EXPECT_TRUE(reserved.contains(id(bella)));
    const QStringList pedigreeIds = column("geneal1.dbf", "ID");
    EXPECT_TRUE(pedigreeIds.contains(id(bella)));
    EXPECT_TRUE(pedigreeIds.contains(id(kiki)));
    EXPECT_TRUE(column("geneal1.dbf", "M").contains(id(bella)));
    const QStringList names = column("littername.dbf", "ID");
    for (const QString &litter : litters)
        EXPECT_TRUE(names.contains(litter)) << litter.toStdString();
    EXPECT_TRUE(column("basis.dbf", "ID").contains(id(kiki)));
    for (const QString &table : {QString("ill.dbf"), QString("idau.dbf"), QString("waa.dbf")}) {
        const QStringList owners = column(table, "TID");
        EXPECT_FALSE(owners.contains(id(bella))) << table.toStdString();
        EXPECT_EQ(owners.count(id(clara)), 3) << table.toStdString();
    }

    // The young row she came from keeps her name without the link.
    const JUNGTIER_ origin = store().litters().getJungtier(bellaYoung);
    EXPECT_EQ(origin.name, "Bella");
    EXPECT_TRUE(origin.sid.trimmed().isEmpty());
    EXPECT_FALSE(store().weibchenList().contains("Bella"));
    EXPECT_TRUE(store().weibchenList().contains("Clara"));

    // Deleting the current animal resets the window: empty current record, views disabled, default
    // title and no current key.
    EXPECT_TRUE(store().stock().getCurrentStammtier().id.trimmed().isEmpty());
    EXPECT_FALSE(window.viewsEnabled());
    EXPECT_TRUE(window.control().currentAnimal().isEmpty());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II");
    EXPECT_GE(pages[MausMain::BaseData]->clears, 1);
    EXPECT_FALSE(listedIds(window).contains(id(bella))) << "the list drops the row";
}

TEST_F(FemaleDeletionTest, CancellingAtTheResultChangesNoFile)
{
    const QString ur = herd.addFremdtier("Urahnin", "weiblich");
    // A foreign ancestor as Bella's mother gives the ancestors search a candidate, so a third box
    // lists her.
    store().pedigree().modEltern({bella, ur, gus});
    ASSERT_TRUE(store().pedigree().getFremdeVorfahren(bella).contains(ur));
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    const QMap<QString, QByteArray> before = folderSums();
    // Yes at the confirmation and the ancestors question, then Cancel at the result box; the
    // unchanged checksums prove nothing was written.
    answers = {Yes, Yes, Cancel};
    window.deleteKunden(bella);
    EXPECT_EQ(titles(), (QStringList{"Wirklich löschen?", "Ahnen...", "Resultat..."}));
    EXPECT_TRUE(shown[2].text.contains("1. Urahnin, ")) << shown[2].text.toStdString();
    EXPECT_EQ(folderSums(), before);
    EXPECT_TRUE(listedIds(window).contains(id(bella)));
    EXPECT_TRUE(window.findChildren<QDialog *>().isEmpty()) << "the progress dialog is gone";

    // A second attempt answered No at the first box must also leave every file untouched.
    answers = {No};
    window.deleteKunden(bella);
    EXPECT_EQ(folderSums(), before) << "no at the confirmation";
}

TEST_F(FemaleDeletionTest, YesToAllDeletesTheForeignAncestorsToo)
{
    const QString ur = herd.addFremdtier("Urahnin", "weiblich");
    store().pedigree().modEltern({bella, ur, gus});
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    // Yes at all three boxes deletes Bella and the foreign ancestor; both lookups then give the id
    // "nf".
    answers = {Yes, Yes, Yes};
    window.deleteKunden(bella);
    EXPECT_EQ(store().foreign().getFremdtier(ur).id, "nf");
    EXPECT_EQ(store().stock().getStammtier(bella).id, "nf");
    EXPECT_FALSE(listedIds(window).contains(id(bella))) << "the list drops the row";
}

TEST_F(FemaleDeletionTest, YesWithoutCandidatesSaysNothingFoundAndDeletes)
{
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    // With no foreign ancestor the search finds nothing, so a "Nichts..." box follows and the
    // deletion still goes ahead.
    answers = {Yes, Yes};
    window.deleteKunden(bella);
    EXPECT_EQ(titles(), (QStringList{"Wirklich löschen?", "Ahnen...", "Nichts..."}));
    EXPECT_EQ(store().stock().getStammtier(bella).id, "nf");
}

TEST_F(FemaleDeletionTest, ListRowOfTheCurrentAnimalWithItsPaddingRunsTheCurrentRoad)
{
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    window.openKunden(bella);
    answers = {Yes, No};
    // The key padded with spaces to 7 characters, as a list row may hold it, must still be
    // recognised as the current animal and take the current road, clearing the current record.
    window.deleteKunden(bella.leftJustified(7, ' '));
    EXPECT_EQ(store().stock().getStammtier(bella).id, "nf");
    EXPECT_TRUE(store().stock().getCurrentStammtier().id.trimmed().isEmpty());
    EXPECT_FALSE(listedIds(window).contains(id(bella))) << "the list drops the row";
}

TEST_F(FemaleDeletionTest, ChosenAnimalThatIsNotCurrentLeavesTheCurrentOneShown)
{
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    window.openKunden(clara);
    // Clara stays current while Bella is picked in the chooser, so Clara's record and the enabled
    // views must remain.
    chooseLater(window, "Bella");
    answers = {Yes, No};
    window.action(MainAction::TierLoeschen)->trigger();
    EXPECT_EQ(store().stock().getStammtier(bella).id, "nf");
    EXPECT_EQ(store().stock().getCurrentStammtier().id.trimmed(), id(clara));
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_FALSE(window.control().currentAnimal().isEmpty());
    EXPECT_FALSE(listedIds(window).contains(id(bella))) << "the list drops the row";
}

TEST_F(FemaleDeletionTest, DeletedIdIsNeverHandedOutAgain)
{
    const QString last = herd.addStammtier("Zora", "weiblich");
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    answers = {Yes};
    // Zora was added last; after she is deleted, the next new animal must get a fresh id, neither
    // hers nor Bella's.
    window.deleteKunden(last);
    ASSERT_EQ(store().stock().getStammtier(last).id, "nf");
    const QString next = herd.addStammtier("Nova", "weiblich");
    EXPECT_NE(id(next), id(last));
    EXPECT_NE(id(next), id(bella));
}

namespace {

// name labels the instantiation. sex is stored as given, and any value other than "weiblich", such
// as Kastrat, is checked against the male list.
struct RoadCase { const char *name; int road; const char *sex; };

class DeletionRoads : public DeletionTest, public ::testing::WithParamInterface<RoadCase> {};

// Runs the road on the animal; the chooser is answered by name.
void runRoad(MausMain &window, int road, const QString &key, const QString &name)
{
    // Road 1 deletes by key, road 2 opens the animal and deletes the current one, and any other
    // value goes through the chooser, answered by name.
    switch (road) {
    case 1:
        window.deleteKunden(key);
        break;
    case 2:
        window.openKunden(key);
        window.deleteKunden();
        break;
    default:
        chooseLater(window, name);
        window.deleteMausDlg();
    }
}

} // namespace

TEST_P(DeletionRoads, PairsOfTheAnimalsSexColumnGoAndItsNameListIsRebuilt)
{
    const RoadCase c = GetParam();
    const bool female = QString(c.sex) == "weiblich";
    const QString animal = herd.addStammtier("Opfer", c.sex);
    const QString partner = herd.addStammtier("Partner", female ? "männlich" : "weiblich");
    // own places the animal in its sex's column with the partner. other shares the partner but not
    // the animal, so only the pair naming the deleted animal may go.
    const QString own = female ? addPair(animal, partner) : addPair(partner, animal);
    const QString other = addPair(female ? herd.addStammtier("Andere", "weiblich") : partner,
                                  female ? partner : herd.addStammtier("Anderer", "männlich"));
    // The lambda returns a reference into the store, so each call reads the list as it stands
    // after the deletion has rebuilt it.
    const auto nameList = [female]() -> const QStringList & {
        return female ? store().weibchenList() : store().maennchenList();
    };
    ASSERT_TRUE(nameList().contains("Opfer"));

    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    answers = {Yes};
    runRoad(window, c.road, animal, "Opfer");

    EXPECT_EQ(store().stock().getStammtier(animal).id, "nf");
    const QStringList pairs = column("stazu.dbf", "BEMID");
    EXPECT_FALSE(pairs.contains(own));
    EXPECT_TRUE(pairs.contains(other));
    EXPECT_FALSE(nameList().contains("Opfer")) << "the store built the list anew";
    EXPECT_FALSE(listedIds(window).contains(id(animal))) << "the list drops the row";
    // Only the confirmation is expected, because an animal without parents raises no ancestors
    // question.
    EXPECT_EQ(titles(), QStringList{"Wirklich löschen?"}) << "no parents: no question about ancestors";
}

INSTANTIATE_TEST_SUITE_P(, DeletionRoads,
                         ::testing::Values(RoadCase{"ListFemale", 1, "weiblich"}, RoadCase{"ListMale", 1, "männlich"},
                                           RoadCase{"CurrentFemale", 2, "weiblich"},
                                           RoadCase{"CurrentCastrate", 2, "Kastrat"},
                                           RoadCase{"ChosenFemale", 3, "weiblich"},
                                           RoadCase{"ChosenCastrate", 3, "Kastrat"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DeletionTest, ChooserWithoutAnimalsAsksAndCloses)
{
    DelDlg chooser(nullptr);
    EXPECT_EQ(chooser.names()->count(), 0);
    // Each press on an empty chooser raises the question; with either answer, 0 or 1, the result
    // stays Rejected.
    answers = {0, 1};
    chooser.delPressed();
    EXPECT_EQ(titles(), QStringList{"Keine Auswahl?"});
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    chooser.delPressed();
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    EXPECT_EQ(titles().size(), 2);
}

TEST_F(DeletionTest, ChooserListsAllNamesSortedAndRefusesAnUnknownOne)
{
    herd.addStammtier("Zora", "weiblich");
    herd.addStammtier("Anton", "männlich");
    const QString mia = herd.addStammtier("Mia", "weiblich");
    store().stockNames().reloadWeibchenLists();
    store().stockNames().reloadMaennchenLists();
    DelDlg chooser(nullptr);
    QStringList names;
    for (int i = 0; i < chooser.names()->count(); ++i)
        names.append(chooser.names()->itemText(i));
    // Names of both sexes appear together in sorted order.
    EXPECT_EQ(names, (QStringList{"Anton", "Mia", "Zora"}));
    chooser.names()->setCurrentText("Mia");
    EXPECT_EQ(chooser.chosenId().trimmed(), id(mia));
    chooser.delPressed();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);

    DelDlg second(nullptr);
    // Making the box editable lets a name outside the list through, which delPressed refuses with
    // an "Ohhh..." box.
    second.names()->setEditable(true);
    second.names()->setCurrentText("Niemand");
    second.delPressed();
    EXPECT_EQ(titles(), QStringList{"Ohhh..."});
    EXPECT_EQ(second.result(), QDialog::Rejected);
}

TEST_F(DeletionTest, DeletingTheCurrentAnimalIsOfferedOnlyWithOne)
{
    const QString mara = herd.addStammtier("Mara", "weiblich");
    MausMain window(1024, 768);
    // The current-animal action stays disabled until openKunden sets an animal, while the chooser
    // road is always offered.
    EXPECT_FALSE(window.action(MainAction::AktuellesLoeschen)->isEnabled()) << "no current animal";
    EXPECT_TRUE(window.action(MainAction::TierLoeschen)->isEnabled());
    window.openKunden(mara);
    EXPECT_TRUE(window.action(MainAction::AktuellesLoeschen)->isEnabled());
    answers = {No};
    window.action(MainAction::AktuellesLoeschen)->trigger();
    EXPECT_EQ(titles(), QStringList{"Wirklich löschen?"});
}

namespace {

TEST_F(FemaleDeletionTest, DeletingAnotherAnimalAsksFirstAboutTheShownAnimalsEdits)
{
    MausMain window(1024, 768);
    window.setAnimalListHooks(recordingList());
    window.openKunden(clara);
    auto *name = window.baseDataPage()->findChild<QLineEdit *>(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    // Editing the name field puts the base data page into editing, so the delete road must first
    // ask about saving.
    name->setText(QStringLiteral("Clara-Luise"));
    ASSERT_TRUE(window.baseDataPage()->isEditing());

    answers = {-1}; // the question closed without a choice: the edits stay
    window.deleteKunden(kiki);
    EXPECT_EQ(titles(), QStringList{"Daten sichern?"});
    EXPECT_EQ(store().stock().getStammtier(kiki).id.trimmed(), id(kiki)) << "nothing deleted";
    EXPECT_TRUE(window.baseDataPage()->isEditing());
    EXPECT_EQ(name->text(), QStringLiteral("Clara-Luise"));

    shown.clear();
    answers = {1, Yes, No}; // discard the edits, then delete as usual
    window.deleteKunden(kiki);
    EXPECT_EQ(titles().value(0), QStringLiteral("Daten sichern?"));
    EXPECT_EQ(titles().value(1), QStringLiteral("Wirklich löschen?"));
    EXPECT_EQ(store().stock().getStammtier(kiki).id, "nf");
}

} // namespace
