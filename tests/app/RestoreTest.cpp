/*
 * Exercises the backup and restore commands end to end on a sample data folder, checking both what
 * the user is shown and what lands on disk. RestoreTest fixes the clock at 12.12.2026 21:06, so
 * every time-stamped name is known in advance, such as the folder restore_20261212_2106 that keeps
 * the replaced tables. Its hooks count how often a restore calls clearAnimal and shutDown. Each
 * test sets the cabinet to pick and the answers to named message boxes, runs a command, then
 * compares shown titles and table bytes with snapshots taken before. Failures are injected through
 * damaged or incomplete cabinets, CabArchive's simulated failure, DiskFile step hooks, links and
 * blocking files, and the parametrized RestoreRefusal covers one malformed cabinet per BadCabinet
 * row.
 */
#include "BackupFixture.h"

#include "ADRESSE_.h"
#include "AppPaths.h"
#include "BackupCommands.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "COLOR_.h"
#include "Clock.h"
#include "DiskFile.h"
#include "FileDialogs.h"
#include "FolderSwap.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RestoreCommands.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreReporter.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

class RestoreTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // Every date or time a command derives comes from this instant: "12.12.2026" as the last
        // backup, "12.12.2026, 21:06:00" in the store info and the suffix 20261212_2106 of the
        // kept-tables folder.
        Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(21, 6)));
        // The counters stay 0 when a restore is refused before anything moves, and reach 1 when it
        // completes; several tests assert exactly that.
        m_hooks.clearAnimal = [this] { ++m_cleared; };
        m_hooks.shutDown = [this] { ++m_shutDowns; };
    }

    // The hint dialog before the menu backup is answered with "&Sicherungskopie".
    static void acceptHint()
    {
        // Queued with a zero delay, the lambda runs only once an event loop spins, which is while
        // the hint dialog is open modally; it must therefore be queued before the command that
        // shows the hint.
        QTimer::singleShot(0, [] {
            QWidget *hint = QApplication::activeModalWidget();
            // A failing ASSERT here returns from the lambda only, not from the test.
            ASSERT_TRUE(hint);
            // The button is found by its object name, not by its caption.
            hint->findChild<QAbstractButton *>(QStringLiteral("backup"))->click();
        });
    }

    QMap<QString, QByteArray> currentTables()
    {
        // Flushing first makes the file bytes reflect every record the test added; without it a
        // comparison could miss changes not yet written.
        EXPECT_TRUE(ObjectDataStore::instance().flushDatabase());
        return tableBytes(data());
    }

    // An archive of the current tables with one of them cut short.
    QString archiveWithDamagedTable()
    {
        const QString archive = home() + QStringLiteral("/kaputt.cab");
        EXPECT_TRUE(ObjectDataStore::instance().flushDatabase());
        // Starts from the complete list of table files, so only basis.dbf differs from a whole
        // backup.
        QList<CabEntry> entries = BackupFiles::tableEntries(data());
        for (CabEntry &entry : entries) {
            if (entry.name != QLatin1String("basis.dbf"))
                continue;
            // The damaged copy goes to scratch; the data folder's own basis.dbf stays intact.
            entry.path = m_scratch.filePath(entry.name);
            QFile damaged(entry.path);
            EXPECT_TRUE(damaged.open(QIODevice::WriteOnly));
            // Ten bytes are too few for a full table header, so the cabinet holds a table that
            // cannot be read.
            damaged.write(bytes(data() + entry.name).left(10));
        }
        EXPECT_TRUE(CabArchive::pack(archive, entries));
        return archive;
    }

    // Every file and folder below the data folder, a folder as an empty entry.
    QMap<QString, QByteArray> dataTree() const
    {
        QMap<QString, QByteArray> tree;
        // Hidden entries are included so that a leftover staging folder such as ".restore-*"
        // counts as a difference.
        QDirIterator it(data(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            const QString name = QDir(data()).relativeFilePath(entry.filePath());
            // A folder is keyed with a trailing slash and empty bytes, so an added empty folder
            // also differs from the snapshot.
            tree.insert(entry.isDir() ? name + QLatin1Char('/') : name, entry.isDir() ? QByteArray() : bytes(entry.filePath()));
        }
        return tree;
    }

    // Passed to every restore call; SetUp sets both hooks to count their calls.
    RestoreHooks m_hooks;
    int m_cleared = 0;
    int m_shutDowns = 0;
    // Holds the hand-made cabinet files; it lives as long as the fixture, so the paths stay valid
    // until packing.
    QTemporaryDir m_scratch;
};

TEST_F(RestoreTest, MenuBackupThenRestorePutsTheArchivedTablesBackAndKeepsTheReplacedOnes)
{
    // No extension is given; the command writes Sicherung.cab and its picture pair
    // Sicherung_pix.cab, as the checks below show.
    m_file = home() + QStringLiteral("/Sicherung");
    // The hint is answered before backup shows it; see acceptHint.
    acceptHint();
    ASSERT_TRUE(BackupCommands::backup(nullptr, ObjectDataStore::instance()));
    EXPECT_EQ(titles(), QStringList{"Sicherungskopie..."});
    EXPECT_EQ(ProgramSettings::instance().readSystemString(SettingId::LastBackup), QStringLiteral("12.12.2026"));
    EXPECT_EQ(ObjectDataStore::instance().info().getInfo(QStringLiteral("DB_BACKUP_LAST")), QStringLiteral("12.12.2026, 21:06:00"));
    const QString archive = home() + QStringLiteral("/Sicherung.cab");
    ASSERT_TRUE(QFileInfo::exists(home() + QStringLiteral("/Sicherung_pix.cab")));
    QTemporaryDir archived;
    // The cabinet is unpacked with the external cabextract into a temporary folder, as the
    // reference for the restored tables.
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), archived.path(), archive}), 0);

    // Five animals named "Nachher" and a removed picture make the current state differ from the
    // backup in both tables and pictures.
    addAnimals(5, QStringLiteral("Nachher"));
    QFile::remove(AppPaths::instance().pixDir() + QStringLiteral("wurf/jung.png"));
    const QMap<QString, QByteArray> replaced = currentTables();
    m_shown.clear();
    m_file = archive;
    // Answer index 1 to the offer of a backup before restoring; index 0 leads into the backup's
    // own file dialogs, as TheBackupBeforeARestore shows.
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    ASSERT_TRUE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));

    // Three boxes in order: the backup offer, the pictures of the _pix pair, then the restore
    // itself.
    EXPECT_EQ(titles(), (QStringList{"Sicherungskopie?", "Bilder...", "Wiederherstellen..."}));
    EXPECT_EQ(m_cleared, 1);
    EXPECT_EQ(m_shutDowns, 1);
    // The archive holds as many table files as the data folder had, and each must now match its
    // extracted copy byte for byte.
    const QStringList tables = QDir(archived.path()).entryList(QDir::Files);
    EXPECT_EQ(tables.size(), replaced.size());
    for (const QString &table : tables)
        EXPECT_EQ(run(QStringLiteral("cmp"), {data() + table, archived.filePath(table)}), 0) << table.toStdString();
    // The replaced tables are kept, not deleted, in a folder named after the fixed clock.
    const QString kept = AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106/");
    EXPECT_EQ(differing(tableBytes(kept), replaced), QStringList());
    // The removed picture is back from the _pix cabinet.
    EXPECT_TRUE(QFileInfo::exists(AppPaths::instance().pixDir() + QStringLiteral("wurf/jung.png")));
    const QStringList names = ObjectDataStore::instance().stockNames().getStammNamesInStock();
    EXPECT_EQ(names.filter(QStringLiteral("Nachher")), QStringList());
    // The twenty sample animals are back and the five later ones are gone.
    EXPECT_EQ(names.filter(QStringLiteral("Tier")).size(), 20);
    // No temporary data_restore_* folder is left in the home.
    EXPECT_EQ(QDir(home()).entryList({"data_restore_*"}, QDir::Dirs), QStringList());
}

TEST_F(RestoreTest, AnArchiveWithADamagedTableChangesNothing)
{
    // Built before the snapshot, so before holds the state that must remain.
    const QString archive = archiveWithDamagedTable();
    const QMap<QString, QByteArray> before = currentTables();
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    // The restore fails after the backup offer, which answer 1 declines.
    EXPECT_FALSE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));
    EXPECT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
    // The refusal names the unreadable table.
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("basis.dbf")));
    // Neither hook ran, so the refusal came before anything was swapped.
    EXPECT_EQ(m_cleared, 0);
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    // No kept-tables folder was created.
    EXPECT_FALSE(QFileInfo::exists(AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106")));
    // The store must still accept writes afterwards.
    addAnimals(1, QStringLiteral("Danach"));
}

TEST_F(RestoreTest, UnpackingThatFailsMidwayChangesNothing)
{
    const QString archive = home() + QStringLiteral("/gut.cab");
    // A whole, valid cabinet: the failure comes only from the simulated read error.
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    addAnimals(2, QStringLiteral("Später"));
    const QMap<QString, QByteArray> before = currentTables();
    // Makes CabArchive fail while unpacking with this text, which the shown message must carry.
    CabArchive::setSimulatedFailure(QStringLiteral("Lesefehler"));
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("Lesefehler")));
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    // Partly unpacked files leave no data_restore_* folder behind.
    EXPECT_EQ(QDir(home()).entryList({"data_restore_*"}, QDir::Dirs), QStringList());
}

TEST_F(RestoreTest, DecliningAPictureArchiveChangesNothing)
{
    const QString archive = home() + QStringLiteral("/b.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    QFile::remove(AppPaths::instance().pixDir() + QStringLiteral("haupt.jpg"));
    // Choosing the _pix cabinet leads straight to the pictures question, the only box shown.
    m_file = home() + QStringLiteral("/b_pix.cab");
    // 1 declines the picture archive: the command returns false, the picture is not restored and
    // shutDown is not called.
    m_answers.insert(QStringLiteral("Bilder..."), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));
    EXPECT_EQ(titles(), QStringList{"Bilder..."});
    EXPECT_FALSE(QFileInfo::exists(AppPaths::instance().pixDir() + QStringLiteral("haupt.jpg")));
    EXPECT_EQ(m_shutDowns, 0);

    // 0 accepts: the deleted haupt.jpg comes back and the restore ends with one shutdown.
    m_answers.insert(QStringLiteral("Bilder..."), 0);
    EXPECT_TRUE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));
    EXPECT_TRUE(QFileInfo::exists(AppPaths::instance().pixDir() + QStringLiteral("haupt.jpg")));
    EXPECT_EQ(m_shutDowns, 1);
}

TEST_F(RestoreTest, APictureIsNeverWrittenThroughALinkedFolder)
{
    const QString archive = home() + QStringLiteral("/c.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    const QString pix = AppPaths::instance().pixDir();
    QTemporaryDir elsewhere;
    // The real wurf folder is replaced by a symbolic link to a temporary folder outside the
    // picture folder.
    QDir(pix + QStringLiteral("wurf")).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), pix + QStringLiteral("wurf")));
    // The picture cabinet holds files for wurf, so writing them would follow the link; the restore
    // must fail instead.
    EXPECT_FALSE(RestoreCommands::restorePictures(nullptr, ObjectDataStore::instance(), home() + QStringLiteral("/c_pix.cab")));
    // Not a single file may have reached the link's target.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(RestoreTest, AFolderCopyOfOldWindowsIsRestoredInTheSameSafeSteps)
{
    // The trailing slash marks a folder; backup98 creates one dated copy inside it.
    m_file = home() + QStringLiteral("/kopien/");
    const QMap<QString, QByteArray> before = currentTables();
    ASSERT_TRUE(BackupCommands::backup98(nullptr));
    const QStringList copies = QDir(home() + QStringLiteral("/kopien")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(copies.size(), 1);
    // The copy's name starts with the day "12" and ends with the year, hour and minute of the
    // fixed clock; the middle part is not checked.
    EXPECT_TRUE(copies[0].startsWith(QStringLiteral("12")) && copies[0].endsWith(QStringLiteral("2026_2106")));
    const QString copy = home() + QStringLiteral("/kopien/") + copies[0];
    const QMap<QString, QByteArray> copied = tableBytes(copy);
    EXPECT_EQ(differing(copied, before), QStringList());
    EXPECT_EQ(ProgramSettings::instance().readSystemString(SettingId::LastBackup), QStringLiteral("12.12.2026"));

    m_file = data();
    m_shown.clear();
    // Restoring from the data folder itself is refused with a single error box.
    EXPECT_FALSE(RestoreCommands::restore98(nullptr, ObjectDataStore::instance(), m_hooks));
    EXPECT_EQ(titles(), QStringList{"Fehler..."});

    // Two animals are added after the copy, so the kept folder can be told apart from the copy.
    addAnimals(2, QStringLiteral("Nachher"));
    const QMap<QString, QByteArray> replaced = currentTables();
    m_file = copy;
    ASSERT_TRUE(RestoreCommands::restore98(nullptr, ObjectDataStore::instance(), m_hooks));
    EXPECT_EQ(m_shutDowns, 1);
    // The data folder now matches the copy, and the replaced tables sit in the kept folder.
    EXPECT_EQ(differing(tableBytes(data()), copied), QStringList());
    const QString kept = AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106");
    EXPECT_EQ(differing(tableBytes(kept), replaced), QStringList());
}

TEST_F(RestoreTest, AnOldWindowsRestoreWithoutRoomToKeepTheCurrentTablesSaysSoAndChangesNothing)
{
    m_file = home() + QStringLiteral("/kopien/");
    ASSERT_TRUE(BackupCommands::backup98(nullptr));
    const QStringList copies = QDir(home() + QStringLiteral("/kopien")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(copies.size(), 1);
    addAnimals(1, QStringLiteral("Nachher"));
    const QMap<QString, QByteArray> before = currentTables();
    // A file where the backup folder belongs: the current tables have nowhere to go.
    const QString backup = BackupFiles::withoutTrailingSeparator(AppPaths::instance().backupDir());
    // The backup folder and everything in it is removed first, so the empty file can take its
    // path.
    ASSERT_TRUE(QDir(backup).removeRecursively());
    {
        QFile blocker(backup);
        // Only created; the file stays empty.
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    m_file = home() + QStringLiteral("/kopien/") + copies[0];
    m_shown.clear();
    EXPECT_FALSE(RestoreCommands::restore98(nullptr, ObjectDataStore::instance(), m_hooks));
    // The only box tells that keeping the current database failed; the restore stops there.
    ASSERT_EQ(titles(), QStringList{"Sicherungskopie"});
    EXPECT_EQ(m_shown[0].text, QStringLiteral("Vor der Wiederherstellung der Sicherungskopie wurde versucht\neine "
                                              "Sicherung der aktuellen Datenbank zu erstellen.\nDieser Vorgang ist "
                                              "fehlgeschlagen.\n\nDer Vorgang wird abgebrochen!"));
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
}


namespace {

// A cabinet made from the current table files: which it holds, and what it
// holds besides or instead; and what its refusal names.
struct BadCabinet
{
    // Suffix of the generated test name; see INSTANTIATE_TEST_SUITE_P.
    const char *name;
    // Receives the entries of a whole backup and a scratch folder for the files it writes, and
    // returns the cabinet's entries.
    std::function<QList<CabEntry>(const QList<CabEntry> &current, const QString &scratch)> entries;
    // Every string must appear in the refusal's text.
    QStringList told;
};

QString baseOf(const QString &file)
{
    // Case is folded, so "Basis.DBF" and "basis.cdx" both give "basis": every file of one table
    // shares a base.
    return QFileInfo(file).completeBaseName().toLower();
}

QList<CabEntry> withoutTables(QList<CabEntry> entries, const std::function<bool(const QString &base)> &dropped)
{
    // Drops all files of each table the predicate picks, the .dbf along with its index and memo.
    entries.removeIf([&](const CabEntry &entry) { return dropped(baseOf(entry.name)); });
    return entries;
}

// A current file, changed or not, under a name of its own in scratch.
CabEntry copyOf(const QList<CabEntry> &current, const QString &from, const QString &name, const QString &scratch,
                const std::function<void(QByteArray &)> &change = {})
{
    const auto found = std::find_if(current.cbegin(), current.cend(), [&](const CabEntry &e) { return e.name == from; });
    // A name absent from current gives empty bytes rather than a failure.
    QByteArray bytes = found == current.cend() ? QByteArray() : BackupTest::bytes(found->path);
    if (change)
        change(bytes);
    const QString path = scratch + QLatin1Char('/') + name;
    QFile file(path);
    // A file that cannot be opened is left unwritten; the entry is returned either way.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return {name, path};
}

const BadCabinet badCabinets[] = {
    {"HalfTheTablesWithoutTheStock",
     [](const QList<CabEntry> &current, const QString &) {
         // Distinct bases in sorted order; with eight bases, for example, bases.mid(4) keeps the
         // last four.
         QStringList bases;
         for (const CabEntry &entry : current)
             bases.append(baseOf(entry.name));
         bases.removeDuplicates();
         bases.sort();
         const QStringList kept = bases.mid(bases.size() / 2);
         // basis is dropped even if it sits in the kept half, so this variant always lacks the
         // table the refusal must name.
         return withoutTables(current, [&](const QString &base) { return !kept.contains(base) || base == "basis"; });
     },
     {"basis.dbf"}},
    {"AnUnknownTableOnly",
     [](const QList<CabEntry> &current, const QString &scratch) {
         // The bytes of inforp.dbf under the foreign name fremd.dbf; with no basis table present,
         // the refusal must name both.
         return QList<CabEntry>{copyOf(current, "inforp.dbf", "fremd.dbf", scratch)};
     },
     {"fremd.dbf", "basis.dbf"}},
    {"AnIndexAlone",
     [](const QList<CabEntry> &current, const QString &) {
         QList<CabEntry> entries = current;
         // Only the index of basis remains, without the table it belongs to.
         entries.removeIf([](const CabEntry &entry) { return entry.name != "basis.cdx"; });
         return entries;
     },
     {"basis.cdx", "basis.dbf"}},
    {"AHeaderClaimingMoreRows",
     [](const QList<CabEntry> &current, const QString &scratch) {
         QList<CabEntry> entries = current;
         entries.removeIf([](const CabEntry &entry) { return entry.name == "basis.dbf"; });
         // Replaces the real basis.dbf with a copy in which only the header's record count is
         // changed.
         entries.append(copyOf(current, "basis.dbf", "basis.dbf", scratch, [](QByteArray &bytes) {
             // 100000 is 0x000186A0, written as the bytes A0 86 01 00; the header then claims more
             // rows than the file holds, and the refusal must call it damaged.
             const quint32 claimed = 100000; // the record count, little-endian at offset 4
             for (int i = 0; i < 4; ++i)
                 bytes[4 + i] = char((claimed >> (8 * i)) & 0xFF);
         }));
         return entries;
     },
     {"basis.dbf", "beschädigt"}},
    {"ATableWithoutItsMemo",
     [](const QList<CabEntry> &current, const QString &) {
         QList<CabEntry> entries = current;
         // Drops stato's memo file while its table stays.
         entries.removeIf([](const CabEntry &entry) { return entry.name == "stato.fpt"; });
         return entries;
     },
     {"stato.fpt"}},
    {"AForeignFileBesideAWholeBackup",
     [](const QList<CabEntry> &current, const QString &scratch) {
         // A complete backup plus one foreign file is still refused; only fremd.dbf must be named.
         return QList<CabEntry>(current) << copyOf(current, "inforp.dbf", "fremd.dbf", scratch);
     },
     {"fremd.dbf"}},
};

// Runs the one TEST_P below once with each row of badCabinets.
class RestoreRefusal : public RestoreTest, public ::testing::WithParamInterface<BadCabinet>
{
};

} // namespace

// Nothing moves: the box names what is missing or foreign, the tables stay byte for byte.
TEST_P(RestoreRefusal, ACabinetThatIsNoWholeBackupIsRefusedAndChangesNothing)
{
    const BadCabinet &bad = GetParam();
    const QMap<QString, QByteArray> before = currentTables();
    const QString archive = home() + QStringLiteral("/teil.cab");
    // The cabinet is built from the current files, so apart from the row's change it matches what
    // a backup would hold.
    ASSERT_TRUE(CabArchive::pack(archive, bad.entries(BackupFiles::tableEntries(data()), m_scratch.path())));
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
    for (const QString &named : bad.told)
        EXPECT_TRUE(m_shown.last().text.contains(named)) << qPrintable(m_shown.last().text);
    EXPECT_EQ(m_cleared, 0);
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    // No hidden staging folder .restore-* is left in the data folder.
    EXPECT_EQ(QDir(data()).entryList({".restore-*"}, QDir::Dirs | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFileInfo::exists(AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106")));
    // The store stays writable after the refusal.
    addAnimals(1, QStringLiteral("Danach"));
}

// Names each instance after the row's name field.
INSTANTIATE_TEST_SUITE_P(Cabinets, RestoreRefusal, ::testing::ValuesIn(badCabinets),
                         [](const auto &info) { return std::string(info.param.name); });

// A backup of an older version lacks a table: the table is not left as it is
// today beside the backup's, it is restored empty, and the box says which.
TEST_F(RestoreTest, ATableTheBackupLacksIsRestoredEmptyAndNamed)
{
    const QString archive = home() + QStringLiteral("/alt.cab");
    QList<CabEntry> entries = BackupFiles::tableEntries(data());
    // Drops all of export's files, as a cabinet from a version without that table would.
    entries.removeIf([](const CabEntry &entry) { return baseOf(entry.name) == "export"; });
    ASSERT_TRUE(CabArchive::pack(archive, entries));
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    // Meier is added after packing, so the archive holds no buyers.
    ASSERT_FALSE(ObjectDataStore::instance().addresses().addAbnehmer(buyer, true).isEmpty());
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    ASSERT_TRUE(RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks));
    // Two restore boxes appear; the last says that export.dbf was restored empty ("leer").
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen...", "Wiederherstellen..."}));
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("export.dbf"))) << qPrintable(m_shown.last().text);
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("leer"))) << qPrintable(m_shown.last().text);
    // Meier was added after the archive was made, so the restored tables list no buyers.
    EXPECT_EQ(ObjectDataStore::instance().addresses().getAbnehmerNames(), QStringList());
    EXPECT_EQ(ObjectDataStore::instance().stockNames().getStammNamesInStock().size(), 20);
}

// The disk goes away at a move of the swap and stays away: the failure is
// told, the store stays closed on the half-moved folder and refuses every
// write; the next start takes the restore back and says so.
TEST_F(RestoreTest, ADiskThatGoesAwayDuringTheSwapIsToldAndTheNextStartPutsTheTablesBack)
{
    const QString archive = home() + QStringLiteral("/gut.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    // Without the picture pair there is no pictures question.
    QFile::remove(home() + QStringLiteral("/gut_pix.cab"));
    addAnimals(3, QStringLiteral("Später"));
    const QMap<QString, QByteArray> before = currentTables();
    const int files = int(before.size()); // each moves out, and its counterpart in
    ObjectDataStore &store = ObjectDataStore::instance();
    // The failure points, counted in DiskFile steps: the first and second move out, the last move
    // out (files), the first move in (files + 1), the last move in (2 × files), and the folder
    // sync after all moves.
    for (const auto &[kind, at] : {std::pair{"move", 1}, {"move", 2}, {"move", files}, {"move", files + 1},
                                   {"move", 2 * files}, {"folder sync", 1}}) {
        SCOPED_TRACE(std::string(kind) + " " + std::to_string(at));
        m_shown.clear();
        int seen = 0;
        // kind and at are copied in by init-capture; seen counts the matching steps, and from the
        // at-th one every write fails.
        xbase::DiskFile::setStepHook([&, kind = kind, at = at](const char *step) {
            if (std::strcmp(step, kind) == 0 && ++seen == at)
                xbase::DiskFile::failEveryWriteFrom(1);
        });
        m_file = archive;
        m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
        const bool restored = RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks);
        // Cleared at once so the reopening below counts no steps.
        xbase::DiskFile::setStepHook({});
        EXPECT_FALSE(restored);
        ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
        // Only a failure at the very first move leaves nothing moved; every other point leaves the
        // folder half swapped, which the message tells with "starten Sie es neu".
        const bool stranded = at > 1 || std::strcmp(kind, "move") != 0;
        EXPECT_EQ(m_shown.last().text.contains(QStringLiteral("starten Sie es neu")), stranded)
            << qPrintable(m_shown.last().text);
        EXPECT_EQ(m_shutDowns, 0);
        if (stranded) {
            // A half-swapped folder is not reopened, so Basis stays closed.
            EXPECT_FALSE(store.isOpen(ObjectDataStore::TableId::Basis)) << "not reopened half-swapped";
            Reported reported;
            STAMMTIER_ animal;
            animal.name = QStringLiteral("Abgelehnt");
            // A write on the closed store returns an empty key and reports the same restart
            // request once.
            EXPECT_TRUE(store.stock().addStammtier(animal, COLOR_(), false).isEmpty());
            ASSERT_EQ(reported.messages.size(), 1);
            EXPECT_TRUE(reported.messages[0].contains(QStringLiteral("starten Sie es neu")));
        }
        // Writes are let through again before the simulated next start.
        xbase::DiskFile::failEveryWriteFrom(0);

        // The next start.
        ASSERT_TRUE(store.closeDatabase());
        Reported reported;
        store.openDatabase();
        // Only after the folder sync were all moves done; the start then completes the swap
        // ("abgeschlossen") instead of taking it back ("zurückgenommen").
        const bool forward = std::strcmp(kind, "folder sync") == 0;
        // Nothing was moved at move 1, so that start reports nothing.
        ASSERT_EQ(reported.messages.size(), stranded ? 1 : 0) << qPrintable(reported.messages.join('\n'));
        if (stranded) {
            EXPECT_TRUE(reported.messages[0].contains(forward ? QStringLiteral("abgeschlossen")
                                                              : QStringLiteral("zurückgenommen")))
                << qPrintable(reported.messages[0]);
        }
        const QMap<QString, QByteArray> now = currentTables();
        EXPECT_EQ(now == before, !forward) << qPrintable(differing(now, before).join(' '));
        // Completed forward, the store holds the archive's 20 animals; taken back, it holds those
        // 20 plus the 3 added later.
        EXPECT_EQ(store.stockNames().getStammNamesInStock().size(), forward ? 20 : 23);
    }
}

// The backup folder lies on another disk: the rename of the first table into
// it fails, and that is told; nothing is copied in its place.
TEST_F(RestoreTest, ARenameThatFailsIsToldAndChangesNothing)
{
    struct stat dataDisk {}, shm {};
    // Different st_dev values mean different file systems; /dev/shm serves as the second disk.
    if (::stat(QFile::encodeName(data()).constData(), &dataDisk) != 0 || ::stat("/dev/shm", &shm) != 0
        || dataDisk.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second disk";
    const QString archive = home() + QStringLiteral("/gut.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    addAnimals(2, QStringLiteral("Später"));
    const QMap<QString, QByteArray> before = currentTables();
    // The process id keeps the folder distinct between concurrent test runs.
    const QString elsewhere = QStringLiteral("/dev/shm/restore-") + QString::number(::getpid());
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir(AppPaths::instance().backupDir()).removeRecursively());
    // The backup folder becomes a link onto the other disk, so renaming a table from the data
    // folder into it crosses file systems.
    ASSERT_TRUE(QFile::link(elsewhere, BackupFiles::withoutTrailingSeparator(AppPaths::instance().backupDir())));
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    // Also declines the pictures question, should it come.
    m_answers.insert(QStringLiteral("Bilder..."), 1);
    const bool restored = RestoreCommands::restore(nullptr, ObjectDataStore::instance(), m_hooks);
    // Read before cleanup, so the checks below work on the list after elsewhere is gone.
    const QStringList copied = QDir(elsewhere + QStringLiteral("/restore_20261212_2106")).entryList(QDir::Files);
    // Removed before any assertion, so a failing check still cleans up /dev/shm.
    QDir(elsewhere).removeRecursively();
    EXPECT_FALSE(restored);
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
    // The message names the folder the rename was aimed at.
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("restore_20261212_2106/"))) << qPrintable(m_shown.last().text);
    // A failed rename is not replaced by copying: the target stays empty.
    EXPECT_EQ(copied, QStringList());
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    addAnimals(1, QStringLiteral("Danach"));
}

// The picture archive fails after the table archive was written: the earlier
// pair of that name stays as it was, neither half replaced.
TEST_F(RestoreTest, APictureArchiveThatFailsLeavesTheEarlierPair)
{
    const QString archive = home() + QStringLiteral("/Paar.cab");
    const QString pictures = home() + QStringLiteral("/Paar_pix.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    // Both halves of the earlier pair are kept for comparison.
    const QByteArray tables = bytes(archive), pix = bytes(pictures);
    addAnimals(2, QStringLiteral("Später"));
    // New tables and a new picture, so a successful run would change both cabinets.
    addPicture(QStringLiteral("neu.jpg"), QByteArray(800, 'n'));
    ASSERT_TRUE(QDir().mkpath(pictures + QStringLiteral(".part"))); // where the picture archive is written first
    // The folder occupies that path, so the picture half fails after the tables were packed.
    EXPECT_FALSE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    // One failure box, saying that the earlier backup with its pictures still stands.
    EXPECT_EQ(titles(), QStringList{"Sicherungskopie..."});
    EXPECT_TRUE(m_shown[0].text.contains(QStringLiteral("steht weiter die frühere Sicherungskopie mit ihren Bildern")))
        << qPrintable(m_shown[0].text);
    EXPECT_EQ(bytes(archive), tables);
    EXPECT_EQ(bytes(pictures), pix);
    // The tables' temporary .part file is gone as well.
    EXPECT_FALSE(QFileInfo::exists(archive + QStringLiteral(".part")));

    // Without the blocker, the same call now replaces both cabinets.
    ASSERT_TRUE(QDir(pictures + QStringLiteral(".part")).removeRecursively());
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    EXPECT_NE(bytes(archive), tables);
    EXPECT_NE(bytes(pictures), pix);
    // Without pictures the earlier picture archive of the name goes: it belongs to other tables.
    ProgramSettings::instance().writeSystemString(SettingId::Picsave, QStringLiteral("0"));
    // With pictures off ("0"), the picture archive of the name is removed.
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, ObjectDataStore::instance(), archive));
    EXPECT_FALSE(QFileInfo::exists(pictures));
}

// The backup offered before a restore proposes a name beside the chosen
// cabinet and refuses the chosen cabinet's name and its pair's: the restore
// then gives what the cabinet held when it was chosen.
TEST_F(RestoreTest, TheBackupBeforeARestoreNeverWritesOverTheChosenCabinet)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = AppPaths::instance().backupDir();
    // The chosen cabinet lies in the backup folder under a date name, which the proposal below
    // extends with "_2".
    const QString chosen = folder + QStringLiteral("quibu_ab_2026_12_12.cab");
    const QString chosenPictures = folder + QStringLiteral("quibu_ab_2026_12_12_pix.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, store, chosen));
    const QByteArray cabinet = bytes(chosen), pictures = bytes(chosenPictures);
    QTemporaryDir archived;
    // Unpacked now, as the reference for what the restore must give.
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), archived.path(), chosen}), 0);
    // Four later animals must be gone after the restore.
    addAnimals(4, QStringLiteral("Nachher"));

    const QString beside = folder + QStringLiteral("quibu_ab_2026_12_12_2.cab");
    // The cabinet to restore, then what is typed into the backup's file dialog in turn.
    QStringList answers{chosen, folder + QStringLiteral("quibu_ab_2026_12_12"), chosenPictures, beside};
    QList<FileRequest> asked;
    // Every file dialog is recorded and answered from the list in turn; once the list is empty, an
    // empty path is returned.
    FileDialogs::setHook([&](const FileRequest &request) {
        asked.append(request);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    // 0 takes the offered backup first; acceptHint answers its hint dialog.
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 0);
    acceptHint();
    ASSERT_TRUE(RestoreCommands::restore(nullptr, store, m_hooks));

    // One dialog picks the cabinet, then three ask for the backup's name: the base name without
    // extension, the picture pair's name and finally beside.
    ASSERT_EQ(asked.size(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(asked[i].directory, beside) << i;
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Sicherungskopie...", "Sicherungskopie...",
                                     "Sicherungskopie...", "Bilder...", "Wiederherstellen..."}));
    // Boxes 1 and 2 refuse a name that would write over the chosen cabinet or its pair, naming the
    // chosen cabinet and asking for another name.
    for (int refused : {1, 2}) {
        EXPECT_TRUE(m_shown[refused].text.contains(chosen)) << qPrintable(m_shown[refused].text);
        EXPECT_TRUE(m_shown[refused].text.contains(QStringLiteral("anderen Namen")));
    }
    EXPECT_EQ(m_shown[3].text, QStringLiteral("Die Sicherungskopie wurde erfolgreich erstellt!"));
    // Neither file of the chosen pair was touched by the backup.
    EXPECT_EQ(bytes(chosen), cabinet);
    EXPECT_EQ(bytes(chosenPictures), pictures);
    // The backup went to the name beside.
    EXPECT_TRUE(QFileInfo::exists(beside));
    for (const QString &table : QDir(archived.path()).entryList(QDir::Files))
        EXPECT_EQ(bytes(data() + table), bytes(archived.filePath(table))) << table.toStdString();
    const QStringList names = store.stockNames().getStammNamesInStock();
    EXPECT_EQ(names.filter(QStringLiteral("Nachher")), QStringList());
    EXPECT_EQ(names.size(), 20);
}

// A cabinet lacking tables of the store is asked about before anything
// moves: "Abbrechen" leaves the data folder byte for byte; "Trotzdem" gives
// the cabinet's tables and the lacking ones empty, named in both boxes.
TEST_F(RestoreTest, ACabinetLackingTablesIsAskedAboutBeforeAnythingMoves)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Three tables whose files are left out of the cabinet.
    const QStringList lacking{QStringLiteral("export"), QStringLiteral("litter"), QStringLiteral("stato")};
    const QString archive = home() + QStringLiteral("/teil.cab");
    QList<CabEntry> entries = BackupFiles::tableEntries(data());
    entries.removeIf([&](const CabEntry &entry) { return lacking.contains(baseOf(entry.name)); });
    ASSERT_TRUE(CabArchive::pack(archive, entries));
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    ASSERT_FALSE(store.addresses().addAbnehmer(buyer, true).isEmpty());
    addAnimals(2, QStringLiteral("Nachher"));
    ASSERT_TRUE(store.flushDatabase());
    // A snapshot of the whole tree, hidden entries and folders included, taken after a flush.
    const QMap<QString, QByteArray> before = dataTree();

    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    // Index 1 is "&Abbrechen", which is also the default button.
    m_answers.insert(QStringLiteral("Wiederherstellen..."), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, store, m_hooks));
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
    const MessageRequest asked = m_shown.last();
    // Both buttons in this order, with "&Abbrechen" as the default.
    EXPECT_EQ(asked.buttons, (QStringList{"&Trotzdem wiederherstellen", "&Abbrechen"}));
    EXPECT_EQ(asked.defaultButton, 1);
    for (const QString &table : lacking)
        EXPECT_TRUE(asked.text.contains(table + QStringLiteral(".dbf"))) << qPrintable(asked.text);
    EXPECT_EQ(m_cleared, 0);
    EXPECT_EQ(m_shutDowns, 0);
    ASSERT_TRUE(store.flushDatabase());
    // Flushed again so any change on disk would show; the tree must be the same.
    EXPECT_EQ(differing(dataTree(), before), QStringList());
    // The 20 sample animals plus the 2 added.
    EXPECT_EQ(store.stockNames().getStammNamesInStock().size(), 22);

    m_shown.clear();
    // 0 is "&Trotzdem wiederherstellen".
    m_answers.insert(QStringLiteral("Wiederherstellen..."), 0);
    ASSERT_TRUE(RestoreCommands::restore(nullptr, store, m_hooks));
    // The restore then ends with a second box naming the lacking tables, restored empty.
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen...", "Wiederherstellen..."}));
    for (const QString &table : lacking)
        EXPECT_TRUE(m_shown.last().text.contains(table + QStringLiteral(".dbf"))) << qPrintable(m_shown.last().text);
    // Meier was added after the cabinet was made, so no buyer remains.
    EXPECT_EQ(store.addresses().getAbnehmerNames(), QStringList());
    EXPECT_EQ(store.stockNames().getStammNamesInStock().size(), 20);
    // Each table file the cabinet held is in the data folder byte for byte.
    for (const CabEntry &entry : std::as_const(entries))
        EXPECT_EQ(bytes(data() + entry.name), bytes(entry.path)) << entry.name.toStdString();
}

// A move of the swap fails, every move is taken back, the record is removed
// and the staging folder dropped; a power cut then brings the record back
// without its staging folder. The next start settles it back and opens.
TEST_F(RestoreTest, ATakenBackSwapWhoseRecordComesBackIsSettledBackAtTheNextStart)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString archive = home() + QStringLiteral("/gut.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, store, archive));
    QFile::remove(home() + QStringLiteral("/gut_pix.cab"));
    addAnimals(3, QStringLiteral("Später"));
    const QMap<QString, QByteArray> before = currentTables();
    // The name of the swap's record file, looked up in the data folder.
    const QString record = data() + xbase::FolderSwap::recordName();
    QByteArray recorded;
    int moves = 0;
    xbase::DiskFile::setStepHook([&](const char *step) {
        if (std::strcmp(step, "move") == 0 && ++moves == int(before.size()) + 1) { // the first file coming in
            // The record is copied while the swap runs, then an injected write failure is armed,
            // so the swap must take back its moves.
            recorded = bytes(record);
            xbase::DiskFile::failWriteAfter(1);
        }
    });
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    const bool restored = RestoreCommands::restore(nullptr, store, m_hooks);
    xbase::DiskFile::setStepHook({});
    EXPECT_FALSE(restored);
    ASSERT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
    // The swap was taken back in full, and the message says the data stayed unchanged.
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("unverändert"))) << qPrintable(m_shown.last().text);
    // The hook did run, and the record existed at that point.
    ASSERT_FALSE(recorded.isEmpty());
    // No staging folder remains.
    EXPECT_EQ(QDir(data()).entryList({".restore-*"}, QDir::Dirs | QDir::Hidden), QStringList());

    // Closing first so the record can be put back as if after a power cut.
    ASSERT_TRUE(store.closeDatabase());
    {
        QFile file(record); // the removal a power cut lost
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recorded);
    }
    Reported reported;
    // Opening stands for the next start: it finds the record, settles the swap back, says so once
    // and removes the record.
    store.openDatabase();
    ASSERT_EQ(reported.messages.size(), 1);
    EXPECT_TRUE(reported.messages[0].contains(QStringLiteral("zurückgenommen"))) << qPrintable(reported.messages[0]);
    EXPECT_TRUE(store.isOpen(ObjectDataStore::TableId::Basis));
    EXPECT_FALSE(QFileInfo::exists(record));
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    // The 20 sample animals plus the 3 added.
    EXPECT_EQ(store.stockNames().getStammNamesInStock().size(), 23);
    // Writes still succeed after settling.
    addAnimals(1, QStringLiteral("Danach"));
}

// The new table archive is in place when its picture archive cannot follow:
// the failure says that the new tables stand without pictures, and that the
// earlier pictures went, as they belong to other tables.
TEST_F(RestoreTest, ABackupWhosePicturesCannotFollowItsTablesSaysWhatStands)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString archive = home() + QStringLiteral("/Paar.cab");
    const QString pictures = home() + QStringLiteral("/Paar_pix.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, store, archive));
    const QByteArray earlierTables = bytes(archive);
    addAnimals(2, QStringLiteral("Später"));
    ASSERT_TRUE(store.flushDatabase());
    // Packs the tables as a normal run would; only the pictures packer differs.
    const auto packTables = [](const QString &name, const QList<CabEntry> &entries) {
        return CabArchive::packAside(name, entries);
    };
    const auto vanishingPictures = [](const QString &name, const QList<CabEntry> &entries) -> Result<QString> {
        const auto packed = CabArchive::packAside(name, entries);
        if (packed)
            QFile::remove(packed.value()); // gone before it takes its name
        return packed;
    };
    // packBackup gets the picture folder's entries and both packers; the tables are packed and put
    // in place before the pictures.
    const auto packed = BackupFiles::packBackup(store, archive, BackupFiles::pictureEntries(AppPaths::instance().pixDir()),
                                                packTables, vanishingPictures);
    ASSERT_FALSE(packed);
    // The error says that the new tables stand without pictures and that the earlier pictures
    // went.
    EXPECT_TRUE(packed.error().text.contains(QStringLiteral("aber ohne Bilder"))) << qPrintable(packed.error().text);
    EXPECT_TRUE(packed.error().text.contains(QStringLiteral("früheren Bilder"))) << qPrintable(packed.error().text);
    // The table archive was replaced by the new one.
    EXPECT_NE(bytes(archive), earlierTables);
    // The earlier picture archive was removed, as it belongs to the earlier tables.
    EXPECT_FALSE(QFileInfo::exists(pictures));
    // No temporary *.part file or hidden .*.alt file is left in the home.
    EXPECT_EQ(QDir(home()).entryList({"*.part", ".*.alt"}, QDir::Files | QDir::Hidden), QStringList());
}
