/*
 * Tests that the illness, weighing and prize sections of an exchange file end up stored for an
 * animal. One test runs the whole new-animal import, one forces a key clash between illness rows,
 * and a parameterised test makes each page's writes fail in turn. The fixture routes every message
 * box into a list and fixes the clock before each test, then undoes both afterwards. The clock
 * must be fixed first because the illness keys embed the current time.
 */
#include "AppPaths.h"
#include "BreederSelectDlg.h"
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "GewichtImportWidget.h"
#include "ImportFiles.h"
#include "ImportNewDlg.h"
#include "KRANKHEIT_.h"
#include "KrankImportWidget.h"
#include "PreisImportWidget.h"
#include "MessageBoxes.h"
#include "ModalAnswers.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "StepByStepImportDlg.h"
#include "StepFailures.h"
#include "StoreHusbandry.h"
#include "TROPHY_.h"
#include "WAAGE_.h"

#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Two illness entries. The second is indented with tabs, has an empty finding and no vet tag, so
// its BEM and AZID columns must come out empty.
const QString illnesses = QString::fromUtf8("<krank>\n"
                                            "  <ill>\n"
                                            "    <date>02.02.2025\n"
                                            "    <bem>Schnupfen\n"
                                            "    <arzt>Dr. Kleintier\n"
                                            "    <med>Kamille\n"
                                            "  <ill>\n"
                                            "\t<date>03.02.2025\n"
                                            "\t<bem>\n"
                                            "\t<med>Ruhe\n"
                                            "</krank>\n");
// Two weighings of 85 and 700 grams. The second has an empty date, which must be stored as an
// empty DATE rather than rejected.
const QString weights = QString::fromUtf8("<weight>\n"
                                          "  <wei>\n"
                                          "    <date>01.02.2024\n"
                                          "    <gew>85\n"
                                          "    <bem>Geburtsgewicht\n"
                                          "  <wei>\n"
                                          "    <date>\n"
                                          "    <gew>700\n"
                                          "    <bem>ohne Datum\n"
                                          "</weight>\n");
// A single prize with a non-ASCII comment, so the expected shf.dbf row also checks that the text
// survives storing.
const QString prizes = QString::fromUtf8("<prausz>\n"
                                         "  <prizee>\n"
                                         "    <date>05.06.2026\n"
                                         "    <platz>1\n"
                                         "    <preis>Pokal\n"
                                         "    <praed>V\n"
                                         "    <veranung>Ahausen\n"
                                         "    <veraner>Landesschau\n"
                                         "    <richter>R. Richter\n"
                                         "    <bem>schönes Fell\n"
                                         "</prausz>\n");

class EntryImportTest : public testing::Test
{
protected:
    // Each test gets its own DataFolderBuilder in the fixture. Both hooks set here are global, so
    // the destructor has to clear them again.
    EntryImportTest()
    {
        // Records each box the code under test raises and answers it with 0, so no test waits on a
        // modal box.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request);
            return 0;
        });
        // With 14.12.2026 15:30:11 fixed, the illness keys below contain the digits 141226153011
        // (day, month, two-digit year, hour, minute, second).
        Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 30, 11)));
    }
    ~EntryImportTest() override
    {
        // Restores the global hook and the clock so the next test starts without this test's
        // state.
        MessageBoxes::setHook({});
        Clock::reset();
    }

    // Returns each row of a table in the folder as the named fields joined by "|", which is how
    // the expected lists below are written.
    QStringList rowsOf(const QString &table, const QStringList &fields)
    {
        return importfiles::tableRows(folder, table, fields);
    }

    DataFolderBuilder folder;
    QList<MessageRequest> boxes;
};

TEST_F(EntryImportTest, IllnessesWeighingsAndPrizesAreStoredForTheNewAnimal)
{
    // The written file holds the stem block plus the three entry sections.
    ImportNewDlg dialog(nullptr, importfiles::write("f.qex", importfiles::fileText(importfiles::Stamm(),
                                                                                   {illnesses, weights, prizes})));
    // Only the first and the last three of the six steps are switched on for this file.
    EXPECT_EQ(dialog.steps(), (QList<bool>{true, false, false, true, true, true}));
    ModalAnswers answers;
    // Every step dialog is confirmed with OK, and the breeder choice always creates a new breeder,
    // so importManuell runs to the end without a user.
    answers.always<StepByStepImportDlg>([](StepByStepImportDlg *d) { d->ok_pressed(); })
        .always<BreederSelectDlg>([](BreederSelectDlg *d) { d->newClicked(); });
    dialog.importManuell();
    // Four step dialogs, one for each step that is switched on (four true flags above).
    EXPECT_EQ(answers.seen().count("StepByStepImportDlg"), 4);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const QString id = dialog.newAnimalId();
    // Illness keys are this stem followed by the row index. The first row gets stem + "0" and the
    // second stem + "1". Dates are turned from 02.02.2025 into 2025-02-02.
    const QString stem = id + "141226153011";
    EXPECT_EQ(rowsOf("ill.dbf", {"ID", "TID", "DATE", "BEM", "AZID", "MED"}),
              (QStringList{stem + "0|" + id + "|2025-02-02|Schnupfen||Kamille", stem + "1|" + id + "|2025-02-03|||Ruhe"}));
    EXPECT_EQ(rowsOf("waa.dbf", {"TID", "DATE", "GRAMM", "GRUND"}),
              (QStringList{id + "|2024-02-01|85|Geburtsgewicht", id + "||700|ohne Datum"}));
    EXPECT_EQ(rowsOf("shf.dbf", {"TID", "DATE", "PLATZ", "EXTRA", "AUSZ", "VERORT", "VERAN", "JUROREN", "KOMMENT"}),
              QStringList{id + QString::fromUtf8("|2026-06-05|1|Pokal|V|Ahausen|Landesschau|R. Richter|schönes Fell")});
}

// Row ten's number does not fit behind a seven-digit animal: it takes the
// stem's last digit, which must not give a key already given or stored.
TEST_F(EntryImportTest, TwelveIllnessesWithinOneSecondGetTwelveNewKeysThatFit)
{
    // For a seven-digit animal, the animal plus the 12-digit stem is 19 characters. Rows 0–9 reach
    // 20 with one index digit, but row ten would need 21.
    const QString animal = "1234567";
    KRANKHEIT_ stored;
    stored.id = animal + "141226153011" + "2"; // the key row two would get
    stored.tid = animal;
    stored.bem = "vorher";
    // The stored illness already holds the key that row two would take, so the import has to pick
    // a different one.
    ObjectDataStore::instance().husbandry().addKrankheit(stored);
    QString section = "<krank>\n";
    for (int i = 0; i < 12; ++i)
        section += QStringLiteral("  <ill>\n    <date>01.01.2025\n    <bem>Fall %1\n").arg(i);
    KrankImportWidget page(nullptr);
    ASSERT_TRUE(page.parseKrank(section));
    ASSERT_TRUE(page.importKrank(animal));
    QSet<QString> keys;
    QSet<QString> findings;
    // Keys are trimmed before they are measured and collected, so stored padding neither breaks
    // the 20-character limit nor splits one key in two.
    for (const KRANKHEIT_ &illness : ObjectDataStore::instance().husbandry().getKrankheitenOfTier(animal)) {
        EXPECT_LE(illness.id.trimmed().size(), 20) << illness.id.toStdString();
        keys.insert(illness.id.trimmed());
        findings.insert(illness.bem);
    }
    // 13 is the twelve new rows plus the one stored beforehand. Any reused key would collapse the
    // set below 13.
    EXPECT_EQ(keys.size(), 13);
    EXPECT_EQ(findings.size(), 13) << "the stored illness is kept, each row stored once";
}

// One parameter per entry page: how to build it, the section it parses, how to count the animal's
// stored records, and how many rows the section holds.
struct EntryStep
{
    const char *name;
    std::function<ImportStepPage *()> page;
    QString section;
    // The records of the animal in the step's table.
    std::function<qsizetype(const QString &animal)> stored;
    qsizetype rows;
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const EntryStep &step, std::ostream *os)
{
    *os << step.name;
}

class EntryStepTest : public testing::TestWithParam<EntryStep>
{
protected:
    // Same fixed clock as above, so the keys made on every run are the same.
    EntryStepTest() { Clock::setNow(QDateTime(QDate(2026, 12, 14), QTime(15, 30, 11))); }
    ~EntryStepTest() override { Clock::reset(); }
};

// Whichever write of the step fails, none of its records stays and it says
// so; the next run writes every record once.
TEST_P(EntryStepTest, AFailedWriteLeavesTheTablesAsBeforeAndTheNextRunWritesEachRecordOnce)
{
    DataFolderBuilder folder;
    // A fresh stock animal in an empty folder, so the counts below see only this step's records.
    const QString animal = folder.addStammtier("Flocke", "weiblich").trimmed();
    std::unique_ptr<ImportStepPage> page;
    // The first callback builds a new page and parses the section, the second runs the import. The
    // count of writes is returned and must be at least the number of records, since each record
    // needs a write.
    const int writes = stepfailures::checkEveryFailedWrite({[&] {
                                                                // The page is rebuilt for each run so that no parsed
                                                                // or half-imported state carries over from a failed
                                                                // run.
                                                                page.reset(GetParam().page());
                                                                ASSERT_TRUE(page->parseSection(GetParam().section));
                                                            },
                                                            [&] { return page->importFor(animal); }});
    EXPECT_GE(writes, GetParam().rows);
    // After all the failed runs, exactly the section's rows remain: nothing left from the failures
    // and nothing doubled.
    EXPECT_EQ(GetParam().stored(animal), GetParam().rows);
}

// Expected rows are 2, 2 and 1, matching the entries in the illnesses, weights and prizes texts.
// Each test is named by the name field.
INSTANTIATE_TEST_SUITE_P(
    Pages, EntryStepTest,
    testing::Values(
        EntryStep{"Illnesses", [] { return new KrankImportWidget(nullptr); }, illnesses,
                  [](const QString &animal) { return ObjectDataStore::instance().husbandry().getKrankheitenOfTier(animal).size(); },
                  2},
        EntryStep{"Weighings", [] { return new GewichtImportWidget(nullptr); }, weights,
                  [](const QString &animal) { return ObjectDataStore::instance().husbandry().getWaagenOfTier(animal).size(); }, 2},
        EntryStep{"Prizes", [] { return new PreisImportWidget(nullptr); }, prizes,
                  [](const QString &animal) { return ObjectDataStore::instance().husbandry().getTrophyList(animal).size(); }, 1}),
    [](const testing::TestParamInfo<EntryStep> &info) { return std::string(info.param.name); });

} // namespace
