#include "BackupFixture.h"

#include "Clock.h"
#include "DiskFile.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "SafetyCopy.h"
#include "SafetyLedger.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <thread>
#include <tuple>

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
    EXPECT_FALSE(restoreFromSafety(ObjectDataStore::instance(), QString()));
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

    // Every file of the data folder and its sub-folders but the safety copy, by relative path.
    using Tree = QMap<QString, QByteArray>;
    Tree dataTree() const
    {
        Tree tree;
        QDirIterator it(data(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(data()).relativeFilePath(it.next());
            if (!relative.startsWith(QLatin1String("safety/")))
                tree.insert(relative, bytes(data() + relative));
        }
        return tree;
    }
    // The data folder as the tree holds it, the safety copy as it is.
    void putDataTree(const Tree &tree) const
    {
        for (const QFileInfo &entry : QDir(data()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.fileName() == QLatin1String("safety"))
                continue;
            if (entry.isDir())
                QDir(entry.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(entry.absoluteFilePath());
        }
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            QDir().mkpath(QFileInfo(data() + it.key()).absolutePath());
            writeFile(data() + it.key(), it.value());
        }
    }
    // What a change of the folder left besides the tables: staging and kept folders.
    QStringList leftFolders() const
    {
        return QDir(data()).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden)
               + QDir(data() + QStringLiteral("backup")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

TEST_F(RestoreFromSafetyTest, WithoutASafetyCopyItSaysSoAndChangesNothing)
{
    closeStore();
    const QMap<QString, QByteArray> before = tableBytes(data());
    EXPECT_FALSE(restoreFromSafety(ObjectDataStore::instance(), data()));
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

    EXPECT_TRUE(restoreFromSafety(ObjectDataStore::instance(), data()));
    EXPECT_TRUE(m_shown.isEmpty());
    QMap<QString, QByteArray> now = tableBytes(data());
    EXPECT_EQ(now.take(QStringLiteral("neu.dbf")), QByteArray("not in the safety copy"));
    EXPECT_EQ(differing(now, saved), QStringList());
    QMap<QString, QByteArray> kept = tableBytes(data() + QStringLiteral("backup/202405010907"));
    QMap<QString, QByteArray> expected = crashed;
    expected.remove(QStringLiteral("trans.dbf"));
    EXPECT_EQ(differing(kept, expected), QStringList());
}

// The cancel is taken while the copy is staged, before any table moves.
TEST_F(RestoreFromSafetyTest, ACancelChangesNothing)
{
    ASSERT_TRUE(copyToSafety(data()));
    const QMap<QString, QByteArray> saved = tableBytes(safety());
    closeStore();
    for (const QString &name : saved.keys())
        writeFile(data() + name, "current " + name.toLatin1());
    const QMap<QString, QByteArray> before = tableBytes(data());
    // The cancel comes with the first event the progress dialog lets through.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(widget))
                progress->cancel();
        }
    });
    EXPECT_FALSE(restoreFromSafety(ObjectDataStore::instance(), data()));
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].text, QStringLiteral("Das Einspielen wurde abgebrochen.\nEs wurde nichts verändert."));
    EXPECT_EQ(differing(tableBytes(data()), before), QStringList());
    EXPECT_EQ(leftFolders(), QStringList());
}

// One step of putting the copy in place fails (a full disk for a moment):
// told once with the file, every moved file back, nothing left of the change.
// A disk that stays away strands the folder; the next start puts it back.
TEST_F(RestoreFromSafetyTest, AFailingStepIsToldAndLeavesTheTablesAsBefore)
{
    ASSERT_TRUE(copyToSafety(data()));
    addAnimals(3, QStringLiteral("Absturz"));
    closeStore();
    const Tree before = dataTree();
    const int files = int(tableBytes(data()).size()); // each moves out, and its copy in
    ASSERT_EQ(tableBytes(safety()).keys(), tableBytes(data()).keys());
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const auto &[kind, at, away] : {std::tuple{"move", 1, false}, {"move", files, false}, {"move", files + 1, false},
                                         {"move", 2 * files, false}, {"folder sync", 1, false}, {"move", 2, true}}) {
        SCOPED_TRACE(std::string(kind) + " " + std::to_string(at) + (away ? " away" : ""));
        m_shown.clear();
        int seen = 0;
        xbase::DiskFile::setStepHook([&, kind = kind, at = at, away = away](const char *step) {
            if (std::strcmp(step, kind) != 0 || ++seen != at)
                return;
            if (away)
                xbase::DiskFile::failEveryWriteFrom(1);
            else
                xbase::DiskFile::failWriteAfter(1);
        });
        EXPECT_FALSE(restoreFromSafety(ObjectDataStore::instance(), data()));
        xbase::DiskFile::setStepHook({});
        xbase::DiskFile::failEveryWriteFrom(0);
        ASSERT_EQ(titles(), QStringList{"Letzte lauffähige Version"});
        const QString &text = m_shown[0].text;
        EXPECT_TRUE(text.contains(QFileInfo(xbase::DiskFile::failedPath()).fileName())) << qPrintable(text);
        if (!away) {
            EXPECT_TRUE(text.startsWith(QStringLiteral("Die Sicherheitskopie konnte nicht eingespielt werden. Die "
                                                       "Tabellen sind unverändert.")))
                << qPrintable(text);
            EXPECT_EQ(differing(dataTree(), before), QStringList());
            EXPECT_EQ(leftFolders(), QStringList());
            continue;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("nicht zurückgelegt"))) << qPrintable(text);
        Reported reported;
        store.openDatabase();
        ASSERT_EQ(reported.messages.size(), 1);
        EXPECT_TRUE(reported.messages[0].startsWith(QStringLiteral("Letzte lauffähige Version | ")))
            << qPrintable(reported.messages[0]);
        EXPECT_TRUE(reported.messages[0].contains(QStringLiteral("zurückgenommen"))) << qPrintable(reported.messages[0]);
        closeStore();
        EXPECT_EQ(differing(dataTree(), before), QStringList());
    }
}

// Killed at every step of putting a safety copy of a few tables in place:
// the next start gives every table as before or every table the copy holds
// (the rest as they were), and says which exactly when the change was begun.
TEST_F(RestoreFromSafetyTest, KilledAtEveryStepTheNextStartGivesAllBeforeOrAllTheCopys)
{
    ASSERT_TRUE(copyToSafety(data()));
    // A copy of four tables keeps the loop short.
    for (const QString &name : QDir(safety()).entryList(QDir::Files | QDir::Hidden)) {
        if (!QRegularExpression(QStringLiteral("^(basis|colbas|origin|trans)\\.")).match(name).hasMatch())
            QFile::remove(safety() + name);
    }
    addAnimals(3, QStringLiteral("Absturz"));
    ObjectDataStore &store = ObjectDataStore::instance();
    const auto nextStart = [&] {
        Reported reported;
        store.openDatabase();
        closeStore();
        return reported.messages;
    };
    closeStore();
    ASSERT_TRUE(nextStart().isEmpty());
    const QMap<QString, QByteArray> before = tableBytes(data());

    QList<Tree> atSteps;
    xbase::DiskFile::setStepHook([&](const char *) { atSteps.append(dataTree()); });
    ASSERT_TRUE(restoreFromSafety(ObjectDataStore::instance(), data()));
    xbase::DiskFile::setStepHook({});
    atSteps.append(dataTree());
    ASSERT_TRUE(nextStart().isEmpty());
    const QMap<QString, QByteArray> after = tableBytes(data());
    EXPECT_EQ(after.value("basis.dbf"), bytes(safety() + "basis.dbf"));
    EXPECT_EQ(after.value("litter.dbf"), before.value("litter.dbf")) << "a table without a copy stays";
    ASSERT_NE(after, before);
    ASSERT_GT(atSteps.size(), 10);

    int back = 0, forward = 0;
    for (qsizetype step = 0; step < atSteps.size(); ++step) {
        SCOPED_TRACE(step);
        putDataTree(atSteps[step]);
        const bool recorded = atSteps[step].contains(QStringLiteral(".quiek-swap.record"));
        const QStringList told = nextStart();
        const QMap<QString, QByteArray> now = tableBytes(data());
        EXPECT_TRUE(now == before || now == after) << qPrintable(differing(now, before).join(' '));
        ASSERT_EQ(told.size(), recorded ? 1 : 0) << qPrintable(told.join('\n'));
        if (recorded) {
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("Letzte lauffähige Version | "))) << qPrintable(told[0]);
            EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(data() + "safety"))) << qPrintable(told[0]);
            EXPECT_EQ(told[0].contains(QStringLiteral("zurückgenommen")), now == before) << qPrintable(told[0]);
            EXPECT_EQ(QDir(data()).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden), QStringList())
                << "the staged files go once the change is settled";
            back += now == before;
            forward += now == after;
        }
    }
    EXPECT_GT(back, 5);
    EXPECT_GT(forward, 0);
}
