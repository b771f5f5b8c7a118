/*
 * Tests the program start in-process through the StartTest fixture. Each case prepares settings,
 * data files or answers to message boxes. It then calls start with StartUpSteps whose hooks (crash
 * choice, database check, backups, safety copy) may be replaced by recording lambdas. Afterwards
 * it checks the returned window, the titles and texts of the boxes shown, the Pfclose flag and the
 * files on disk. Table-driven tests reset the flag, the shown boxes and the answers before each
 * start, and release the window and StartUp after it. Folder locking is tested through start, with
 * a forked process holding the lock, and directly on FolderLock and lockInstance.
 */
#include "StartTestSupport.h"

#include "AppPaths.h"
#include "Clock.h"
#include "ChildRun.h"
#include "ControlUnit.h"
#include "DiskFile.h"
#include "FolderLock.h"
#include "IntroLabel.h"
#include "KilledSave.h"
#include "ObjectDataStore.h"
#include "SMessageBox.h"
#include "SettingsFile.h"
#include "SingletonRegistry.h"
#include "StoreColourTerms.h"
#include "StoreInfo.h"
#include "TestEnvironment.h"
#include "WaitCursor.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a test body with the working folder set to dir.
class WorkingFolder
{
public:
    // Restores the previous working folder in the destructor, so a test that leaves early through
    // a failed ASSERT still puts it back.
    explicit WorkingFolder(const QString &dir) : m_old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~WorkingFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

// Scans all top-level widgets for a MausMain. This proves a refused start left no window behind,
// not merely that start returned null.
bool mainWindowExists()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<MausMain *>(w))
            return true;
    }
    return false;
}

} // namespace

TEST_F(StartTest, FirstStartShowsTheCrashDialogGoOnStartsAndACleanEndWritesTheFlag)
{
    settings().writeSystemInt(SettingId::Splash, 0);
    // Polls every 10 ms while the start waits in the dialog's modal loop. seen() then proves that
    // a first start asked the crash question.
    ClickWhenShown<SMessageBox> goOn("&Einfach weiter");
    const std::unique_ptr<MausMain> window = start();
    EXPECT_TRUE(goOn.seen());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    // The flag reads 0 for the whole run, and only a clean exitus sets it to 1. So a run killed in
    // between leaves 0 for the next start to notice.
    EXPECT_EQ(pfclose(), 0) << "0 while the program runs";
    EXPECT_EQ(window->windowTitle(), "Squeakbook II");
    EXPECT_FALSE(window->viewsEnabled());
    EXPECT_TRUE(window->isMaximized()) << "the offscreen screen is 800 x 600";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    EXPECT_EQ(ObjectDataStore::instance().colourTerms().countTranslations(), 250) << "the built-in breed and colour terms";

    EXPECT_TRUE(window->exitus());
    EXPECT_EQ(pfclose(), 1);
    EXPECT_TRUE(window->exitus()) << "a second call changes nothing";
}

TEST_F(StartTest, CrashChoicesEndTheStart)
{
    // choice is the crash answer and stepResult is what the replaced hook returns. An empty title
    // means no box is expected, and flag is the Pfclose value after the stopped start.
    struct Case
    {
        const char *name;
        int choice;
        bool stepResult;
        QString title;
        int flag;
    };
    const QList<Case> cases = {
        {"check and re-index", SMessageBox::CheckDatabase, true, "Datenbank überprüft", 1},
        {"check failed", SMessageBox::CheckDatabase, false, QString(), 0},
        {"emergency backup", SMessageBox::MakeBackup, true, QString(), 0},
        {"safety copy back", SMessageBox::RestorePrevious, true, "DB ersetzen", 1},
        {"no safety copy", SMessageBox::RestorePrevious, false, QString(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are reset per case. The 0 makes the start ask the crash question, and the
        // stored animal lets the check below prove that the start emptied it.
        settings().writeSystemInt(SettingId::Pfclose, 0);
        settings().writeSystemString(SettingId::Nager, "4711");
        shown.clear();
        QStringList calls;
        StartUpSteps steps = answering(c.choice);
        // Every hook records its call, including the automatic backup. Exactly one recorded call
        // then shows that the chosen step ran and nothing after it.
        steps.checkDatabase = [&] { calls.append("check"); return c.stepResult; };
        steps.makeEmergencyBackup = [&](const QString &path) { calls.append("backup " + path); return c.stepResult; };
        steps.restoreFromSafety = [&](const QString &path) { calls.append("restore " + path); return c.stepResult; };
        steps.runAutoBackup = [&] { calls.append("auto"); return AutoBackupOutcome{}; };
        // Every crash choice in the table ends the start without a window, whether its step
        // succeeded or failed.
        EXPECT_FALSE(start(steps));
        EXPECT_FALSE(mainWindowExists());
        ASSERT_EQ(calls.size(), 1) << calls.join(", ").toStdString();
        const QString path = settings().installPath();
        // For choice 0 the expected call is the bare "check". Otherwise the install path is
        // appended, to "backup " for choice 1 and to "restore " for any other choice.
        const QString expected = c.choice == 0 ? "check" : (c.choice == 1 ? "backup " : "restore ") + path;
        EXPECT_EQ(calls[0], expected);
        EXPECT_EQ(titles(), c.title.isEmpty() ? QStringList() : QStringList{c.title});
        EXPECT_EQ(pfclose(), c.flag);
        EXPECT_TRUE(settings().readSystemString(SettingId::Nager).isEmpty());
        // Releases this case's StartUp before the next case starts a new one.
        m_startUp.reset();
    }
    EXPECT_EQ(shown.size(), 0);
}

TEST_F(StartTest, CrashDialogTextsOfTheChecks)
{
    StartUpSteps steps = answering(SMessageBox::CheckDatabase);
    steps.checkDatabase = [] { return true; };
    start(steps);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Ihre Datenbank wurde überprüft und reindiziert.\n\nBitte starten Sie Quiekbuch neu!");
}

TEST_F(StartTest, CheckChoiceRunsTheStoresCheckAndReindex)
{
    DataFolderBuilder herd;
    herd.addSampleHerd();
    ASSERT_TRUE(herd.close());
    // Deleting the index file of the basis table lets the check choice prove that it rebuilds the
    // index, not merely that it returns true.
    ASSERT_TRUE(QFile::remove(dataFolder() + "basis.cdx"));
    EXPECT_FALSE(start(answering(SMessageBox::CheckDatabase)));
    EXPECT_EQ(titles(), QStringList{"Datenbank überprüft"});
    EXPECT_TRUE(QFile::exists(dataFolder() + "basis.cdx"));
    // After the check the basis table must be closed again, so the next start opens freshly
    // written files.
    EXPECT_FALSE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis)) << "written back";
    EXPECT_EQ(pfclose(), 1);
}

TEST_F(StartTest, OptimisationQuestion)
{
    // answer is the reply to the optimisation box: 0 yes, 1 no, -1 closed. opti is the expected
    // setting afterwards, and titles the boxes in order.
    struct Case
    {
        const char *name;
        int answer;
        bool window;
        int opti;
        QStringList titles;
    };
    const QList<Case> cases = {
        {"yes: check and end", 0, false, 0, {"Optimieren?", "Erfolgreich..."}},
        {"no", 1, true, 0, {"Optimieren?"}},
        {"closed: asked again next time", -1, true, 1, {"Optimieren?"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cleanlyEnded();
        // Opti set to 1 makes the start ask the optimisation question; the cases show that only
        // closing the box leaves it at 1.
        settings().writeSystemInt(SettingId::Opti, 1);
        shown.clear();
        answers = {c.answer};
        int checks = 0;
        StartUpSteps steps = StartUpSteps::standard();
        // Counts each check and always reports success: checks starts at 0, so after the increment
        // it is at least 1 and the comparison is true.
        steps.checkDatabase = [&] { return ++checks > 0; };
        std::unique_ptr<MausMain> window = start(steps);
        EXPECT_EQ(bool(window), c.window);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(settings().readSystemInt(SettingId::Opti), c.opti);
        // The check runs only after "yes", which then ends the start after its success box.
        EXPECT_EQ(checks, c.answer == 0 ? 1 : 0);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown[0].buttons, QStringList({"&Ja", "&Nein"}));
        if (window) {
            EXPECT_TRUE(window->exitus());
        }
        // The flag is 1 in every case, including "yes", where the start ends without a window.
        EXPECT_EQ(pfclose(), 1);
        window.reset();
        m_startUp.reset();
    }
}

TEST_F(StartTest, AutomaticBackupRunsOnlyForAnExistingDatabase)
{
    // enabled and database set up the folder. outcome is what the replaced backup hook returns,
    // and answer replies to a failure box. called, window and last are the expectations, last
    // being the info text of the last backup.
    struct Case
    {
        const char *name;
        bool enabled, database;
        AutoBackupOutcome outcome;
        int answer;
        bool called, window;
        QString last;
    };
    const QList<Case> cases = {
        {"off", false, true, {}, 0, false, true, QString()},
        {"new installation", true, false, {}, 0, false, true, QString()},
        {"not due", true, true, {false, false}, 0, true, true, QString()},
        {"made", true, true, {false, true}, 0, true, true, "12.12.2026, 10:11:12"},
        {"failed, go on", true, true, {true, false}, 0, true, true, QString()},
        {"failed, stop", true, true, {true, false}, 1, true, false, QString()},
    };
    // A fixed clock makes the timestamp written by the "made" case predictable.
    Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(10, 11, 12)));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is wiped per case, and a database is written only where the case asks for
        // one, so "new installation" starts on an empty folder.
        QDir(dataFolder()).removeRecursively();
        if (c.database) {
            DataFolderBuilder herd;
            herd.addStammtier("Bella", "weiblich");
            ASSERT_TRUE(herd.close());
        }
        cleanlyEnded();
        settings().writeSystemInt(SettingId::Backup, c.enabled ? 1 : 0);
        shown.clear();
        answers = {c.answer};
        bool called = false;
        StartUpSteps steps = StartUpSteps::standard();
        steps.runAutoBackup = [&] { called = true; return c.outcome; };
        std::unique_ptr<MausMain> window = start(steps);
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(bool(window), c.window);
        // Only a failed backup shows a box, and its second button decides whether the start stops.
        EXPECT_EQ(titles(), c.outcome.failed ? QStringList{"Fehler..."} : QStringList());
        if (c.outcome.failed) {
            EXPECT_EQ(shown[0].buttons, QStringList({"&Ja", "&Nein, abbrechen"}));
        }
        if (window) {
            // The backup time is stored only when the hook reports a backup made; in the other
            // cases the info stays empty.
            EXPECT_EQ(ObjectDataStore::instance().info().getInfo("DB_BACKUP_LAST"), c.last);
        }
        // For "failed, stop" no window exists, and finishRun then checks that the flag stayed 0.
        finishRun(window);
    }
}

TEST_F(StartTest, SafetyCopyIsMadeRightAfterTheStoreOpened)
{
    cleanlyEnded();
    QStringList calls;
    StartUpSteps steps = StartUpSteps::standard();
    // The checks run at the moment the copy is asked for. They prove the store is already open and
    // its table file exists, so the copy holds the opened data. The base passed is the install
    // path with a trailing slash.
    steps.copyToSafety = [&](const QString &base) {
        calls.append(base);
        EXPECT_TRUE(QFile::exists(base + "fwf.dbf"));
        EXPECT_TRUE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis));
        return true;
    };
    const std::unique_ptr<MausMain> window = start(steps);
    ASSERT_TRUE(window);
    EXPECT_EQ(calls, QStringList{settings().installPath() + "/"});
}

// A start on index files another installation wrote (without our stamp)
// shows its window before it rewrites the stale ones it read, and rewrites
// them soon after.
TEST_F(StartTest, StaleIndexFilesAreRewrittenOnceTheWindowIsShown)
{
    // A first clean run creates the data folder and its index files.
    cleanlyEnded();
    std::unique_ptr<MausMain> window = start();
    ASSERT_TRUE(window);
    finishRun(window);
    const QString index = dataFolder() + QStringLiteral("basis.cdx");
    {
        QFile file(index);
        // Zeroing 32 bytes from offset 16 wipes the stamp that the rewritten file must carry again
        // at bytes 16 to 19.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(16));
        ASSERT_EQ(file.write(QByteArray(32, '\0')), 32);
    }
    // Returns an empty array when the file cannot be opened, so the comparisons below fail instead
    // of throwing.
    const auto indexBytes = [&] {
        QFile file(index);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray foreign = indexBytes();

    window = start();
    ASSERT_TRUE(window);
    // Right after start returns, the stale file is still unchanged even though the basis table is
    // open.
    EXPECT_EQ(indexBytes(), foreign) << "not before the window";
    EXPECT_TRUE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis));
    // Spins the event loop for up to 5000 ms until the file changes, which lets a deferred rewrite
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(indexBytes() != foreign, 5000);
    EXPECT_EQ(indexBytes().mid(16, 4), QByteArray("QKI5"));
    finishRun(window);
}

TEST_F(StartTest, FolderThatCannotBeCreatedIsReportedOnlyThePictureFolderEndsTheStart)
{
    struct Case
    {
        const char *folder;
        const char *words;
        bool window;
    };
    const QList<Case> cases = {
        {"pix", "Verzeichnis für die Bilder", false},
        {"vorlagen", "Vorlagen-Verzeichnis", true},
        {"temp", "Verzeichnis für die temporären Quiekbuch II-Dateien", true},
        {"html", "Verzeichnis für die Hilfedateien und Textablage", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        // An empty file with the subfolder's name keeps the start from creating that folder.
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
        {
            QFile blocker(dataFolder() + c.folder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        cleanlyEnded();
        shown.clear();
        std::unique_ptr<MausMain> window = start();
        // Only the picture folder ends the start; the other three only report the problem.
        EXPECT_EQ(bool(window), c.window);
        ASSERT_EQ(titles(), QStringList{"Achtung"});
        // The box names the folder with a trailing slash, which the expected text rebuilds.
        const QString path = dataFolder() + c.folder + "/";
        EXPECT_EQ(shown[0].text,
                  QString("<qt>Das %1 ist ungültig und konnte<br>auch nicht erstellt werden.<br>Überpfüfen Sie bitte "
                          "den Pfad<br>%2<br> und die entsprechenden Zugriffsrechte!<br>Versuchen Sie dieses "
                          "Verzeichnis bitte manuell anzulegen!<br></qt>")
                      .arg(c.words, path));
        finishRun(window);
    }
}

// A change a kill left whose journal cannot be put back (its table files
// not writable) ends the start with one box naming the file: no step reads
// or writes the tables over it, and the journal waits for the next start,
// which puts it back and runs.
TEST_F(StartTest, AJournalThatCannotBePutBackEndsTheStartWithTheFileAndIsPutBackByTheNext)
{
    DataFolderBuilder herd;
    herd.addSampleHerd();
    ASSERT_TRUE(herd.close());
    const TableFiles before = folderFiles(dataFolder());
    TableFiles killed;
    // killedSave fills killed with the table files as an interrupted save leaves them, journal
    // included. They are written into the folder before a start that was marked as cleanly ended.
    ASSERT_TRUE(killedSave(killed));
    putFolderFiles(dataFolder(), killed);
    cleanlyEnded();

    // Disk writes are made to fail only around this start, so the journal cannot be put back,
    // while the second start below writes normally.
    xbase::DiskFile::failEveryWriteFrom(1);
    std::unique_ptr<MausMain> window = start();
    xbase::DiskFile::failEveryWriteFrom(0);
    EXPECT_FALSE(window);
    EXPECT_FALSE(mainWindowExists());
    ASSERT_EQ(titles(), QStringList{"Datenbankfehler"});
    // The box names the file whose write failed, by its file name only.
    EXPECT_TRUE(shown[0].text.contains(QFileInfo(xbase::DiskFile::failedPath()).fileName()))
        << qPrintable(shown[0].text);
    // No table file differs from the state the kill left, so no step wrote over the tables.
    EXPECT_EQ(tableFileDifferences(killed, folderFiles(dataFolder())), QStringList());
    m_startUp.reset();

    shown.clear();
    window = start();
    ASSERT_TRUE(window);
    EXPECT_TRUE(shown.isEmpty()) << titles().join(", ").toStdString();
    finishRun(window);
    const TableFiles now = folderFiles(dataFolder());
    int changedByTheKill = 0;
    // Only table files the kill changed are counted. Each must now match the state before the
    // kill, and at least one must exist, so the check is not empty.
    for (auto it = killed.cbegin(); it != killed.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String(".dbf")) || before.value(it.key()) == it.value())
            continue;
        ++changedByTheKill;
        EXPECT_EQ(now.value(it.key()), before.value(it.key())) << "put back: " << qPrintable(it.key());
    }
    EXPECT_GT(changedByTheKill, 0);
}

// A data folder that cannot be made or written would leave the program
// unguarded by its lock: the start says so, naming the folder, and ends
// before anything is written.
TEST_F(StartTest, AFolderThatCannotBeWrittenEndsTheStartWithItsName)
{
    cleanlyEnded();
    const QString folder = settings().installPath();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // A plain file at the data folder's path makes the folder impossible to create or write.
    QFile blocker(folder); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(start());
    ASSERT_EQ(titles(), QStringList{"Datenordner"});
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(shown[0].text.contains(QDir::toNativeSeparators(folder))) << qPrintable(shown[0].text);
    EXPECT_TRUE(shown[0].text.contains("kann nicht beschrieben werden")) << qPrintable(shown[0].text);
    EXPECT_FALSE(mainWindowExists());
    // The blocking file is left in place as a file.
    EXPECT_TRUE(QFileInfo(folder).isFile());
}

// A settings file emptied by a crash, one that cannot be read, or one that
// holds no settings text (damaged, or another kind of file) has lost the data
// folder it named: the start says so, naming the file, before it makes or
// locks any folder, and goes on with the standard folder only when the user
// chooses that (which only an empty file offers); a file it cannot take is
// never written over. A settings file of another installation opens as it is.
TEST_F(StartTest, ASettingsFileThatLostTheDataFolderIsToldBeforeAnyFolderIsOpened)
{
    QByteArray random(4096, Qt::Uninitialized);
    QRandomGenerator generator(3);
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = i % 50 == 49 ? '\n' : i % 17 == 16 ? '=' : char(generator.bounded(256));
    const QString other = testenv::home() + "/andere/Quiekhaus";
    // CRLF lines, an escaped owner name, a quoted value with a comma and a trailing tab: all must
    // survive this file's open and clean end, as checked after the loop.
    const QByteArray otherInstallation = "; Quiekbuch II\r\n[General]\r\nInstallPath=" + other.toUtf8()
                                         + "\r\nPFCLOSE=1\r\nOWNER_NAME=Eva M\\xfcller\r\nFREMD=\"a, b\"\t\r\n";
    struct Case
    {
        const char *name;
        std::optional<QByteArray> bytes; // none: a folder where the file should be
        int answer;                      // to the settings' box: 0 goes on, 1 ends, -1 closes it
        bool goesOn;
    };
    // Only the empty-file cases offer going on with the standard folder. "unreadable" has no
    // bytes, so a folder stands where the file should be.
    const Case cases[] = {
        {"empty, ended", "", 1, false},
        {"empty, closed without a choice", "", -1, false},
        {"empty, going on with the standard folder", "", 0, true},
        {"unreadable", std::nullopt, 0, false},
        {"random bytes, ended", random, 1, false},
        {"a line that is no setting, ended", "[General]\nInstallPath=/home/eva/Zucht\nPFCLOSE 1\n", 1, false},
        {"Latin-1 bytes, closed without a choice", "InstallPath=/home/eva/Zucht\nOWNER_NAME=M\xfcller\n", -1, false},
        {"another installation's file", otherInstallation, 0, true},
    };
    const QString file = testenv::home() + "/.config/Quiekverein/Sqbk2.ini";
    const QString standard = testenv::home() + "/.local/share/Quiekhaus";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the other installation's file is opened without a box; every other case must show
        // the settings warning.
        const bool told = c.bytes != otherInstallation;
        SingletonRegistry::resetAll(); // a new process reads the file anew
        QDir(standard).removeRecursively();
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile::remove(file);
        if (!c.bytes) {
            ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
        } else {
            QFile put(file);
            ASSERT_TRUE(put.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(put.write(*c.bytes), c.bytes->size());
        }
        shown.clear();
        answers = {c.answer};
        // The crash question is answered "go on" through the steps, so the settings box is the
        // only box a case shows.
        std::unique_ptr<MausMain> window = start(answering(SMessageBox::GoOn));
        if (told) {
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_EQ(shown[0].title, "Einstellungen");
            EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
            EXPECT_TRUE(shown[0].text.contains(QDir::toNativeSeparators(file))) << qPrintable(shown[0].text);
        }
        EXPECT_EQ(shown.size(), told ? 1 : 0) << titles().join(", ").toStdString();
        EXPECT_EQ(bool(window), c.goesOn);
        // The standard folder may exist only when the user was told and chose to go on. No case
        // creates it silently.
        EXPECT_EQ(QFileInfo::exists(standard), c.goesOn && told) << "no folder is made or opened without a word";
        if (c.goesOn) {
            // After going on with a warning the data folder is the standard one. For the other
            // installation's file it is the folder that file names.
            EXPECT_EQ(dataFolder(), (told ? standard : other) + "/");
            EXPECT_TRUE(window->exitus());
            // After the clean end the file holds sound settings again.
            EXPECT_EQ(SettingsFile(file).found(), SettingsFile::Found::Settings);
        } else if (c.bytes) {
            QFile kept(file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), *c.bytes) << "nothing is written";
        }
        window.reset();
        m_startUp.reset();
        QDir(file).removeRecursively();
    }
    // This reads the file left by the last case, the other installation's, which ran and ended
    // cleanly.
    const SettingsFile ended(file);
    EXPECT_EQ(ended.value("OWNER_NAME").toString(), "Eva Müller");
    EXPECT_EQ(ended.value("FREMD").toString(), "a, b") << "a key the program does not know keeps its value";
    EXPECT_EQ(ended.value("PFCLOSE").toInt(), 1) << "the other installation's run ended cleanly";
}

// A damaged file is kept byte for byte beside it when the user chooses so,
// and the start goes on with the data folder the file still names on a sound
// line, or with the standard folder when it names none; the new settings
// file names that folder for the next start. A sound line saying the last run
// ended cleanly is kept too: only without one does the start ask about the
// last end, as at a first start.
TEST_F(StartTest, ADamagedSettingsFilePutAsideLetsTheStartGoOnWithTheFolderItNamed)
{
    const QString file = testenv::home() + "/.config/Quiekverein/Sqbk2.ini";
    const QString standard = testenv::home() + "/.local/share/Quiekhaus";
    // A folder name with a space and a non-ASCII letter, so the box and the new settings file must
    // keep the path intact.
    const QString named = testenv::home() + "/Zucht mit Ä";
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool namesFolder;
        bool asksAboutTheEnd;
    };
    // namesFolder says whether a sound InstallPath line survives. asksAboutTheEnd says the crash
    // question is expected because no sound line reports a clean end.
    const Case cases[] = {
        {"damaged below the folder's line",
         "[General]\r\nInstallPath=" + named.toUtf8() + "\r\nPFCLOSE=1\r\nOWNER_NAME=Eva\x01\r\n", true, false},
        {"its folder's line damaged", "PFCLOSE=1\nInstallPath=" + named.toUtf8() + "\x1b\n", false, false},
        {"its clean-end line damaged", "InstallPath=" + named.toUtf8() + "\nPFCLOSE=1\x01\n", true, true},
        {"its last run not ended cleanly", "InstallPath=" + named.toUtf8() + "\nPFCLOSE=0\n\x02\n", true, true},
        {"no settings text at all", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"), false, true},
    };
    QDir().mkpath(QFileInfo(file).absolutePath());
    int kept = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::resetAll();
        QDir(standard).removeRecursively();
        QDir(named).removeRecursively();
        QFile put(file);
        ASSERT_TRUE(put.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(put.write(c.bytes), c.bytes.size());
        put.close();
        // The aside name gets a number from the second case on. The first case gives ".damaged"
        // with kept going to 1; the second compares 1 and gives ".damaged2".
        const QString aside = file + (kept++ == 0 ? QString(".damaged") : QString(".damaged%1").arg(kept));
        shown.clear();
        // Answer 0 picks the first button, putting the file aside and going on.
        answers = {0};
        int askedAboutTheEnd = 0;
        std::unique_ptr<MausMain> window = start(countingCrashQuestions(askedAboutTheEnd));
        EXPECT_EQ(askedAboutTheEnd, c.asksAboutTheEnd ? 1 : 0);
        ASSERT_FALSE(shown.isEmpty());
        const MessageRequest &box = shown[0];
        EXPECT_EQ(box.title, "Einstellungen");
        EXPECT_EQ(box.buttons, QStringList({"Datei beiseite&legen und weiter", "Programm &beenden"}));
        // The default is index 1, the "end program" button, so pressing Enter does not move the
        // file.
        EXPECT_EQ(box.defaultButton, 1);
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(file) + "\n")) << qPrintable(box.text);
        EXPECT_TRUE(box.text.contains("(Zeile ")) << qPrintable(box.text);
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(aside))) << qPrintable(box.text);
        EXPECT_EQ(box.text.contains(QDir::toNativeSeparators(named)), c.namesFolder) << qPrintable(box.text);
        EXPECT_FALSE(box.text.contains("Sicherung")) << "the program keeps no copy of its settings";
        EXPECT_EQ(shown.size(), 1) << titles().join(", ").toStdString();
        ASSERT_TRUE(window);
        EXPECT_EQ(dataFolder(), (c.namesFolder ? named : standard) + "/");
        // Only the folder in use may exist, so the start made no other folder.
        EXPECT_FALSE(QFileInfo::exists(c.namesFolder ? standard : named)) << "no other folder is made";
        QFile damaged(aside);
        ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
        EXPECT_EQ(damaged.readAll(), c.bytes) << "kept byte for byte";
        EXPECT_TRUE(window->exitus());
        window.reset();
        m_startUp.reset();
        const SettingsFile written(file);
        EXPECT_EQ(written.found(), SettingsFile::Found::Settings);
        // The new file names the folder only when the damaged one did. With the standard folder
        // the value stays empty.
        EXPECT_EQ(written.value("InstallPath").toString(), c.namesFolder ? named : QString());
        EXPECT_EQ(written.value("PFCLOSE").toInt(), 1);
    }
}

TEST_F(StartTest, SecondInstanceIsRefused)
{
    cleanlyEnded();
    // Holding the instance lock in this process makes the start see a running program.
    const auto running = StartUp::lockInstance(StartUp::InstanceName);
    ASSERT_TRUE(running);
    EXPECT_FALSE(start());
    ASSERT_EQ(titles(), QStringList{"Zweite Instanz"});
    EXPECT_EQ(shown[0].icon, QMessageBox::Information);
    EXPECT_TRUE(shown[0].text.startsWith("Quiekbuch II läuft bereits auf Ihrem Rechner!\n"));
    EXPECT_FALSE(mainWindowExists());
    // The refused start must not touch the flag the running instance owns.
    EXPECT_EQ(pfclose(), 1) << "the running instance's flag is left alone";
}

namespace {

// Every file below a folder with a hash of its bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are included, and files that cannot be opened are left out. Comparing two maps
    // then shows any file added, removed or rewritten.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files[path] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return files;
}

} // namespace

// Another program holds the data folder, as one started with another home or
// on another machine over a share would: this start is refused before it
// writes anything; once that program is killed, the folder is free.
TEST_F(StartTest, AProgramOnTheSameDataFolderIsRefusedUntilTheOtherIsKilled)
{
    cleanlyEnded();
    // A first clean run creates the data folder the other process will lock.
    std::unique_ptr<MausMain> first = start();
    ASSERT_TRUE(first);
    finishRun(first);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const QString folder = dataFolder();
    const pid_t other = ::fork();
    // The child takes the folder's lock and reports through the pipe whether it holds it. It then
    // pauses until it is killed, so it never returns into the test runner.
    if (other == 0) {
        ::close(pipe[0]);
        qputenv("HOME", "/nonexistent/other-home"); // its own settings would be elsewhere; the lock is the folder's
        auto held = FolderLock::take(folder, StartUp::InstanceName + QStringLiteral(".lock"));
        [[maybe_unused]] const ssize_t told = ::write(pipe[1], held ? "1" : "0", 1);
        for (;;)
            ::pause();
    }
    ::close(pipe[1]);
    char held = 0;
    // Blocks until the child has answered, so the start below runs only while the lock is held.
    ASSERT_EQ(::read(pipe[0], &held, 1), 1);
    ::close(pipe[0]);
    ASSERT_EQ(held, '1');
    const auto before = filesBelow(folder);
    // The settings folder is hashed as well, to prove that the refused start wrote nothing there
    // either.
    const auto settingsBefore = filesBelow(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    EXPECT_FALSE(start());
    ASSERT_EQ(titles(), QStringList{"Zweite Instanz"});
    EXPECT_TRUE(shown[0].text.startsWith("Quiekbuch II läuft bereits auf Ihrem Rechner!\n")) << qPrintable(shown[0].text);
    EXPECT_EQ(filesBelow(folder), before);
    EXPECT_EQ(filesBelow(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)), settingsBefore);
    m_startUp.reset();

    // Its lock file removed by hand, the folder is still held.
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(StartUp::InstanceName + QStringLiteral(".lock"))));
    shown.clear();
    EXPECT_FALSE(start());
    ASSERT_EQ(titles(), QStringList{"Zweite Instanz"});
    // Exactly one file fewer, the removed lock file: the second refused start created nothing, not
    // even a new lock file.
    EXPECT_EQ(filesBelow(folder).size(), before.size() - 1);
    m_startUp.reset();

    ::kill(other, SIGKILL);
    int status = 0;
    ::waitpid(other, &status, 0);
    shown.clear();
    std::unique_ptr<MausMain> again = start();
    EXPECT_TRUE(again);
    EXPECT_TRUE(titles().isEmpty()) << qPrintable(titles().join(", "));
    finishRun(again);
}

TEST(StartUpInstance, AHolderOnAnotherMachineIsToldApart)
{
    // A holder text naming another machine is not counted as held on this one.
    EXPECT_FALSE(FolderLock::heldHere(QStringLiteral("anna@stall-pc, Prozess 42")));
    QTemporaryDir folder;
    FolderLock::Refusal refusal;
    auto held = FolderLock::take(folder.path(), QStringLiteral("x.lock"));
    ASSERT_TRUE(held);
    // The second take in the same process is refused as held elsewhere. Its holder text names this
    // machine and a process.
    EXPECT_FALSE(FolderLock::take(folder.path(), QStringLiteral("x.lock"), &refusal));
    EXPECT_EQ(refusal.reason, FolderLock::Refusal::HeldElsewhere);
    EXPECT_TRUE(FolderLock::heldHere(refusal.holder)) << qPrintable(refusal.holder);
    EXPECT_TRUE(refusal.holder.contains(QStringLiteral(", Prozess ")));
}

// The folder itself is held: a lock file removed by hand lets no second program in.
TEST(StartUpInstance, ALockFileRemovedByHandStillKeepsASecondProgramOut)
{
    QTemporaryDir folder;
    auto held = FolderLock::take(folder.path(), QStringLiteral("x.lock"));
    ASSERT_TRUE(held);
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("x.lock"))));
    FolderLock::Refusal refusal;
    EXPECT_FALSE(FolderLock::take(folder.path(), QStringLiteral("x.lock"), &refusal));
    EXPECT_EQ(refusal.reason, FolderLock::Refusal::HeldElsewhere);
    // Only releasing the first holder frees the folder, even though its lock file is already gone.
    held.reset();
    EXPECT_TRUE(FolderLock::take(folder.path(), QStringLiteral("x.lock")));
}

// A folder that is no folder cannot be held: the start would run unguarded, so it is refused.
TEST(StartUpInstance, AFolderThatCannotBeWrittenIsRefused)
{
    QTemporaryDir parent;
    const QString notAFolder = parent.filePath(QStringLiteral("file"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    FolderLock::Refusal refusal;
    EXPECT_FALSE(FolderLock::take(notAFolder, QStringLiteral("x.lock"), &refusal));
    // A file standing in for the folder is refused for a reason other than a holder, and the
    // refusal carries a description.
    EXPECT_NE(refusal.reason, FolderLock::Refusal::HeldElsewhere);
    EXPECT_FALSE(refusal.detail.isEmpty());
}

TEST_F(StartTest, MissingTranslationShowsItsBoxAndNoWindow)
{
    // Both the working folder and the program folder are empty, so no translation file can be
    // found.
    QTemporaryDir work, program;
    WorkingFolder cwd(work.path());
    m_startUp = std::make_unique<StartUp>();
    EXPECT_FALSE(m_startUp->start(*qApp, program.path()));
    ASSERT_EQ(titles(), QStringList{"Error \"TR-022\""});
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(shown[0].text.startsWith("<nobr>An important translation file is missing.</nobr>"));
    EXPECT_TRUE(shown[0].text.endsWith("<br><p>Exit!"));
    EXPECT_FALSE(mainWindowExists());
    // The start stopped before creating the data folder.
    EXPECT_FALSE(QDir(dataFolder()).exists()) << "nothing else happened";
}

TEST_F(StartTest, IntroIsShownAndTheOwnPicturesAreCopied)
{
    cleanlyEnded();
    // Splash set to 1 makes the start show the intro picture, which is copied into the icons
    // folder first.
    settings().writeSystemInt(SettingId::Splash, 1);
    const std::unique_ptr<MausMain> window = start();
    ASSERT_TRUE(window);
    const QString intro = AppPaths::instance().iconsDir() + IntroLabel::PictureName;
    EXPECT_TRUE(QFile::exists(intro));
    EXPECT_TRUE(IntroLabel::instance()->isVisible());
    window->delIntro();
    EXPECT_FALSE(IntroLabel::instance()->isVisible());
}

TEST_F(StartTest, PicturesTheUserReplacedAreKept)
{
    cleanlyEnded();
    // A user's own picture placed before the start must not be overwritten by the copy of the
    // built-in pictures.
    QDir().mkpath(dataFolder() + "icons");
    {
        QFile own(dataFolder() + "icons/" + IntroLabel::PictureName);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("mine");
    }
    const std::unique_ptr<MausMain> window = start();
    QFile own(dataFolder() + "icons/" + IntroLabel::PictureName);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "mine");
}

TEST_F(StartTest, CleanEndStoresTheLastAnimalAndTheNextWindowReopensIt)
{
    DataFolderBuilder herd;
    herd.addStammtier("Bella", "weiblich");
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    ASSERT_TRUE(herd.close());
    cleanlyEnded();
    std::unique_ptr<MausMain> window = start();
    ASSERT_TRUE(window);
    // Opening Bruno makes him the current animal, whose id the clean end stores in the settings.
    window->openKunden(bruno);
    ASSERT_TRUE(window->exitus());
    EXPECT_EQ(settings().readSystemString(SettingId::Nager), bruno);
    EXPECT_EQ(pfclose(), 1);
    window.reset();

    // The store is opened without a full start. busy keeps the returned WaitCursor alive while the
    // next window reads the stored animal.
    const std::unique_ptr<WaitCursor> busy = StartUp::openDataStore();
    MausMain next(1024, 768);
    EXPECT_EQ(next.control().currentAnimal(), bruno);
    EXPECT_EQ(next.windowTitle(), "Squeakbook II **Bruno**");
}

TEST_F(StartTest, TranslationFoundInWorkingFolderOrProgramFolder)
{
    const QString built = QStringLiteral(QUIEK_BINARY_DIR "/bin/quiek_en.qm");
    ASSERT_TRUE(QFile::exists(built));
    for (bool inWorkingFolder : {true, false}) {
        QTemporaryDir work, program;
        const QString target = (inWorkingFolder ? work.path() : program.path()) + "/quiek_en.qm";
        ASSERT_TRUE(QFile::copy(built, target));
        // Declared after the temporary folders, so it is destroyed first and restores the working
        // folder before they are removed.
        WorkingFolder cwd(work.path());
        QTranslator translator;
        EXPECT_TRUE(StartUp::loadTranslation(translator, program.path())) << inWorkingFolder;
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST(StartUpInstance, SecondLockIsRefusedUntilTheFirstIsGone)
{
    // The process id in the name keeps this lock apart from other test processes running at the
    // same time.
    const QString name = QStringLiteral("SQBKII_TEST_%1").arg(QCoreApplication::applicationPid());
    auto first = StartUp::lockInstance(name);
    EXPECT_TRUE(first);
    EXPECT_FALSE(StartUp::lockInstance(name));
    // Releasing the first lock frees the name again.
    first.reset();
    EXPECT_TRUE(StartUp::lockInstance(name));
}

TEST_F(StartTest, TheStartPutsQtsOwnWidgetsIntoGermanWhateverTheDesktopSpeaks)
{
    // English is set first, so German afterwards can only come from the start.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir work, program;
    WorkingFolder cwd(work.path());
    m_startUp = std::make_unique<StartUp>();
    // The locale is switched even though the start stops at the missing translation.
    EXPECT_FALSE(m_startUp->start(*qApp, program.path())) << "no translation file: the start stops early";
    EXPECT_EQ(QLocale().language(), QLocale::German);
    // 1234.5 with two decimals reads 1.234,50 in the German format: a dot groups the thousands and
    // a comma marks the decimals.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 12, 3));
    EXPECT_EQ(calendar.locale().monthName(12), QStringLiteral("Dezember"));
    EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("Mo."));
}
