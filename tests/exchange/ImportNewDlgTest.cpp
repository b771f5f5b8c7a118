/*
 * Drives ImportNewDlg over exchange files written by importfiles. Each modal dialog is answered
 * through ModalAnswers and each message box through the MessageBoxes hook, and the dbf tables are
 * then read to check what the import wrote. RecordingStepPage stands in for the pedigree and
 * litter pages and logs every importFor call, so tests see which later steps ran for which animal.
 * Further tests fail each write of the first step through stepfailures and FailingWrite, read
 * birth dates in several forms, reject unreadable files, and preview mutated files while checking
 * that the data folder's bytes stay the same.
 */
#include "AppPaths.h"
#include "BaseImportWidget.h"
#include "BreederSelectDlg.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "FailingWrite.h"
#include "ImportFiles.h"
#include "ImportNewDlg.h"
#include "ImportNewParser.h"
#include "ImportStepPage.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "ModalAnswers.h"
#include "NameDialog.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "StepByStepImportDlg.h"
#include "StepFailures.h"
#include "StoreAddresses.h"
#include "TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using importfiles::Stamm;

// The box text a fully successful run shows.
const QString success = QString::fromUtf8("<qt><nobr><font size=+1><b>Import erfolgreich abgeschlossen!</b></font></nobr></qt>");

// A page of a later step that records what it is asked to write.
class RecordingStepPage : public ImportStepPage
{
public:
    // Keeps references to the fixture's log and result lists, so a page must not outlive the
    // fixture that made it.
    RecordingStepPage(QWidget *parent, int step, QStringList &log, QList<bool> &results)
        : ImportStepPage(parent), m_step(step), m_log(log), m_results(results)
    {
    }
    // Any non-empty section counts as parsed.
    bool parseSection(const QString &section) override { return !section.isEmpty(); }
    bool importFor(const QString &animalId) override
    {
        m_log.append(QStringLiteral("%1:%2").arg(m_step).arg(animalId));
        // Logs "step:animal" and then returns the next queued result, or success once the queue is
        // empty.
        return m_results.isEmpty() || m_results.takeFirst();
    }

private:
    int m_step;
    QStringList &m_log;
    QList<bool> &m_results;
};

class ImportNewDlgTest : public testing::Test
{
protected:
    ImportNewDlgTest()
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request);
            return boxAnswers.isEmpty() ? 0 : boxAnswers.takeFirst();
        });
    }
    ~ImportNewDlgTest() override { MessageBoxes::setHook({}); }

    // Pages for the pedigree and litter steps that record their writes.
    ImportNewDlg::PageFactory recordingPages()
    {
        // Steps up to 2 get a recording page. Later steps get nullptr from this factory.
        return [this](int step, QWidget *parent) -> ImportStepPage * {
            return step <= 2 ? new RecordingStepPage(parent, step, pageLog, pageResults) : nullptr;
        };
    }

    // Same as importfiles::tableRows: close the store, read the table, open the store again.
    QStringList rowsOf(const QString &table, const QStringList &fields)
    {
        folder.close();
        const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + table, fields);
        ObjectDataStore::instance().openDatabase();
        return rows;
    }

    // Handlers that run the offered step, or create a new breeder, when that dialog comes up.
    static std::function<void(StepByStepImportDlg *)> runStep() { return [](StepByStepImportDlg *d) { d->ok_pressed(); }; }
    static std::function<void(BreederSelectDlg *)> newBreeder() { return [](BreederSelectDlg *d) { d->newClicked(); }; }

    DataFolderBuilder folder;
    QList<MessageRequest> boxes;
    QList<int> boxAnswers;
    QStringList pageLog;
    QList<bool> pageResults;
};

// A pedigree block and a litter block, so steps 1 and 2 become part of the import next to the base
// data.
const QStringList pedigreeAndLitter{"<baum>\n   <bp><#>v<#>Vater<#>##<#><#><#><#>$$$$$$$$$$<#><#><#>\n</baum>\n",
                                    "<litter>\n   <w>\n       <date>01.03.2026\n</litter>\n"};

TEST_F(ImportNewDlgTest, ABaseDataFileIsOneStepAndGivesAStandardStockAnimal)
{
    ImportNewDlg dialog(nullptr, importfiles::write("flocke.qex", importfiles::fileText(Stamm())));
    // A file with only the stamm block enables the base step alone.
    EXPECT_EQ(dialog.steps(), (QList<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(dialog.tabs()->isTabEnabled(0));
    for (int tab = 1; tab < 6; ++tab)
        EXPECT_FALSE(dialog.tabs()->isTabEnabled(tab)) << tab;
    EXPECT_EQ(dialog.tabs()->tabText(4), "Gewichtskontrolle");

    // Each then() answers the next modal dialog of that type, in order; seen() lists the class
    // names that came up.
    ModalAnswers answers;
    answers
        .then<StepByStepImportDlg>([](StepByStepImportDlg *step) {
            EXPECT_FALSE(step->findChild<QPushButton *>("jump")->isVisibleTo(step)) << "step 0 cannot be skipped";
            step->ok_pressed();
        })
        .then<BreederSelectDlg>(newBreeder());
    dialog.importManuell();
    EXPECT_EQ(answers.seen(), (QStringList{"StepByStepImportDlg", "BreederSelectDlg"}));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Import");
    EXPECT_EQ(boxes[0].text, success);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString id = dialog.newAnimalId();
    ASSERT_FALSE(id.isEmpty());

    const QString origin = ObjectDataStore::instance().addresses().getHerkunftIdByName("Hof Sommer").trimmed();
    // The day.month.year birth is stored in ISO form. The origin id is looked up by the
    // designation the file gave.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME", "SEX", "BIRTH", "HERKUNFT", "STATUS", "SPECIES", "CODE"}),
              QStringList{id + "|Flocke|weiblich|2024-02-01|" + origin + "|0|3|ZB-7"});
    EXPECT_EQ(rowsOf("colbas.dbf", {"ID", "FARBE", "FCODE", "RASSE", "RCODE", "ZEICHNUNG", "ZCODE"}),
              QStringList{id + "|schwarz|aa|Glatthaar|Ch Ch||rot"});
    EXPECT_EQ(rowsOf("bem.dbf", {"ID", "BEM"}), QStringList{id + "|Zahm und neugierig"});
    EXPECT_EQ(rowsOf("props.dbf", {"WHAT", "PROP"}), QStringList{id + "|3 (1,2,0)"});
    // The file's origin is split at "##" into designation, salutation, name and address. The
    // address is split further into street, postcode and town, and the clan comes from the stamm
    // block.
    EXPECT_TRUE(rowsOf("origin.dbf", {"BEZ", "ANREDE", "VORNAME", "NACHNAME", "STRASSE", "PLZ", "ORT", "CLAN"})
                    .contains("Hof Sommer|Frau|Erika|Sommer|Hauptstr. 1|12345|Ahausen|Sonnenhof"));
}

TEST_F(ImportNewDlgTest, ACancelledStepIsWhereTheNextRunGoesOn)
{
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(Stamm(), pedigreeAndLitter)),
                        recordingPages());
    EXPECT_EQ(dialog.steps(), (QList<bool>{true, true, true, false, false, false}));
    {
        ModalAnswers answers;
        // Runs step 0, creates the breeder, runs step 1, then rejects the window offered for step
        // 2.
        answers.then<StepByStepImportDlg>(runStep())
            .then<BreederSelectDlg>(newBreeder())
            .then<StepByStepImportDlg>(runStep())
            .then<StepByStepImportDlg>([](StepByStepImportDlg *step) { step->reject(); });
        dialog.importManuell();
        EXPECT_TRUE(answers.allUsed());
    }
    // Rejecting a step window ends the run without a message box.
    EXPECT_TRUE(boxes.isEmpty()) << "a cancelled step window ends the run silently";
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    const QString id = dialog.newAnimalId();
    ASSERT_FALSE(id.isEmpty());
    {
        ModalAnswers answers;
        // The next run offers the litter step at once: the steps already done are not offered
        // again.
        answers.then<StepByStepImportDlg>([](StepByStepImportDlg *step) {
            EXPECT_EQ(step->findChild<QPushButton *>("run")->text(), QString::fromUtf8("WÜRFE importieren"));
            step->ok_pressed();
        });
        dialog.importManuell();
        EXPECT_EQ(answers.seen(), QStringList{"StepByStepImportDlg"});
    }
    // Step 1 was logged in the first run. Step 2 appears only from the second, because the
    // rejected window never called importFor.
    EXPECT_EQ(pageLog, (QStringList{"1:" + id, "2:" + id}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The base data was written once, so the second run did not repeat step 0.
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME"}), QStringList{id + "|Flocke"}) << "the animal exists once";
}

TEST_F(ImportNewDlgTest, ASkippedStepWritesNothingAndAFailedOneSaysSoAndRunsAgain)
{
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(Stamm(), pedigreeAndLitter)),
                        recordingPages());
    // The first importFor call, which is step 2's since step 1 is skipped, reports failure.
    pageResults = {false};
    {
        ModalAnswers answers;
        answers.then<StepByStepImportDlg>(runStep())
            .then<BreederSelectDlg>(newBreeder())
            .then<StepByStepImportDlg>([](StepByStepImportDlg *step) { step->jump_pressed(); })
            .then<StepByStepImportDlg>(runStep());
        dialog.importManuell();
    }
    const QString id = dialog.newAnimalId();
    // The skipped step wrote nothing; only the failed step 2 was asked to write.
    EXPECT_EQ(pageLog, QStringList{"2:" + id});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Oups...");
    EXPECT_EQ(boxes[0].text, "Wurferfassung wurde abgebrochen oder ist gescheitert.");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    {
        ModalAnswers answers;
        answers.then<StepByStepImportDlg>(runStep());
        dialog.importManuell();
        EXPECT_TRUE(answers.allUsed());
    }
    // The second run goes on at the failed step. The result queue is now empty, so it succeeds.
    EXPECT_EQ(pageLog, (QStringList{"2:" + id, "2:" + id}));
    EXPECT_EQ(boxes.last().text, success);
}

TEST_F(ImportNewDlgTest, NoBreederChosenAndNoToGoingOnFailsTheFirstStepAndWritesNothing)
{
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(Stamm())));
    boxAnswers = {1, 1}; // "&Abbrechen" the empty choice, "&Nein" to going on without a breeder
    ModalAnswers answers;
    answers.then<StepByStepImportDlg>(runStep()).then<BreederSelectDlg>([](BreederSelectDlg *d) { d->dbClicked(); });
    dialog.importManuell();
    // Three boxes: the empty choice, the question about going on without a breeder, and the failed
    // step.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].title, "Keine Auswahl");
    EXPECT_EQ(boxes[1].title, QString::fromUtf8("Züchter"));
    EXPECT_EQ(boxes[1].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(boxes[2].title, "Oups...");
    EXPECT_EQ(boxes[2].text, "Stammtiererfassung wurde abgebrochen oder ist gescheitert.");
    EXPECT_TRUE(dialog.newAnimalId().isEmpty());
    // Declining the breeder leaves the stamm table empty.
    EXPECT_TRUE(rowsOf("basis.dbf", {"NAME"}).isEmpty());
}

// The first step as its page runs it, with a new breeder for the file's.
stepfailures::Step baseImportStep(std::unique_ptr<BaseImportWidget> &page, const QString &stamm)
{
    // The first function builds a fresh page and parses the stamm text before each attempt. The
    // second runs the import and counts an animal id as success. page is captured by reference, so
    // it must outlive the returned Step.
    return {[&page, stamm] {
                page = std::make_unique<BaseImportWidget>(nullptr);
                page->parseStamm(stamm);
            },
            [&page] { return !page->importStamm().isEmpty(); }};
}

// Whichever write of the first step fails, nothing of the step stays (the new
// origin neither) and the step says so; the next run writes it once.
TEST_F(ImportNewDlgTest, AFailedWriteLeavesTheTablesAsBeforeAndTheNextRunWritesTheAnimalOnce)
{
    folder.addSampleHerd();
    const QString stamm = ImportNewParser(importfiles::write("f.qex", importfiles::fileText(Stamm()))).stamm();
    std::unique_ptr<BaseImportWidget> page;
    ModalAnswers answers;
    answers.always<BreederSelectDlg>(newBreeder());
    // Returns how many writes the step makes; each one of them is failed in turn.
    const int writes = stepfailures::checkEveryFailedWrite(baseImportStep(page, stamm));
    EXPECT_GE(writes, 5) << "origin, animal, colour, remark, litter size";
}

// A folder that never needed the tables of remarks and litter sizes: the step
// makes them, and whichever write fails (the journal's record of a table made
// included) the tables it made go with it and the next run makes them once.
TEST_F(ImportNewDlgTest, TablesTheFirstStepMakesGoWithAFailedWrite)
{
    const QString stamm = ImportNewParser(importfiles::write("f.qex", importfiles::fileText(Stamm()))).stamm();
    const QStringList before = stepfailures::tableFiles().keys();
    std::unique_ptr<BaseImportWidget> page;
    ModalAnswers answers;
    answers.always<BreederSelectDlg>(newBreeder());
    stepfailures::Step step = baseImportStep(page, stamm);
    step.tablesMade = false;
    stepfailures::checkEveryFailedWrite(step);
    // Table files present now but not before: those the step created.
    QStringList made = stepfailures::tableFiles().keys();
    for (const QString &name : before)
        made.removeAll(name);
    EXPECT_GE(made.size(), 2) << made.join(' ').toStdString();
}

// The import manager runs a failed first step again at the next start.
TEST_F(ImportNewDlgTest, AFailedWriteFailsTheFirstStepAndTheNextRunDoesItOnce)
{
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(Stamm())));
    ModalAnswers answers;
    answers.always<StepByStepImportDlg>(runStep()).always<BreederSelectDlg>(newBreeder());
    {
        // Writes fail only while this object lives, so the second run below writes normally.
        const FailingWrite failing(4);
        dialog.importManuell();
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.newAnimalId().isEmpty());
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().text, "Stammtiererfassung wurde abgebrochen oder ist gescheitert.");
    EXPECT_TRUE(rowsOf("basis.dbf", {"NAME"}).isEmpty());
    dialog.importManuell();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rowsOf("basis.dbf", {"ID", "NAME"}), QStringList{dialog.newAnimalId() + "|Flocke"});
    // The designation appears once, so the failed run left no origin behind.
    EXPECT_EQ(rowsOf("origin.dbf", {"BEZ"}).count("Hof Sommer"), 1);
}

TEST_F(ImportNewDlgTest, ANameInUseIsShownEscapedAndReplacedThroughTheNameDialog)
{
    // An existing animal whose name carries markup characters, so importing the same name clashes.
    folder.addStammtier("Tom & <b>Jerry</b>", "männlich");
    Stamm stamm;
    stamm.name = "Tom & <b>Jerry</b>";
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(stamm)));
    ModalAnswers answers;
    answers.then<StepByStepImportDlg>(runStep())
        .then<NameDialog>([](NameDialog *ask) {
            EXPECT_EQ(ask->name(), "Tom & <b>Jerry</b>");
            ask->findChild<QLineEdit *>("name")->setText("Tom IV");
            ask->ok_pressed();
        })
        .then<BreederSelectDlg>(newBreeder());
    dialog.importManuell();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes[0].title, "Oupss");
    // The clashing name appears once and escaped, so its markup is shown literally.
    EXPECT_EQ(boxes[0].text.count("<b>Tom &amp; &lt;b&gt;Jerry&lt;/b&gt;</b>"), 1);
    EXPECT_TRUE(boxes[0].text.contains("\"<b>Tom &amp; &lt;b&gt;Jerry&lt;/b&gt; IV</b>\""));
    EXPECT_FALSE(boxes[0].text.contains("<b>Jerry"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Both animals are stored with their raw names; escaping applies only to the box text.
    EXPECT_EQ(rowsOf("basis.dbf", {"NAME"}), (QStringList{"Tom & <b>Jerry</b>", "Tom IV"}));
}

struct BirthCase
{
    const char *name;
    const char *geb;
    // Empty when the date is unreadable. The test then expects a note in the preview and an empty
    // BIRTH column.
    const char *stored; // as dbfread gives it; empty when none
};

class ImportedBirth : public ImportNewDlgTest, public testing::WithParamInterface<BirthCase>
{
};

TEST_P(ImportedBirth, IsReadInEveryFormAPeerWritesAndAnUnreadableOneIsListed)
{
    Stamm stamm;
    stamm.geb = GetParam().geb;
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(stamm)));
    // Looks for a top-level "Hinweise" row in the preview model's first column; its value in
    // column 1 names the unreadable text.
    const QModelIndexList notes = dialog.basePage()->model()->match(
        dialog.basePage()->model()->index(0, 0), Qt::DisplayRole, "Hinweise", 1, Qt::MatchExactly);
    // A note exists exactly when the date could not be read.
    EXPECT_EQ(notes.isEmpty(), QByteArray(GetParam().stored).size() > 0);
    if (!notes.isEmpty()) {
        const QModelIndex note = dialog.basePage()->model()->index(0, 1, notes[0]);
        EXPECT_TRUE(note.data().toString().contains(GetParam().geb)) << note.data().toString().toStdString();
    }
    ModalAnswers answers;
    answers.then<StepByStepImportDlg>(runStep()).then<BreederSelectDlg>(newBreeder());
    dialog.importManuell();
    // An unreadable date is still imported, with BIRTH left empty.
    EXPECT_EQ(rowsOf("basis.dbf", {"NAME", "BIRTH"}), QStringList{QString("Flocke|") + GetParam().stored});
}

INSTANTIATE_TEST_SUITE_P(Dates, ImportedBirth,
                         testing::Values(BirthCase{"Iso", "2008-05-08", "2008-05-08"},
                                         BirthCase{"ShortDayAndMonth", "8.5.2008", "2008-05-08"},
                                         BirthCase{"ReceiversPicture", "08.05.2008", "2008-05-08"},
                                         BirthCase{"NoSuchDay", "31.02.2008", ""}),
                         [](const testing::TestParamInfo<BirthCase> &info) { return std::string(info.param.name); });

TEST_F(ImportNewDlgTest, AFileWithoutBaseDataSaysSoAndOffersNoImport)
{
    // A fixed byte pattern with values from 0 to 250, so the "random" file is the same on each
    // run.
    QByteArray random(4096, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    const std::pair<const char *, QByteArray> files[] = {
        {"empty.qex", QByteArray()},
        {"random.qex", random},
        {"foreign.qex", "just some text\n<baum>\n</baum>\n"},
        {"cut.qex", LegacyText::encode(importfiles::fileText(Stamm())).left(12)}};
    // A path with no file behind it must also disable start and show a box.
    const ImportNewDlg missing(nullptr, QDir(testenv::home()).filePath("missing.qex"));
    EXPECT_FALSE(missing.findChild<QPushButton *>("start")->isEnabled());
    for (const auto &[name, bytes] : files) {
        const QString path = QDir(testenv::home()).filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const ImportNewDlg dialog(nullptr, path);
        EXPECT_FALSE(dialog.findChild<QPushButton *>("start")->isEnabled()) << name;
    }
    // Four unreadable files plus the missing one make five boxes.
    ASSERT_EQ(boxes.size(), 5) << "one box for each file, the missing one included";
    for (const MessageRequest &box : std::as_const(boxes)) {
        EXPECT_EQ(box.title, "Fehler");
        EXPECT_EQ(box.text, "Die Importdatei konnte nicht eingelesen werden!");
    }
    const ImportNewDlg fine(nullptr, importfiles::write("g.qex", importfiles::fileText(Stamm())));
    EXPECT_TRUE(fine.findChild<QPushButton *>("start")->isEnabled());
    // A readable file adds no box.
    EXPECT_EQ(boxes.size(), 5);
}

// The files of the data folder by name with a digest of their bytes.
QMap<QString, QByteArray> folderDigest()
{
    // SHA-1 of each file in the data folder, keyed by file name, so any changed byte shows.
    QMap<QString, QByteArray> digest;
    const QDir dir(AppPaths::instance().basePath());
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            digest[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    }
    return digest;
}

TEST_F(ImportNewDlgTest, MutatedFilesArePreviewedWithoutAWrite)
{
    const QByteArray valid = LegacyText::encode(importfiles::fileText(Stamm(), pedigreeAndLitter));
    const QString path = QDir(testenv::home()).filePath("fuzz.qex");
    // Pending writes go to disk first, so the snapshot reflects the store before any preview.
    ObjectDataStore::instance().flushDatabase();
    const QMap<QString, QByteArray> before = folderDigest();
    // A fixed seed makes the 300 mutated files the same on every run.
    QRandomGenerator random(1214);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes = valid;
        // Makes one to five edits. Each either overwrites a byte or inserts the tail of a string
        // of separators, tags and control characters.
        for (int edit = random.bounded(1, 6); edit > 0 && !bytes.isEmpty(); --edit) {
            const int at = random.bounded(int(bytes.size()));
            if (random.bounded(2) == 0)
                bytes[at] = char(random.bounded(256));
            else
                bytes.insert(at, QByteArray("##$$<#>\n<name>\t\x01").mid(random.bounded(14)));
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const ImportNewDlg dialog(nullptr, path, recordingPages());
        // Whatever the mutation, the preview stays within 101 rows.
        EXPECT_LE(dialog.basePage()->model()->rowCount(), 101);
    }
    // A mutation that hits the base data's tag leaves nothing to import, and says so.
    for (const MessageRequest &box : std::as_const(boxes))
        EXPECT_EQ(box.text, "Die Importdatei konnte nicht eingelesen werden!");
    // No page was asked to import, and every file in the data folder keeps its bytes.
    EXPECT_TRUE(pageLog.isEmpty());
    EXPECT_EQ(folderDigest(), before);
}

} // namespace
