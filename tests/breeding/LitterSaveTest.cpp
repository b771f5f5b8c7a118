/*
 * Tests LitterSave's create and update directly, with LitterSave::Input values built in code
 * instead of through the dialog, and with the store's failures shown as message boxes. They check
 * the keys under which young are stored, where buyer, castration and birth weights go, how the
 * studbook rule reaches the settings file even when the process dies or the file cannot be
 * written, which young an update adds, rewrites or deletes, and that a new partner is written
 * together with the litter. The parameterised LitterSaveFailure fails one chosen disk write of a
 * save, then checks that the failure is reported once and that saving the same input again
 * completes the litter.
 */
#include "LitterFixture.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"

#include "AnimalKey.h"
#include "ChildRun.h"
#include "DiskFile.h"
#include "EachWriteFailing.h"
#include "FREMDTIER_.h"
#include "JUNGWAAGE_.h"
#include "LitterSave.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SettingsFile.h"
#include "StartAgain.h"
#include "TestEnvironment.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "JUNGWAAGEDATEN_.h"

#include <QRegularExpression>

#include <csignal>
#include <unistd.h>

namespace {

class LitterSaveTest : public BellaLitterTest
{
protected:
    void SetUp() override
    {
        BellaLitterTest::SetUp();
        // From here on a store failure appears in m_shown as a box, so tests can count failure
        // reports.
        showStoreFailures();
    }

    // Builds one young with unknown colour; its birth weight defaults to "0" unless the weighing
    // page gives one.
    static LitterSave::Young young(const QString &name, const QString &sex, const QString &birthWeight = "0")
    {
        LitterSave::Young young;
        young.record.name = name;
        young.record.sex = sex;
        young.colour.setUnbekannt();
        young.extras.birthWeight = birthWeight;
        return young;
    }

    // A new litter of Bella by Bruno with Anton, handed to a buyer not known yet, and
    // the castrate Berta; the weighing page holds their birth weights.
    LitterSave::Input newLitter() const
    {
        LitterSave::Input input;
        input.mother = m_bella;
        input.father = m_bruno;
        input.dateText = "01.06.2025";
        input.designation = "A-Wurf";
        // All young are both present and added, as in a litter not saved yet; rule and storedRule
        // start equal.
        input.presentNumbers = input.addedNumbers = {"1", "2"};
        input.young["1"] = young("Anton", "männlich");
        input.young["1"].record.abnehmer = "Neukunde";
        input.young["2"] = young("Berta", "Kastrat");
        input.young["2"].extras.castration = "05.06.2025§§";
        input.rule = input.storedRule = "ZB<123:7#0>";
        input.weighings.birthDay = "01.06.2025";
        input.weighings.allDates = input.weighings.days = {"01.06.2025"};
        input.weighings.numbers = {"1", "2"};
        // One row of cells per number in numbers, one cell per day, each marked as the birth cell.
        input.weighings.cells = {{{"80", LitterWeighings::BirthMark}}, {{"70", LitterWeighings::BirthMark}}};
        return input;
    }

    QStringList youngOf(const QString &litter) const
    {
        QStringList keys;
        for (const QString &key : store().litters().getJungtierIds(litter))
            keys.append(key.simplified());
        return keys;
    }
};

} // namespace

TEST_F(LitterSaveTest, ANewLitterStoresItsYoungUnderTheirKeysWithBuyerCastrationAndBirthWeights)
{
    const Result<QString> result = LitterSave(store()).create(newLitter());
    ASSERT_TRUE(result);
    const QString id = result.value();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(store().litters().getWurf(id).mother, m_bella);
    EXPECT_EQ(store().litters().getWurfText(id).bez, "A-Wurf");
    const QString anton = AnimalKey::young(id, "1");
    const QString berta = AnimalKey::young(id, "2");
    EXPECT_EQ(youngOf(id), (QStringList{anton, berta}));
    EXPECT_EQ(store().litters().getJungtier(anton).abnehmer, "Neukunde");
    EXPECT_FALSE(store().addresses().getAbnehmerIdByName("Neukunde").isEmpty()) << "the buyer was made";
    // Only Berta, the castrate, has an info entry; Anton's stays null.
    EXPECT_EQ(store().info().getInfo(berta), "05.06.2025§§");
    EXPECT_TRUE(store().info().getInfo(anton).isNull()) << "only a castrate has a castration date";
    EXPECT_EQ(store().husbandry().getJungWaage(JUNGWAAGE_::keyOf(anton, "01.06.2025")).gramm, "80");
    EXPECT_EQ(store().husbandry().getJungWaage(JUNGWAAGE_::keyOf(berta, "01.06.2025")).gramm, "70");
    EXPECT_EQ(store().husbandry().getJungWaageDaten(id).dates, QStringList{"01.06.2025"});
    // The rule setting moves from 7 to 8 after one new litter.
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), "ZB<123:8#0>");
    EXPECT_TRUE(m_shown.isEmpty());
}

// Numbers the rule proposed are used once the litter is kept: killed before
// the rule reached the settings file, or with that file not writable (told
// once), the run's litter is kept and the next start writes the advanced rule.
TEST_F(LitterSaveTest, TheAdvancedStudbookRuleFollowsTheKeptLitterIntoTheSettings)
{
    const LitterSave::Input input = newLitter();
    const QString userSettings = testenv::home() + "/.config/Nagerwerk/Sqbk2.ini";
    // Each pass resets the rule, restarts, and runs the save in a child process so that the child
    // may die without taking the test with it.
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "not writable");
        ProgramSettings::instance().writeString(SettingId::GeneaOver, "ZB<123:7#0>");
        ProgramSettings::instance().sync();
        ASSERT_TRUE(store().closeDatabase());
        // The litter rows are counted with the database closed, so the count comes from the files.
        const qsizetype litters = dbfRows("litter.dbf", {"ID"}).size();
        startAgain();
        m_shown.clear();
        const ChildRun run = ChildRun::run([&](int out) {
            if (killed)
                SettingsFile::setStepHook([](const char *, const QString &) { ::raise(SIGKILL); });
            // In the other pass the first settings step fails, which the save reports in a box
            // titled "Einstellungen" and still counts as saved.
            SettingsFile::failStepAfter(1);
            QByteArray report = LitterSave(store()).create(input) ? "saved" : "failed";
            for (const MessageRequest &box : m_shown)
                report += '\n' + box.title.toUtf8();
            (void)!::write(out, report.constData(), size_t(report.size()));
            ::_exit(0);
        });
        if (killed) {
            EXPECT_TRUE(run.killed()) << run.status;
        } else {
            EXPECT_EQ(run.report, "saved\nEinstellungen");
        }
        // In both passes the file still holds the old rule after the child has ended.
        EXPECT_EQ(SettingsFile(userSettings).value("GENEA_OVER").toString(), "ZB<123:7#0>");
        ASSERT_TRUE(store().closeDatabase());
        EXPECT_EQ(dbfRows("litter.dbf", {"ID"}).size(), litters + 1) << "the litter is kept";
        startAgain();
        // After the next start both the setting and the file hold the advanced rule, which is the
        // point of the test.
        EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), "ZB<123:8#0>");
        EXPECT_EQ(SettingsFile(userSettings).value("GENEA_OVER").toString(), "ZB<123:8#0>");
    }
}

// The young of the list are written by their numbers: an added one is
// appended, a changed one rewritten, a deleted one removed with its extras.
TEST_F(LitterSaveTest, AnUpdateAddsChangesAndDeletesYoungByTheirNumbers)
{
    const QString first = AnimalKey::young(m_early, "1");
    const QString second = AnimalKey::young(m_early, "2");
    // Young 2 gets a bem2 remark and an info entry first, so the test can see that deleting it
    // removes both.
    store().husbandry().setBemerkung2(second + "E", "Knick im Ohr");
    store().info().setInfo(second, "01.05.2025§§");

    LitterSave::Input input;
    input.litterId = m_early;
    input.dateText = "01.09.2024";
    // Young 2 is touched but no longer present, which makes it a deletion; 3 is added, and 1 is
    // rewritten.
    input.presentNumbers = {"1", "3"};
    input.addedNumbers = {"3"};
    input.touchedNumbers = {"1", "2"};
    input.young["1"] = young("Erste", "weiblich", "40");
    input.young["3"] = young("Dritte", "männlich", "90");
    // The weighing page's birth cell is the one birth weight where the young has one.
    input.weighings.birthDay = "01.09.2024";
    input.weighings.days = {"01.09.2024"};
    input.weighings.numbers = {"3"};
    input.weighings.cells = {{{"95", LitterWeighings::BirthMark}}};
    const Result<QString> result = LitterSave(store()).update(input);

    ASSERT_TRUE(result);
    const QString third = AnimalKey::young(m_early, "3");
    EXPECT_EQ(youngOf(m_early), (QStringList{first, third}));
    EXPECT_EQ(store().litters().getJungtier(first).name, "Erste");
    EXPECT_EQ(store().litters().getJungtier(third).name, "Dritte");
    EXPECT_EQ(store().husbandry().getJungWaage(JUNGWAAGE_::keyOf(first, "01.09.2024")).gramm, "40");
    EXPECT_EQ(store().husbandry().getJungWaage(JUNGWAAGE_::keyOf(third, "01.09.2024")).gramm, "95");
    EXPECT_TRUE(store().husbandry().getBemerkung2(second + "E").isNull());
    EXPECT_TRUE(store().info().getInfo(second).isNull());
    // baseChanged is left false, so the litter text is not written and its designation stays
    // empty.
    EXPECT_EQ(store().litters().getWurfText(m_early).bez, "") << "the base data were not changed: not written";
}

// A partner entered as a foreign-bred animal is written with the litter, as
// one change: whichever write fails, neither is kept.
TEST_F(LitterSaveTest, ANewPartnerGoesWithTheLitter)
{
    LitterSave::Input input = newLitter();
    input.father.clear();
    // The father is cleared and a foreign-bred male is given instead; the save must write him and
    // point the litter's father at his new ID.
    input.newPartner = ForeignAnimalSave::Entry{};
    input.newPartner->animal.name = "Gast";
    input.newPartner->animal.sex = "männlich";
    input.newPartnerIsFather = true;
    Result<QString> saved = Error{};
    // saved holds the result of the last run of the lambda; the assertion below needs that last
    // run to have saved.
    EXPECT_GT(checkEachWriteFailing([&] { return saved = LitterSave(store()).create(input); }), 3);
    ASSERT_TRUE(saved);
    const QString litter = saved.value();
    EXPECT_FALSE(litter.isEmpty());
    const QString guest = store().foreign().getFremdtierIdByName("Gast").simplified();
    ASSERT_FALSE(guest.isEmpty());
    EXPECT_EQ(store().litters().getWurf(litter).father.simplified(), guest);
    EXPECT_EQ(store().litters().getWurf(litter).mother.simplified(), m_bella);
    EXPECT_EQ(youngOf(litter).size(), 2);
}

namespace {
class LitterSaveFailure : public LitterSaveTest, public ::testing::WithParamInterface<FailedWrite>
{
protected:
    // The young of Bella's earlier litter: the first changed, the second deleted, a third added.
    LitterSave::Input editedLitter() const
    {
        // Bella's earlier litter with new base data (date, designation, baseChanged), young 1
        // rewritten, young 2 deleted and young 3 added.
        LitterSave::Input input;
        input.litterId = m_early;
        input.dateText = "02.09.2024";
        input.designation = "B-Wurf";
        input.mother = m_bella;
        input.father = m_bruno;
        input.baseChanged = true;
        input.presentNumbers = {"1", "3"};
        input.addedNumbers = {"3"};
        input.touchedNumbers = {"1", "2"};
        input.young["1"] = young("Erste", "weiblich");
        input.young["3"] = young("Dritte", "männlich");
        return input;
    }
    Result<QString> save(const LitterSave::Input &input)
    {
        LitterSave save(store());
        // The parameter decides whether the input goes to create or to update.
        return GetParam().newLitter ? save.create(input) : save.update(input);
    }
};
} // namespace

// A failed write is reported once by the store and makes the save fail; the
// same input saved again writes the litter whole, each young once.
TEST_P(LitterSaveFailure, IsReportedOnceAndASecondSaveCompletesTheLitter)
{
    LitterSave::Input input = GetParam().newLitter ? newLitter() : editedLitter();
    // A successful save is run once to count its writes; writesOf then restores the folder, so the
    // same save can run again from the same state.
    const int writes = writesOf([&] { ASSERT_TRUE(save(input)); });
    ASSERT_GT(writes, 2);
    // Picks the write to fail: with 12 writes, First gives 1, Middle 6 and Last 12.
    const int failing = GetParam().of(writes);
    const int littersBefore = static_cast<int>(dbfRows("litter.dbf", {"ID"}).size());

    int tried = 0;
    // Counts writes again, so the test can check that the save stops at the failing write.
    xbase::DiskFile::setStepHook([&](const char *step) { tried += qstrcmp(step, "write") == 0 || qstrcmp(step, "pending") == 0; });
    xbase::DiskFile::failWriteAfter(failing);
    const Result<QString> failed = save(input);
    // The failure and the hook are switched off before the second save, which must then run
    // through.
    xbase::DiskFile::failWriteAfter(0);
    xbase::DiskFile::setStepHook(nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(tried, failing) << "nothing is written after the failed write";
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].icon, QMessageBox::Warning);

    // The same input is saved again without resetting anything, so the second save must complete
    // whatever the failed one left half written.
    const Result<QString> again = save(input);
    ASSERT_TRUE(again);
    EXPECT_EQ(m_shown.size(), 1);
    const QString id = again.value();
    EXPECT_EQ(youngOf(id), (QStringList{AnimalKey::young(id, "1"),
                                        GetParam().newLitter ? AnimalKey::young(id, "2") : AnimalKey::young(id, "3")}));
    // A new litter adds exactly one litter row across both saves; an edited one adds none.
    EXPECT_EQ(dbfRows("litter.dbf", {"ID"}).size(), littersBefore + (GetParam().newLitter ? 1 : 0));
    // Every young key starts with the key AnimalKey makes for an empty number; two matching colour
    // rows mean the failed save left no extra colour row.
    EXPECT_EQ(dbfRows("litcolbas.dbf", {"ID"}).filter(QRegularExpression("^" + AnimalKey::young(id, ""))).size(), 2)
        << "one colour row each";
}

// Runs the failure test once for each of the six cases, named by failedWriteName.
INSTANTIATE_TEST_SUITE_P(Writes, LitterSaveFailure, ::testing::ValuesIn(failedWrites()), failedWriteName);
