#include "BackupFixture.h"

#include "Clock.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "SafetyCopy.h"
#include "SafetyLedger.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <thread>

#include <sys/stat.h>

class SafetyCopyTest : public BackupTest
{
protected:
    QString safety() const { return data() + QStringLiteral("safety/"); }
    static ino_t inode(const QString &path)
    {
        struct stat info{};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }
    QMap<QString, ino_t> safetyInodes() const
    {
        QMap<QString, ino_t> inodes;
        for (const QString &name : QDir(safety()).entryList(QDir::Files))
            inodes.insert(name, inode(safety() + name));
        return inodes;
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // After a first safety copy, with the store closed: the index files of
    // basis and origin as another installation leaves them, without our stamp,
    // and the copy of one member spoilt. The copy's inodes before.
    QMap<QString, ino_t> unstampAfterACopy(const char *spoilt)
    {
        EXPECT_TRUE(copyToSafety(data()));
        const QMap<QString, ino_t> first = safetyInodes();
        EXPECT_TRUE(ObjectDataStore::instance().closeDatabase());
        for (const char *name : {"basis.cdx", "origin.cdx"}) {
            QFile index(data() + name);
            EXPECT_TRUE(index.open(QIODevice::ReadWrite) && index.seek(16));
            EXPECT_EQ(index.write(QByteArray(32, '\0')), 32);
        }
        spoilKeepingSizeAndTime(safety() + spoilt);
        return first;
    }
    // New bytes that neither size nor time give away.
    static void spoilKeepingSizeAndTime(const QString &path)
    {
        const QDateTime time = QFileInfo(path).lastModified();
        writeFile(path, QByteArray(QFileInfo(path).size(), 'x'));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
};

TEST_F(SafetyCopyTest, TheFirstCopyTakesEveryTableAndAnUnchangedFolderCopiesNothing)
{
    ASSERT_TRUE(copyToSafety(data()));
    const QMap<QString, QByteArray> current = tableBytes(data());
    EXPECT_GT(current.size(), 40);
    EXPECT_EQ(differing(tableBytes(safety()), current), QStringList());
    const QMap<QString, ino_t> first = safetyInodes();

    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(safetyInodes(), first);
    EXPECT_EQ(QDir(safety()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

TEST_F(SafetyCopyTest, AGrownAndAShrunkTableAreRefreshedWithAllTheirFiles)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    ASSERT_TRUE(copyToSafety(data()));
    const QMap<QString, ino_t> first = safetyInodes();
    // The memo copy is spoilt without changing its size or time: only a copy of
    // the whole set puts it right again.
    spoilKeepingSizeAndTime(safety() + QStringLiteral("origin.fpt"));

    HERKUNFT_ origin;
    origin.bez = QStringLiteral("Zucht am Bach");
    origin.bem = QStringLiteral("Eine lange Bemerkung zur Herkunft");
    ASSERT_FALSE(store.addresses().addHerkunft(origin, false).isEmpty());
    const QStringList females = store.stockNames().getZuchtWeibchenIds();
    ASSERT_FALSE(females.isEmpty());
    ASSERT_TRUE(store.stock().delStammtier(females.first()));
    ASSERT_TRUE(store.flushDatabase());
    ASSERT_LT(QFileInfo(data() + "basis.dbf").size(), QFileInfo(safety() + "basis.dbf").size());

    ASSERT_TRUE(copyToSafety(data()));
    for (const char *name : {"basis.dbf", "basis.cdx", "origin.dbf", "origin.cdx", "origin.fpt"})
        EXPECT_EQ(bytes(safety() + name), bytes(data() + name)) << name;
    EXPECT_EQ(safetyInodes().value("trans.dbf"), first.value("trans.dbf"));
}

TEST_F(SafetyCopyTest, ATableThatDoesNotOpenNeverReplacesItsCopy)
{
    writeFile(data() + QStringLiteral("altlast.dbf"), QByteArray(200, 'x'));
    ASSERT_TRUE(QDir().mkpath(safety()));
    writeFile(safety() + QStringLiteral("altlast.dbf"), QByteArray("the last good one"));
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(safety() + QStringLiteral("altlast.dbf")), QByteArray("the last good one"));
    EXPECT_EQ(bytes(safety() + QStringLiteral("basis.dbf")), bytes(data() + QStringLiteral("basis.dbf")));
}

// The certificate captions are a text file named like a table: the copy takes
// it as it is, where a table that does not open would be left out.
TEST_F(SafetyCopyTest, TheCaptionTextFileIsCopiedAndNeverOpenedAsATable)
{
    const QByteArray captions("Navn\n\nF\xF8" "dselsdato\n");
    writeFile(data() + QStringLiteral("transgemini.dbf"), captions);
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(safety() + QStringLiteral("transgemini.dbf")), captions);
}

// The store opened the table, but another program spoilt it since: its copy
// must be opened before it may replace the last good one.
TEST_F(SafetyCopyTest, ATableSpoiltAfterTheStoreOpenedItNeverReplacesItsCopy)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    ASSERT_TRUE(store.closeDatabase());
    store.openDatabase();
    ASSERT_TRUE(copyToSafety(data()));
    const QByteArray good = bytes(safety() + QStringLiteral("origin.dbf"));
    writeFile(data() + QStringLiteral("origin.dbf"), QByteArray(200, 'x'));
    EXPECT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(safety() + QStringLiteral("origin.dbf")), good);
}

// A first open of index files without our stamp rewrites them and leaves the
// tables alone: only the index files are copied again, and a spoilt copy of a
// member is still put right.
TEST_F(SafetyCopyTest, AnOpenedTableTakesOnlyTheFilesThatDifferFromTheirCopies)
{
    const QMap<QString, ino_t> first = unstampAfterACopy("origin.fpt");
    ObjectDataStore::instance().openDatabase();

    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(differing(tableBytes(safety()), tableBytes(data())), QStringList());
    const QMap<QString, ino_t> now = safetyInodes();
    for (const char *name : {"basis.dbf", "origin.dbf"})
        EXPECT_EQ(now.value(name), first.value(name)) << name;
    for (const char *name : {"basis.cdx", "origin.cdx", "origin.fpt"})
        EXPECT_NE(now.value(name), first.value(name)) << name;
}

// The same on tables the store has not opened: a table whose records and memo
// equal their copies takes only its index file, while a copy spoilt without a
// change of size or time is replaced.
TEST_F(SafetyCopyTest, ANewIndexFileAloneIsCopiedWithoutItsTable)
{
    const QMap<QString, ino_t> first = unstampAfterACopy("origin.dbf");

    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(differing(tableBytes(safety()), tableBytes(data())), QStringList());
    const QMap<QString, ino_t> now = safetyInodes();
    EXPECT_EQ(now.value("basis.dbf"), first.value("basis.dbf"));
    for (const char *name : {"basis.cdx", "origin.cdx", "origin.dbf"})
        EXPECT_NE(now.value(name), first.value(name)) << name;
}

// A table whose copy was once read and found equal is not read again while
// neither file has changed; a change of either, even one that keeps size and
// time, sends it back to the comparison. Files changed in the last seconds are
// not vouched for: a coarse clock could give their next change the same times.
TEST_F(SafetyCopyTest, ACopyFoundEqualIsTrustedUntilEitherFileChanges)
{
    const QString table = data() + QStringLiteral("basis.dbf");
    const QString copy = safety() + QStringLiteral("basis.dbf");
    const auto unstampBasis = [&] {
        QFile index(data() + QStringLiteral("basis.cdx"));
        ASSERT_TRUE(index.open(QIODevice::ReadWrite) && index.seek(16));
        ASSERT_EQ(index.write(QByteArray(32, '\0')), 32);
    };
    ASSERT_TRUE(copyToSafety(data()));
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    unstampBasis();
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(table, copy)) << "just written";

    Clock::setNow(QDateTime::currentDateTime().addSecs(60));
    unstampBasis();
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_TRUE(SafetyLedger(safety()).provesEqual(table, copy));
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(data() + QStringLiteral("basis.cdx"),
                                                    safety() + QStringLiteral("basis.cdx")))
        << "a copy made just now";

    // The table written again with the same bytes and time: no longer vouched for.
    const QDateTime time = QFileInfo(table).lastModified();
    const QByteArray records = bytes(table);
    writeFile(table, records);
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(table, copy));
    unstampBasis();
    ASSERT_TRUE(copyToSafety(data()));
    ASSERT_TRUE(SafetyLedger(safety()).provesEqual(table, copy));

    // The copy spoilt without a change of size or time is compared and put right.
    spoilKeepingSizeAndTime(copy);
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(table, copy));
    unstampBasis();
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(copy), records);
}

// A table copied after it had settled is vouched for by its new copy at once,
// so that a later start finding only its index file new reads neither; one
// copied right after a change is not. A copy spoilt afterwards is still found.
TEST_F(SafetyCopyTest, ACopyOfASettledTableIsTrustedFromTheStartOn)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString table = data() + QStringLiteral("origin.dbf");
    const QString copy = safety() + QStringLiteral("origin.dbf");
    const auto changeOrigins = [&] {
        HERKUNFT_ origin;
        origin.bez = QStringLiteral("Zucht am Bach");
        ASSERT_FALSE(store.addresses().addHerkunft(origin, false).isEmpty());
        ASSERT_TRUE(store.flushDatabase());
    };
    ASSERT_TRUE(copyToSafety(data()));
    changeOrigins();
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(copy), bytes(table));
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(table, copy)) << "changed just now";

    changeOrigins();
    std::this_thread::sleep_for(std::chrono::milliseconds(SafetyLedger::SettledSeconds * 1000 + 100));
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(copy), bytes(table));
    EXPECT_TRUE(SafetyLedger(safety()).provesEqual(table, copy)) << "the copy itself made just now";
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(data() + QStringLiteral("origin.cdx"),
                                                    safety() + QStringLiteral("origin.cdx")))
        << "an index file's copy is not read back";

    spoilKeepingSizeAndTime(copy);
    EXPECT_FALSE(SafetyLedger(safety()).provesEqual(table, copy));
    ASSERT_TRUE(store.closeDatabase());
    QFile index(data() + QStringLiteral("origin.cdx"));
    ASSERT_TRUE(index.open(QIODevice::ReadWrite) && index.seek(16));
    ASSERT_EQ(index.write(QByteArray(32, '\0')), 32);
    index.close();
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(bytes(copy), bytes(table));
}

// The record is a short cut only: one that does not read is passed over.
TEST_F(SafetyCopyTest, AnUnreadableRecordOfProvenCopiesIsPassedOver)
{
    Clock::setNow(QDateTime::currentDateTime().addSecs(60));
    (void)unstampAfterACopy("basis.dbf");
    writeFile(safety() + SafetyLedger::recordName(), "basis.dbf 1 2 3\nbasis.dbf 1 2 3 4 5 6 7 8 9 x\n\xff\xfe 1\n");
    ASSERT_TRUE(copyToSafety(data()));
    EXPECT_EQ(differing(tableBytes(safety()), tableBytes(data())), QStringList());
}

TEST_F(SafetyCopyTest, AnEmptyFolderTextIsRefused)
{
    EXPECT_FALSE(copyToSafety(QString()));
    EXPECT_FALSE(restoreFromSafety(QString()));
    EXPECT_TRUE(m_shown.isEmpty());
}

class RestoreFromSafetyTest : public SafetyCopyTest
{
protected:
    void SetUp() override
    {
        SafetyCopyTest::SetUp();
        Clock::setNow(QDateTime(QDate(2024, 5, 1), QTime(9, 7)));
    }
    // The restore runs before the store opens.
    void closeStore() { ASSERT_TRUE(ObjectDataStore::instance().closeDatabase()); }
};

TEST_F(RestoreFromSafetyTest, WithoutASafetyCopyItSaysSoAndChangesNothing)
{
    closeStore();
    const QMap<QString, QByteArray> before = tableBytes(data());
    EXPECT_FALSE(restoreFromSafety(data()));
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(differing(tableBytes(data()), before), QStringList());
    EXPECT_EQ(QDir(data() + QStringLiteral("backup")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(RestoreFromSafetyTest, PutsTheSafetyCopyBackAndKeepsTheCurrentTables)
{
    ASSERT_TRUE(copyToSafety(data()));
    const QMap<QString, QByteArray> saved = tableBytes(safety());
    addAnimals(3, QStringLiteral("Absturz"));
    closeStore();
    const QMap<QString, QByteArray> crashed = tableBytes(data());
    ASSERT_NE(crashed.value("basis.dbf"), saved.value("basis.dbf"));
    QFile::remove(data() + QStringLiteral("trans.dbf"));
    writeFile(data() + QStringLiteral("neu.dbf"), QByteArray("not in the safety copy"));

    EXPECT_TRUE(restoreFromSafety(data()));
    EXPECT_TRUE(m_shown.isEmpty());
    QMap<QString, QByteArray> now = tableBytes(data());
    EXPECT_EQ(now.take(QStringLiteral("neu.dbf")), QByteArray("not in the safety copy"));
    EXPECT_EQ(differing(now, saved), QStringList());
    QMap<QString, QByteArray> kept = tableBytes(data() + QStringLiteral("backup/202405010907"));
    QMap<QString, QByteArray> expected = crashed;
    expected.remove(QStringLiteral("trans.dbf"));
    EXPECT_EQ(differing(kept, expected), QStringList());
}

TEST_F(RestoreFromSafetyTest, CancellingPutsBackWholeTablesOnly)
{
    ASSERT_TRUE(copyToSafety(data()));
    const QMap<QString, QByteArray> saved = tableBytes(safety());
    closeStore();
    for (const QString &name : saved.keys())
        writeFile(data() + name, "current " + name.toLatin1());
    // The cancel comes with the first event the progress dialog lets through.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(widget))
                progress->cancel();
        }
    });
    EXPECT_FALSE(restoreFromSafety(data()));
    ASSERT_EQ(m_shown.size(), 1);

    QMap<QString, QSet<bool>> restoredByTable; // per table: whether each of its files is the safety copy
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        const QByteArray now = bytes(data() + it.key());
        ASSERT_TRUE(now == it.value() || now == "current " + it.key().toLatin1()) << it.key().toStdString();
        restoredByTable[QFileInfo(it.key()).completeBaseName()].insert(now == it.value());
    }
    int restored = 0;
    for (auto it = restoredByTable.cbegin(); it != restoredByTable.cend(); ++it) {
        EXPECT_EQ(it.value().size(), 1) << "a table of mixed states: " << it.key().toStdString();
        restored += it.value().contains(true) ? 1 : 0;
    }
    EXPECT_GE(restored, 1);
    EXPECT_LT(restored, restoredByTable.size());
}
