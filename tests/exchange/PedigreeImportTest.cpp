/*
 * Tests the import of a pedigree section. The page parses the rows into a mother side and a father
 * side. The preview dialog matches each ancestor and breeder against the folder, and taking over
 * writes origins, foreign animals and parent links. Rows are built as text by ahne and section,
 * handed to the dialog through fill and read back from the dialog's two models by path. A hook
 * records each message box and answers it from a queue, and results are checked through the store
 * and by reading the table files while the store is closed.
 */
#include "AppPaths.h"
#include "BaumImportWidget.h"
#include "BaumPreviewDlg.h"
#include "BreederSelectDlg.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "ImportFiles.h"
#include "ImportNewDlg.h"
#include "MessageBoxes.h"
#include "ModalAnswers.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "StepByStepImportDlg.h"
#include "StepFailures.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StoreWrites.h"
#include "WhenShown.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Shorthand for the single store instance that the helpers and assertions read and write.
ObjectDataStore &pedigreeStore() { return ObjectDataStore::instance(); }

// One "<bp>" row as a peer writes it: path, name, kennel and breeder, birth, colour, studbook number.
QString ahne(const QString &path, const QString &name, const QString &clan = QString(),
             const QString &breeder = QStringLiteral("######"), const QString &colour = QString())
{
    // After the kennel, the breeder part joins four fields with "##". From "Hof
    // Sommer##Frau##Erika Sommer##Hauptstr. 1, 12345 Ahausen" the origin test reads back
    // designation Hof Sommer, salutation Frau, first and last name, and the address split at its
    // comma. The default "######" leaves all four fields empty. The studbook number is "ZB-" plus
    // the path, so each stored row tells which ancestor it came from.
    return "   <bp><#>" + path + "<#>" + name + "<#>" + clan + "##" + breeder + "<#>01.02.2020<#><#><#>" + colour +
           "<#>ZB-" + path + "<#><#>\n";
}

// Wraps the rows in the section tags the page parses; a section with no rows is rejected by
// parseBaum.
QString section(const QStringList &rows) { return "<baum>\n" + rows.join(QString()) + "</baum>\n"; }

class PedigreeImportTest : public testing::Test
{
protected:
    PedigreeImportTest()
    {
        // Each box is recorded in order, and answers are handed out first in, first out; once the
        // queue is empty every box gets 0, its first button.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request);
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
    }
    // The hook captures this fixture, so it is cleared before the fixture is destroyed.
    ~PedigreeImportTest() override { MessageBoxes::setHook({}); }

    static QString addOrigin(const QString &bez, const QString &clan)
    {
        HERKUNFT_ origin;
        origin.bez = bez;
        origin.clan = clan;
        // Keys are trimmed so they compare equal to the keys the dialog's models hold.
        return pedigreeStore().addresses().addHerkunft(origin, false).trimmed();
    }
    static QString addForeign(const QString &name, const QString &sex, const QString &origin)
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.clan = origin;
        return pedigreeStore().foreign().addFremdtier(animal).trimmed();
    }
    // The page's rows handed to the dialog, as the import step does.
    void fill(BaumPreviewDlg &dialog, const QString &text)
    {
        // If parsing fails the test stops here. Mothers are added before fathers, and each
        // ancestor is paired with the breeder parsed for the same path.
        ASSERT_TRUE(page.parseBaum(text));
        for (const QString &path : page.motherPaths())
            dialog.addMutterAhne(page.ahnen().value(path), page.breeders().value(path));
        for (const QString &path : page.fatherPaths())
            dialog.addVaterAhne(page.ahnen().value(path), page.breeders().value(path));
    }
    static int rowOf(SpecialItemModel *model, const QString &path)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            // Linear search of the Path column; returns -1 when the path is not in the model.
            if (model->item(row, BaumPreviewDlg::Path)->text() == path)
                return row;
        }
        return -1;
    }
    static QString at(SpecialItemModel *model, const QString &path, int column)
    {
        const int row = rowOf(model, path);
        // A missing row gives the text "missing", so a failed lookup shows as a mismatched value
        // instead of reading row -1.
        return row < 0 ? QString("missing") : model->item(row, column)->text();
    }
    static QString stateAt(SpecialItemModel *model, const QString &path, int column)
    {
        const int row = rowOf(model, path);
        return row < 0 ? QString("missing") : model->item(row, column)->data(BaumPreviewDlg::StateRole).toString();
    }
    // Rows of a table as python3-dbfread reads them; the store is closed meanwhile.
    QStringList tableRows(const QString &file, const QStringList &fields)
    {
        // The store is closed so the reader sees the files as written, then reopened so later
        // store calls work; each row comes back as its field values joined by "|".
        folder.close();
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + file, fields);
        pedigreeStore().openDatabase();
        return rows;
    }

    // Members are built in declaration order, so the folder exists before the page is constructed.
    DataFolderBuilder folder;
    BaumImportWidget page{nullptr};
    QList<MessageRequest> boxes;
    QList<int> answers;
};

TEST_F(PedigreeImportTest, ThePageSortsTheSidesAndGivesEachAncestorItsSex)
{
    EXPECT_FALSE(page.parseBaum(section({})));
    ASSERT_TRUE(page.parseBaum(section({ahne("v", "V1"), ahne("m", "M1", "Hof", "Name######Anschrift, 1 Ort"),
                                        ahne("vv", "V2"), ahne("vm", "V3"), ahne("mv", "M2"), ahne("mm", "M3")})));
    // Paths starting with v go to the father side and those starting with m to the mother side,
    // each in file order. The sex comes from the last letter, so vm is female and mv male.
    EXPECT_EQ(page.fatherPaths(), (QStringList{"v", "vv", "vm"}));
    EXPECT_EQ(page.motherPaths(), (QStringList{"m", "mv", "mm"}));
    EXPECT_EQ(page.ahnen().value("vm").texts[13], "weiblich");
    EXPECT_EQ(page.ahnen().value("mv").texts[13], QString::fromUtf8("männlich"));
    EXPECT_EQ(page.ahnen().value("m").texts[11], "ZB-m");
    const IMPORTZUECHTER_ breeder = page.breeders().value("m");
    // From "Name######Anschrift, 1 Ort" the designation is Name, the kennel comes from the clan
    // field, and the address splits at its comma into street and place, keeping the place's
    // leading space.
    EXPECT_EQ((QStringList{breeder.designation, breeder.clan, breeder.street, breeder.place, breeder.path}),
              (QStringList{"Name", "Hof", "Anschrift", " 1 Ort", "m"}));
    QStringList codes;
    for (int row = 0; row < page.model()->rowCount(); ++row)
        codes.append(page.model()->item(row, 0)->text());
    // Row codes follow file order: a one-letter path is V or M, and a two-letter path is GV or GM
    // by its last letter.
    EXPECT_EQ(codes, (QStringList{"V", "M", "GV", "GM", "GV", "GM"}));
    // Child rows are made only for breeder parts the file fills; v has the default empty breeder
    // and no kennel, so it gets none.
    EXPECT_EQ(page.model()->item(1, 0)->rowCount(), 2) << "only the breeder parts the file fills";
    EXPECT_EQ(page.model()->item(0, 0)->rowCount(), 0);
}

TEST_F(PedigreeImportTest, MatchingMarksForeignStockAndBreederOnlyMatchesAndTheFirstWins)
{
    // Two foreign animals share name, sex and kennel, so the match has to take the first key.
    const QString sonnenhof = addOrigin("Sommer", "Sonnenhof");
    const QString bergland = addOrigin("Berg", "Bergland");
    const QString first = addForeign("Fremda", "weiblich", sonnenhof);
    addForeign("Fremda", "weiblich", sonnenhof);
    STAMMTIER_ bruno;
    bruno.name = "Bruno";
    bruno.sex = QString::fromUtf8("männlich");
    bruno.herkunft = bergland;
    const QString brunoId = pedigreeStore().stock().addStammtier(bruno, {}, false).trimmed();

    BaumPreviewDlg dialog(nullptr);
    fill(dialog, section({ahne("m", "Fremda", "Sonnenhof"), ahne("mv", "Neu", "Bergland"),
                          ahne("mm", "Niemand", "Nirgendwo"), ahne("v", "Bruno", "Bergland")}));
    SpecialItemModel *mothers = dialog.motherModel();
    // m matches a foreign animal (state F) and v a stock animal (state S). mv is unknown, but its
    // kennel Bergland is known, so only its breeder is decided. mm matches neither.
    EXPECT_EQ(at(mothers, "m", BaumPreviewDlg::Id), first);
    EXPECT_EQ(at(mothers, "m", BaumPreviewDlg::Hid), sonnenhof);
    EXPECT_EQ(stateAt(mothers, "m", BaumPreviewDlg::Relation), "F");
    EXPECT_EQ(stateAt(mothers, "m", BaumPreviewDlg::Breeder), "decided");
    EXPECT_EQ(at(dialog.fatherModel(), "v", BaumPreviewDlg::Id), brunoId);
    EXPECT_EQ(stateAt(dialog.fatherModel(), "v", BaumPreviewDlg::Relation), "S");
    EXPECT_EQ(at(mothers, "mv", BaumPreviewDlg::Id), "");
    EXPECT_EQ(stateAt(mothers, "mv", BaumPreviewDlg::Relation), "open");
    EXPECT_EQ(at(mothers, "mv", BaumPreviewDlg::Hid), bergland) << "the breeder alone is known";
    EXPECT_EQ(stateAt(mothers, "mv", BaumPreviewDlg::Breeder), "decided");
    EXPECT_EQ(stateAt(mothers, "mm", BaumPreviewDlg::Breeder), "open");
    // With no new animal set, the key part of the parents is empty, and the pair holds the matched
    // mother first and the matched father second.
    EXPECT_EQ(dialog.getEltern(), (ELTERN_{"", first, brunoId})) << "what the folder had, for no import";

    // Creating new marks the open rows decided but assigns no key, as the last check shows.
    dialog.ok_new_pressed();
    EXPECT_EQ(stateAt(mothers, "mm", BaumPreviewDlg::Relation), "decided");
    EXPECT_EQ(stateAt(mothers, "mm", BaumPreviewDlg::Breeder), "decided");
    EXPECT_EQ(at(mothers, "mm", BaumPreviewDlg::Id), "") << "the pictures change, not the assignment";
}

TEST_F(PedigreeImportTest, TakingOverCreatesEachAncestorAndBreederOnce)
{
    const QString kennel = "Sonnenhof";
    // The breeder text fills all four breeder fields, so the new origin row is complete.
    const QString breeder = "Hof Sommer##Frau##Erika Sommer##Hauptstr. 1, 12345 Ahausen";
    BaumPreviewDlg dialog(nullptr);
    // Oma is the mother's and the father's mother: one animal on both sides.
    fill(dialog, section({ahne("m", "Mia", kennel, breeder, "rot$$$$Rex"), ahne("mm", "Oma", kennel, breeder),
                          ahne("v", "Max", kennel, breeder, "rot$$$$Rex"), ahne("vm", "Oma", kennel, breeder)}));
    // Taking over must ask nothing, because the folder holds no origin with this designation.
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.isEmpty());
    // Oma appears on both sides with the same name, kennel and breeder, so both rows must get the
    // same new key.
    const QString oma = at(dialog.motherModel(), "mm", BaumPreviewDlg::Id);
    EXPECT_EQ(at(dialog.fatherModel(), "vm", BaumPreviewDlg::Id), oma);
    const ELTERN_ parents = dialog.getEltern();
    // Keys of animals the import creates start with 'u'.
    EXPECT_TRUE(parents.mother.startsWith('u') && parents.father.startsWith('u'));

    // The origin table keeps its first row and gains the breeder once, although four rows name it.
    EXPECT_EQ(tableRows("origin.dbf", {"BEZ", "ANREDE", "VORNAME", "NACHNAME", "STRASSE", "PLZ", "ORT", "CLAN"}),
              (QStringList{"my breeding|||||||", "Hof Sommer|Frau|Erika|Sommer|Hauptstr. 1|12345|Ahausen|Sonnenhof"}));
    const QStringList animals = tableRows("genealani.dbf", {"ID", "NAME", "SEX", "MID", "PID", "COLOR"});
    const QString origin = pedigreeStore().addresses().getHerkunftIdByName("Hof Sommer").trimmed();
    // Four file rows give three animal rows. Oma is written once and is the mother of both Mia and
    // Max, and the parents the file lacks are "n".
    EXPECT_EQ(animals, (QStringList{parents.mother + "|Mia|weiblich|" + oma + "|n|ZB-m",
                                    oma + "|Oma|weiblich|n|n|ZB-mm",
                                    parents.father + QString::fromUtf8("|Max|männlich|") + oma + "|n|ZB-v"}));
    // The shared ancestor is linked to the origin created from the breeder, and the colour text
    // "rot$$$$Rex" gives the breed Rex.
    EXPECT_EQ(pedigreeStore().foreign().getFremdtier(oma).clan.trimmed(), origin);
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierColor(parents.father).rasse, "Rex");
}

TEST_F(PedigreeImportTest, AnExistingAnimalKeepsItsParentsGetsTheMissingOnesAndNoLoop)
{
    const QString alt = folder.addStammtier("Alt", QString::fromUtf8("männlich")).trimmed();
    const QString berta = folder.addStammtier("Berta", "weiblich").trimmed();
    const QString karl = folder.addStammtier("Karl", QString::fromUtf8("männlich")).trimmed();
    const QString paul = folder.addStammtier("Paul", QString::fromUtf8("männlich")).trimmed();
    // Berta gets the father Alt in the folder, while Karl and Paul start with no parents.
    storeParents(QString(), alt, berta);

    BaumPreviewDlg dialog(nullptr);
    // The file gives Berta another father and a mother; it makes Paul Karl's
    // father and Karl Paul's father, so that Karl would be his own grandfather.
    fill(dialog, section({ahne("m", "Berta"), ahne("mv", "Neu"), ahne("mm", "Oma"), ahne("v", "Karl"),
                          ahne("vv", "Paul"), ahne("vvv", "Karl")}));
    // Both setups rely on matching against the folder: Berta at m, and Karl a second time at vvv.
    ASSERT_EQ(at(dialog.motherModel(), "m", BaumPreviewDlg::Id), berta);
    ASSERT_EQ(at(dialog.fatherModel(), "vvv", BaumPreviewDlg::Id), karl);
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // A parent the folder holds is kept even when the file names another one; only a missing
    // parent is filled.
    const ELTERN_ bertas = pedigreeStore().pedigree().getEltern(berta);
    EXPECT_EQ(bertas.father, alt) << "the folder's father stays";
    EXPECT_EQ(bertas.mother, at(dialog.motherModel(), "mm", BaumPreviewDlg::Id)) << "the missing mother is filled";
    EXPECT_TRUE(bertas.mother.startsWith('u'));
    // Karl gets Paul as his father, but Paul must not get Karl, which would make Karl his own
    // grandfather.
    EXPECT_EQ(pedigreeStore().pedigree().getEltern(karl).father, paul);
    EXPECT_NE(pedigreeStore().pedigree().getEltern(paul).father, karl);
    // Both conflicts are told together in a single box.
    ASSERT_EQ(boxes.size(), 1);
    const QString &report = boxes[0].text;
    EXPECT_TRUE(report.contains("Berta (" + berta + "): Vater bleibt Alt (" + alt + "), die Datei nennt Neu (u"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("Paul (" + paul + "): Karl (" + karl + ") als Vater machte das Tier zu seinem "
                                "eigenen Vorfahren"))
        << report.toStdString();
}

TEST_F(PedigreeImportTest, AKnownDesignationIsAskedAboutAndEachNoTriesAnother)
{
    // Hof and Hof1 exist with another kennel, so a breeder named Hof is asked about. Each "Nein"
    // (answer 1) moves on to the name plus "1": Hof, then Hof1, then the unknown Hof11, which is
    // created.
    addOrigin("Hof", "Anderswo");
    addOrigin("Hof1", "Anderswo");
    BaumPreviewDlg dialog(nullptr);
    fill(dialog, section({ahne("m", "Mia", "Sonnenhof", "Hof######"), ahne("v", "Max", "", "######")}));
    answers = {1, 1};
    dialog.ok_pressed();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].title, "Herkunft");
    EXPECT_TRUE(boxes[0].text.contains("\nHof\n"));
    EXPECT_TRUE(boxes[1].text.contains("\nHof1\n"));
    EXPECT_EQ(boxes[0].buttons, (QStringList{"&Ja", "&Nein, bitte neu anlegen"}));
    EXPECT_FALSE(pedigreeStore().addresses().getHerkunftIdByName("Hof11").trimmed().isEmpty());
    // Max's breeder has no names at all, so it gets the origin "unbek." without a question.
    EXPECT_FALSE(pedigreeStore().addresses().getHerkunftIdByName("unbek.").trimmed().isEmpty()) << "no names: no question";
}

// Two new breeders of one designation the folder bears: every question comes
// before anything is written, the second breeder is asked about the origin the
// first one gets as well, and a "&Ja" makes it that breeder's.
TEST_F(PedigreeImportTest, TheBreederQuestionsComeBeforeAnyWrite)
{
    addOrigin("Hof", "Anderswo");
    BaumPreviewDlg dialog(nullptr);
    fill(dialog, section({ahne("m", "Mia", "Sonnenhof", "Hof######"), ahne("v", "Max", "Bergland", "Hof######")}));
    StoreWrites writes;
    QStringList whenAsked;
    // Replaces the fixture's hook. It notes the designation from the box's second line together
    // with the write count at that moment. Mia: Hof? no, so Hof1 is planned. Max: Hof? no; Hof1?
    // yes, so both parents share Hof1.
    MessageBoxes::setHook([&](const MessageRequest &request) {
        whenAsked.append(request.text.section('\n', 1, 1) + ": " + writes.now());
        return whenAsked.size() < 3 ? 1 : 0; // "&Nein, bitte neu anlegen" twice, then "&Ja"
    });
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // All three questions see zero writes, and the origin table ends with Hof1 once and no Hof11.
    EXPECT_EQ(whenAsked, (QStringList{"Hof: 0 writes", "Hof: 0 writes", "Hof1: 0 writes"}));
    EXPECT_GT(writes.count, 0);
    const QString hof1 = pedigreeStore().addresses().getHerkunftIdByName("Hof1").trimmed();
    ASSERT_FALSE(hof1.isEmpty());
    const ELTERN_ parents = dialog.getEltern();
    EXPECT_EQ(pedigreeStore().foreign().getFremdtier(parents.mother).clan.trimmed(), hof1);
    EXPECT_EQ(pedigreeStore().foreign().getFremdtier(parents.father).clan.trimmed(), hof1);
    EXPECT_EQ(tableRows("origin.dbf", {"BEZ"}), (QStringList{"my breeding", "Hof", "Hof1"}));
}

TEST_F(PedigreeImportTest, TheStepStoresTheParentsOrEndsWhenCancelled)
{
    const QString animal = folder.addStammtier("Flocke", "weiblich").trimmed();
    ASSERT_TRUE(page.parseBaum(section({ahne("m", "Mia"), ahne("v", "Max")})));
    // whenShown answers the next BaumPreviewDlg as soon as it appears; rejecting makes importBaum
    // return false and store nothing.
    whenShown<BaumPreviewDlg>([](BaumPreviewDlg *dialog) { dialog->reject(); });
    EXPECT_FALSE(page.importBaum(animal));
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierIdByName("Mia"), QString()) << "nothing written";

    // Pressing OK lets the step store Mia and Max as the parents of the existing animal.
    whenShown<BaumPreviewDlg>([](BaumPreviewDlg *dialog) { dialog->ok_pressed(); });
    EXPECT_TRUE(page.importBaum(animal));
    const ELTERN_ parents = pedigreeStore().pedigree().getEltern(animal);
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(parents.mother), "Mia");
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(parents.father), "Max");
}

// Whichever write of "&Übernehmen" fails, nothing of the pedigree stays (its
// breeders, ancestors and the new animal's parents neither) and the dialog
// stays open with its assignment; OK again writes the pedigree once.
TEST_F(PedigreeImportTest, AFailedWriteLeavesTheTablesAsBeforeAndOkAgainWritesThePedigreeOnce)
{
    const QString animal = folder.addStammtier("Flocke", "weiblich").trimmed();
    addOrigin("Hof Sommer", "Anderswo"); // asked about; "&Ja": the same breeder
    const QString berg = addOrigin("Berg", "Bergland");
    const QString oma = addForeign("Oma", "weiblich", berg); // found: it gets the father the file names
    const QString text = section({ahne("m", "Mia", "Sonnenhof", "Hof Sommer######"), ahne("mm", "Oma", "Bergland"),
                                  ahne("mmv", "Uropa", "Neuhof", "Hof Neu######"), ahne("v", "Max")});
    std::unique_ptr<BaumPreviewDlg> dialog;
    // The first lambda builds a fresh dialog for the new animal, and the second presses OK and
    // reports acceptance. checkEveryFailedWrite runs the step once to count its writes. It then
    // fails each write in turn, expects the tables as before, and presses OK again on the same
    // dialog, which must then produce the tables of the successful run.
    const int writes = stepfailures::checkEveryFailedWrite(
        {[&] {
             dialog = std::make_unique<BaumPreviewDlg>(nullptr);
             dialog->setNewAnimal(animal);
             fill(*dialog, text);
         },
         [&] {
             // This lambda also serves the second press after a failure, so a failed press must
             // leave the dialog's matches in place and no key from the write that was taken back.
             const QString assigned = at(dialog->motherModel(), "mm", BaumPreviewDlg::Id);
             dialog->ok_pressed();
             if (dialog->result() == QDialog::Accepted)
                 return true;
             EXPECT_EQ(at(dialog->motherModel(), "mm", BaumPreviewDlg::Id), assigned) << "the assignment stays";
             EXPECT_EQ(at(dialog->motherModel(), "m", BaumPreviewDlg::Id), "") << "no key of the taken-back write";
             return false;
         }});
    // The returned count is the number of writes of the successful run, and each of them was
    // failed once.
    EXPECT_GT(writes, 10);
    const ELTERN_ parents = pedigreeStore().pedigree().getEltern(animal);
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(parents.mother), "Mia");
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(parents.father), "Max");
    // Oma, found in the folder, becomes Mia's mother and gets the file's Uropa as her father.
    EXPECT_EQ(pedigreeStore().foreign().getFremdtier(parents.mother).mother.trimmed(), oma);
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(pedigreeStore().foreign().getFremdtier(oma).father), "Uropa");
}

// "&Kein Stammbaum importieren" creates nothing, but gives the new animal the
// parents the folder was found to hold, with the same care on a failed write.
TEST_F(PedigreeImportTest, NoPedigreeLinksTheParentsFoundAndAFailedWriteKeepsTheDialogOpen)
{
    const QString animal = folder.addStammtier("Flocke", "weiblich").trimmed();
    const QString bergland = addOrigin("Berg", "Bergland");
    const QString mother = addForeign("Fremda", "weiblich", bergland);
    const QString text = section({ahne("m", "Fremda", "Bergland"), ahne("mm", "Oma", "Bergland"), ahne("v", "Niemand")});
    std::unique_ptr<BaumPreviewDlg> dialog;
    // The step presses the no-pedigree button and counts success as acceptance; it still writes,
    // because the new animal's parents are stored.
    stepfailures::checkEveryFailedWrite({[&] {
                                             dialog = std::make_unique<BaumPreviewDlg>(nullptr);
                                             dialog->setNewAnimal(animal);
                                             fill(*dialog, text);
                                         },
                                         [&] {
                                             dialog->none_pressed();
                                             return dialog->result() == QDialog::Accepted;
                                         }});
    // The mother matched in the folder is linked; Niemand is unknown, so the father is "n".
    EXPECT_EQ(pedigreeStore().pedigree().getEltern(animal), (ELTERN_{animal, mother, "n"}));
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierIdByName("Oma"), QString()) << "no ancestor created";
}

// The whole run through the import manager: the pedigree tab is part of it
// and its step gives the new animal the parents of the file.
TEST_F(PedigreeImportTest, TheImportManagerRunsThePedigreeStep)
{
    // The file holds a stock section and the pedigree section; tab 1 of the manager is the
    // pedigree page.
    const QString file = importfiles::write(
        "baum.qex", importfiles::fileText(importfiles::Stamm(), {section({ahne("v", "Vater"), ahne("vm", "Oma")})}));
    ImportNewDlg manager(nullptr, file);
    EXPECT_TRUE(manager.tabs()->isTabEnabled(1));
    EXPECT_TRUE(qobject_cast<BaumImportWidget *>(manager.tabs()->widget(1)));
    ModalAnswers answers;
    // The answers are used in this order: the first step dialog, the breeder choice that creates a
    // new breeder, the second step dialog, then the pedigree preview.
    answers.then<StepByStepImportDlg>([](StepByStepImportDlg *d) { d->ok_pressed(); })
        .then<BreederSelectDlg>([](BreederSelectDlg *d) { d->newClicked(); })
        .then<StepByStepImportDlg>([](StepByStepImportDlg *d) { d->ok_pressed(); })
        .then<BaumPreviewDlg>([](BaumPreviewDlg *d) { d->ok_pressed(); });
    manager.importManuell();
    // allUsed confirms that each queued dialog appeared.
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(manager.result(), QDialog::Accepted);
    const ELTERN_ parents = pedigreeStore().pedigree().getEltern(manager.newAnimalId());
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(parents.father), "Vater");
    // The file names only the father side, so the mother stays "n" and Oma becomes the father's
    // mother.
    EXPECT_EQ(parents.mother, "n");
    EXPECT_EQ(pedigreeStore().foreign().getFremdtierName(pedigreeStore().foreign().getFremdtier(parents.father).mother), "Oma");
}

} // namespace
