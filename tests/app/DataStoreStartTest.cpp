/*
 * Starts the data store the way the program's start does and checks the files it leaves, read back
 * by Python's dbfread as an independent reader. The first test opens a new folder and expects 25
 * tables after start and 27 once the main window has shown and closed, with no message box. The
 * second replaces the folder with a plain file so that writing back fails; the window must then
 * refuse to close with a warning until the folder returns. The third checks that StoreMessages
 * turns reports into boxes and drives a progress dialog during the database check.
 */
#include "MausMain.h"
#include "StartUp.h"
#include "StoreInfo.h"
#include "StoreMessages.h"
#include "ObjectDataStore.h"
#include "AppPaths.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QString dataFolder()
{
    // The trailing slash matters: the Python script appends table names such as origin.dbf
    // straight onto this path.
    return ProgramSettings::instance().installPath() + QLatin1Char('/');
}

// Opens the store as the start does; the wait cursor is taken back as the start does later.
void startStore(StoreMessages &messages)
{
    // The store reports through this object until a test resets the reporter to nullptr, which the
    // tests do before their StoreMessages goes out of scope.
    ObjectDataStore::instance().setReporter(&messages);
    const std::unique_ptr<WaitCursor> busy = StartUp::openDataStore();
    // The override cursor is checked while busy still holds it; it is taken back when busy is
    // destroyed at the end of this function.
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

} // namespace

TEST(DataStoreStart, NewDataFolderGetsTheStartUpTablesAndClosingLeavesThemReadable)
{
    const QString folder = dataFolder();
    // The test needs a fresh install path; the folder only exists once the store has been opened.
    ASSERT_FALSE(QDir(folder).exists());
    StoreMessages messages;
    QList<MessageRequest> shown;
    // Every message request is appended to shown and answered with 0, so the test can assert at
    // the end that none came.
    MessageBoxes::setHook([&](const MessageRequest &r) { shown.append(r); return 0; });
    startStore(messages);

    const QStringList tables = QDir(folder).entryList({"*.dbf"}, QDir::Files);
    EXPECT_EQ(tables.size(), 25);
    MausMain window(2000, 1000);
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(shown.isEmpty());
    ObjectDataStore::instance().setReporter(nullptr);

    QProcess reader;
    // The script opens every table and asserts that live plus deleted records equal the header's
    // record count. It then prints the table count and the BEZ values of origin.dbf. A failed
    // assertion makes Python exit non-zero, with its traceback on stderr.
    reader.start("/usr/bin/python3", {"-c", R"(
import glob, sys
from dbfread import DBF
n = 0
for path in glob.glob(sys.argv[1] + '*.dbf'):
    t = DBF(path, encoding='latin-1')
    assert len(t.records) + len(t.deleted) == t.header.numrecords
    n += 1
print(n, [r['BEZ'] for r in DBF(sys.argv[1] + 'origin.dbf', encoding='latin-1')])
)", folder});
    ASSERT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    // The window's status panel lists the breeding groups and the cages: two tables more.
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), "27 ['my breeding']");
}

TEST(DataStoreStart, TablesThatCannotBeWrittenBackKeepTheWindowOpen)
{
    StoreMessages messages;
    QList<MessageRequest> shown;
    MessageBoxes::setHook([&](const MessageRequest &r) { shown.append(r); return 0; });
    startStore(messages);
    MausMain window(2000, 1000);
    window.show();

    // With the folder gone and a plain file in its place, the index of a change
    // cannot be written; the store reports that at once, and the index is still
    // owed when the window closes.
    const QString folder = AppPaths::instance().basePath();
    QString base = folder;
    // Trailing slashes are chopped so that the rename and the blocking file use the folder's own
    // path, for example "/x/data/" becomes "/x/data".
    while (base.endsWith('/'))
        base.chop(1);
    ASSERT_TRUE(QDir().rename(base, base + ".moved"));
    {
        QFile blocker(base);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ObjectDataStore::instance().info().setInfo(QStringLiteral("LAST_TEST"), QStringLiteral("1"));
    ASSERT_EQ(shown.size(), 1);
    // Only the box caused by setInfo has been counted; clearing shown lets the next checks count
    // just what closing adds.
    shown.clear();
    // close() must fail while the owed index still cannot be written, and the window has to stay
    // visible.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].title, "ACHTUNG");
    EXPECT_EQ(shown[0].text, "Fehler beim Zurückschreiben der Datenbank!\nDatenbank wird nicht geschlossen, das "
                             "Programm nicht beendet!");

    // With the blocker removed and the folder restored, the owed write can succeed, so the second
    // close goes through without another box.
    ASSERT_TRUE(QFile::remove(base));
    ASSERT_TRUE(QDir().rename(base + ".moved", base));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(shown.size(), 1);
    ObjectDataStore::instance().setReporter(nullptr);
}

TEST(StoreMessages, FailuresBecomeWarningsAndTheCheckRunShowsProgress)
{
    QList<MessageRequest> shown;
    MessageBoxes::setHook([&](const MessageRequest &r) { shown.append(r); return 0; });
    StoreMessages messages;
    messages.warning("Datenbankfehler", "Die Tabelle basis.dbf ...");
    messages.information("Huch...", "Datensatz nicht gefunden!");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].title, "Datenbankfehler");
    EXPECT_EQ(shown[1].icon, QMessageBox::Information);
    EXPECT_EQ(shown[1].text, "Datensatz nicht gefunden!");

    // checkDatabase works on the paths set here, which are the same install folder the other tests
    // use.
    AppPaths::instance().init(ProgramSettings::instance().installPath() + QLatin1Char('/'));
    ObjectDataStore::instance().setReporter(&messages);
    QList<int> seen;
    int maximum = 0;
    QString title, label;
    // Watch the dialog while the check run is under way.
    QObject watcher;
    // The zero-interval timer runs this while checkDatabase processes events, or seen stays empty.
    // Each tick copies the dialog's settings and appends its value only when it differs from the
    // last one recorded.
    auto look = [&] {
        if (QProgressDialog *dialog = messages.progressDialog()) {
            maximum = dialog->maximum();
            title = dialog->windowTitle();
            label = dialog->labelText();
            if (seen.isEmpty() || seen.last() != dialog->value())
                seen.append(dialog->value());
        }
    };
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &watcher, look);
    timer.start(0);
    EXPECT_TRUE(ObjectDataStore::instance().checkDatabase());
    ObjectDataStore::instance().setReporter(nullptr);
    EXPECT_EQ(maximum, 23);
    EXPECT_EQ(title, "Einen Augenblick...");
    EXPECT_EQ(label, "Datenbank wird überprüft...");
    EXPECT_FALSE(seen.isEmpty());
    // Once the check returns, the reporter no longer holds a progress dialog.
    EXPECT_EQ(messages.progressDialog(), nullptr);
    EXPECT_TRUE(ObjectDataStore::instance().closeDatabase());
}
