/*
 * Tests how the store opens, checks, closes and reopens its tables through the StoreTest fixture.
 * It covers which name lists the animal rows feed, how a damaged table is left untouched and
 * reported once, and what a check run creates and reports as progress. It also checks that closed
 * table groups, or a closed store, open again on the next call. Rows go in through
 * ObjectDataStoreTestAccess::append and are read back through the store or straight from the files
 * with dbfRows and filesWithSuffix, the latter only after closeDatabase.
 */
#include "StoreFixture.h"
#include "StoreInfo.h"

#include <QRegularExpression>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

namespace {

using Id = ObjectDataStore::TableId;

// One animal row as raw text; addAnimal writes subStatus into the COLOR column, so the store's own
// reading of sex, status and sub-status is what the test exercises.
struct Animal
{
    const char *name, *sex, *status, *subStatus;
};

// Appends one Basis row keyed by number; the ASSERT_TRUE inside this void helper ends only the
// helper on failure, not the calling test.
void addAnimal(const Animal &a, int number)
{
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Basis, [&](rows::FieldWriter &w) {
        w.text("ID", QString::number(number)).text("NAME", a.name).text("SEX", a.sex);
        w.text("STATUS", a.status).text("COLOR", a.subStatus);
    }));
}

// SHA-1 of a whole file, used to tell whether it changed; a missing or unreadable file gives an
// empty array.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

} // namespace

TEST_F(StoreTest, NameListsFollowSexStatusAndSubStatus)
{
    store().openDatabase();
    const Animal animals[] = {
        {"Anna", "w", "0", "2"},      // unfit for breeding
        {"Bella", "weibl.", "1", "4"}, // breeding counts whatever the sub-status
        {"Cora", "w", "2", ""},       // sold
        {"Dino", "m", "0", ""},       // blank sub-status is 0
        {"Emil", "", "0", "0"},       // blank sex goes with the males
        {"Anna", "w", "0", "0"},      // namesake
        {"Karl", "K", "0", "4"},      // castrated
        {"Paul", "m", "0", "1"},      // pensioner
        {"Zora", "w", "x", "3"},      // no number: status 0
    };
    // Keys run 1 to 9 in array order, so the two Anna rows get keys 1 and 6.
    int number = 1;
    for (const Animal &a : animals)
        addAnimal(a, number++);
    reopen();

    // Only one Anna is listed: key 1 has sub-status 2 and drops out, key 6 stays. Bella counts
    // with status 1, Zora with status "x" read as 0, and Cora is out with status 2.
    EXPECT_EQ(store().zuchtWeibchenList(), (QStringList{"Anna", "Bella", "Zora"}));
    // All females whatever their status, sorted by name, so both Annas and the sold Cora appear.
    EXPECT_EQ(store().weibchenList(), (QStringList{"Anna", "Anna", "Bella", "Cora", "Zora"}));
    // Karl (castrated) and Paul (pensioner) are left out of the breeding males, while Emil with
    // blank sex is in.
    EXPECT_EQ(store().zuchtMaennchenList(), (QStringList{"Dino", "Emil"}));
    EXPECT_EQ(store().maennchenList(), (QStringList{"Dino", "Emil", "Karl", "Paul"}));
}

TEST_F(StoreTest, DamagedTableIsKeptAsItIsAndReportedOnce)
{
    const QByteArray damaged("\x03\x7c\x01\x01\x05\x00", 6); // a header cut short
    {
        QFile basis(file("BASIS.DBF")); // copied from Windows: upper-case name
        ASSERT_TRUE(basis.open(QIODevice::WriteOnly));
        basis.write(damaged);
    }
    // The hash is taken before opening, so the end of the test can show the damaged file kept its
    // exact bytes.
    const QByteArray before = fileHash(file("BASIS.DBF"));
    store().openDatabase();

    // Only the damaged table stays closed; Colbas still opens, and nothing is read from Basis.
    EXPECT_FALSE(store().isOpen(Id::Basis));
    EXPECT_TRUE(store().isOpen(Id::Colbas));
    EXPECT_FALSE(store().info().hasTierId("1"));
    EXPECT_FALSE(store().info().hasTierId("2"));
    EXPECT_TRUE(store().weibchenList().isEmpty());
    // Exactly one warning, and it names the file in lower case although it lies on disk in upper
    // case.
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings[0].contains("basis.dbf"));

    // Closing must neither rewrite the damaged file nor create a fresh lower-case table beside it.
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(fileHash(file("BASIS.DBF")), before);
    EXPECT_FALSE(QFile::exists(file("basis.dbf")));
}

TEST_F(StoreTest, CheckRunCreatesOnlyTheTablesOfItsStepsAndReportsEachStep)
{
    EXPECT_TRUE(store().checkDatabase());

    // The progress window gets the waiting text, the caption and the cancel label, in that order.
    EXPECT_EQ(m_reporter.started, (QStringList{"Einen Augenblick...", "Datenbank wird überprüft...", "&Abbrechen"}));
    EXPECT_EQ(m_reporter.maximum, 23);
    EXPECT_EQ(m_reporter.minimumDuration, 2000);
    QList<int> steps;
    // The expected values are each step from 1 to 23 once, in order, matching the maximum set
    // above.
    for (int i = 1; i <= 23; ++i)
        steps.append(i);
    EXPECT_EQ(m_reporter.values, steps);
    EXPECT_TRUE(m_reporter.ended);

    ASSERT_TRUE(store().closeDatabase());
    // The file list is read after closing; the first name list holds tables the check run must not
    // create, the second holds tables it must create.
    const QStringList tables = filesWithSuffix("dbf");
    EXPECT_EQ(tables.size(), 39);
    for (const char *left : {"favbas.dbf", "notani.dbf", "notdates.dbf", "notcolbas.dbf", "zgf.dbf", "artman.dbf",
                             "bestman.dbf", "einbu.dbf", "ausbu.dbf", "diai.dbf", "npho.dbf", "backrev.dbf"})
        EXPECT_FALSE(tables.contains(left)) << left;
    for (const char *made : {"origin.dbf", "herkaddf.dbf", "staaddbas.dbf", "fmpho.dbf", "juwati.dbf"})
        EXPECT_TRUE(tables.contains(made)) << made;
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}), QStringList{"my breeding"});
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}

TEST_F(StoreTest, CheckRunAlsoRepairsTheIndexOfTablesOutsideItsSteps)
{
    store().openDatabase();
    store().openDiaryTables();
    // One Backrev row with key 7 gives the rebuilt index a known key to look for.
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Backrev, [](rows::FieldWriter &w) { w.text("ID", "7"); }));
    ASSERT_TRUE(store().closeDatabase());
    // Both index files are overwritten with 1024 filler bytes, although neither table is among the
    // check run's steps.
    for (const char *index : {"backrev.cdx", "diai.cdx"}) {
        QFile cdx(file(index));
        ASSERT_TRUE(cdx.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cdx.write(QByteArray(1024, 'x'));
    }
    store().resetCodeBase();
    store().checkDatabase();
    ASSERT_TRUE(store().closeDatabase());

    QProcess dump;
    // An external dump of the rebuilt index under the ID TAG; the pattern wants a whole line
    // reading "7 1".
    dump.start("/usr/bin/index_dump", {"--type=char", "-n", file("backrev.cdx"), "ID TAG"});
    ASSERT_TRUE(dump.waitForFinished(60000));
    const QString keys = QString::fromLatin1(dump.readAllStandardOutput());
    EXPECT_TRUE(keys.contains(QRegularExpression("^7 1$", QRegularExpression::MultilineOption))) << keys.toStdString();
    // diai.cdx no longer holds the filler bytes, so the check run rewrote it too.
    EXPECT_EQ(fileHash(file("diai.cdx")) == QCryptographicHash::hash(QByteArray(1024, 'x'), QCryptographicHash::Sha1),
              false);
}

TEST_F(StoreTest, ClosedGroupsAndAClosedStoreOpenAgainOnTheNextOperation)
{
    store().openDatabase();
    store().openArztTables();
    EXPECT_TRUE(store().isOpen(Id::Azt));
    store().closeArztTables();
    EXPECT_FALSE(store().isOpen(Id::Azt));
    EXPECT_TRUE(store().isOpen(Id::Basis));

    // After closeDatabase the info table is closed, yet the setInfo and getInfo below work, so the
    // store opens again on demand.
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_FALSE(store().isOpen(Id::Inforp));
    store().info().setInfo("LAST_NEW", "01.02.2024, 10:00:00");
    EXPECT_EQ(store().info().getInfo("LAST_NEW"), "01.02.2024, 10:00:00");
    ASSERT_TRUE(store().closeDatabase());
    // The info table is read from file after a second close and already held a HERKUNFT_ID row
    // besides the new one.
    EXPECT_EQ(dbfRows("inforp.dbf", {"EINS", "ZWEI"}),
              (QStringList{"HERKUNFT_ID|2", "LAST_NEW|01.02.2024, 10:00:00"}));
}
