/*
 * Tests how the main window ends. The fixture starts the program on a folder with one stock
 * animal, shows it and leaves a file in the temp folder. The tests check several endings. A
 * refused close still stores the layout and empties the temp folder but keeps the store open. A
 * clean end closes the store and sets the clean-end flag that pfclose reports. Termination signals
 * end without questions, a session end asks only when allowed, unsaved show remarks are asked
 * about, and a second failed write-back offers to quit without the flag. TempFolder::empty is
 * tested on its own with hidden files, a subfolder and links.
 */
#include "StartTestSupport.h"

#include "AppPaths.h"
#include "ControlUnit.h"
#include "DbfRows.h"
#include "ObjectDataStore.h"
#include "Remarks.h"
#include "StoreInfo.h"
#include "TempFolder.h"
#include "TerminationSignals.h"
#include "TrophyWidget.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <csignal>

namespace {

// Writes one byte so the file exists. A failed open returns from this helper only, and the caller
// goes on with the failure recorded.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class ExitTest : public StartTest
{
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        DataFolderBuilder herd;
        bella = herd.addStammtier("Bella", "weiblich");
        ASSERT_TRUE(herd.close());
        cleanlyEnded();
        // start() gives null when the program does not come up, and the assertion then ends SetUp.
        window = start();
        ASSERT_TRUE(window);
        window->openKunden(bella);
        // The file lets each test see whether the end emptied the temp folder.
        touch(AppPaths::instance().tempDir() + "chart.tmp");
    }

    QString bella;
    std::unique_ptr<MausMain> window;
};

} // namespace

TEST_F(ExitTest, UnsavedEditsKeepTheProgramOpenAfterTheLayoutWasStored)
{
    int asked = 0;
    // Only the middle one of the three checks is given. It counts its calls and answers false,
    // which the test expects to refuse the close.
    window->setBaseDataChecks({{}, [&] { ++asked; return false; }, {}});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(asked, 1);
    // Width, height and the shown animal are written before the close is refused, and the temp
    // file is already gone.
    EXPECT_EQ(settings().readInt(SettingId::Width), window->width());
    EXPECT_EQ(settings().readInt(SettingId::Height), window->height());
    EXPECT_EQ(settings().readSystemString(SettingId::Nager), bella);
    EXPECT_FALSE(QFile::exists(AppPaths::instance().tempDir() + "chart.tmp"));
    // A flag of 0 while the program stays open: the clean end has not been recorded.
    EXPECT_EQ(pfclose(), 0);
    EXPECT_TRUE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis)) << "nothing closed";
}

TEST_F(ExitTest, CleanEndClosesTheStoreAndSetsTheFlagLast)
{
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis));
    // A flag of 1 together with a closed store shows the end ran to completion; no message box was
    // needed.
    EXPECT_EQ(pfclose(), 1);
    EXPECT_EQ(settings().readInt(SettingId::MlwWidth), window->animalListDock()->width());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ExitTest, TerminationSignalEndsWithoutQuestions)
{
    int asked = 0;
    window->setBaseDataChecks({{}, [&] { ++asked; return false; }, {}});
    TerminationSignals termination;
    // The end is connected before any signal is raised; a second receiver records each signal
    // number in the order it arrives.
    QObject::connect(&termination, &TerminationSignals::received, window.get(), &MausMain::endWithoutQuestions);
    QList<int> received;
    QObject::connect(&termination, &TerminationSignals::received, [&](int s) { received.append(s); });
    for (const int s : {SIGTERM, SIGHUP, SIGINT})
        ASSERT_EQ(std::raise(s), 0);
    // Up to 50 rounds of at most 10 ms each, about half a second, are allowed for all three
    // signals to come through the event loop.
    for (int i = 0; i < 50 && received.size() < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(received, QList<int>({SIGTERM, SIGHUP, SIGINT}));
    // The check was never called and no box shown, yet the shown animal was saved, the flag set
    // and the store closed.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pfclose(), 1);
    EXPECT_EQ(settings().readSystemString(SettingId::Nager), bella);
    EXPECT_FALSE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis));
}

TEST_F(ExitTest, SessionEndAsksOnlyWhenTheSessionAllowsIt)
{
    bool keep = true;
    // With keep true the check answers false, which stands for edits that are kept unsaved.
    window->setBaseDataChecks({{}, [&] { return !keep; }, {}});
    // When the session lets the program ask, the check keeps it open and the flag unset. When it
    // may not ask, the end goes through anyway.
    EXPECT_FALSE(window->endForSession(true));
    EXPECT_EQ(pfclose(), 0);
    EXPECT_TRUE(window->endForSession(false));
    EXPECT_EQ(pfclose(), 1);
}

// The show results' remarks hold input of their own: the end asks about them,
// stays open while they stay unsaved, and saves them on "&Ja, speichern".
TEST_F(ExitTest, UnsavedShowRemarksAreAskedAboutAtTheEnd)
{
    window->showView(MausMain::Trophies);
    ASSERT_NE(window->trophiesPage(), nullptr);
    // The remarks are typed with key clicks after focusing, so the editor registers them as user
    // input.
    QTextEdit *remarks = window->trophiesPage()->remarks()->editor();
    remarks->setFocus();
    QTest::keyClicks(remarks, "kraeftig gebaut");
    // answers hands the index in each entry to the next message box in turn.
    answers = {-1}; // the question closed
    EXPECT_FALSE(window->close());
    EXPECT_EQ(titles(), QStringList{"Änderungen..."});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis));

    answers = {0}; // "&Ja, speichern"
    EXPECT_TRUE(window->close());
    EXPECT_EQ(titles(), (QStringList{"Änderungen...", "Änderungen..."}));
    EXPECT_EQ(pfclose(), 1);
    // The saved remark is read back from the BEM column of bem.dbf in the data folder.
    const QStringList rows = dbfRowsOf(AppPaths::instance().basePath() + "bem.dbf", {"BEM"});
    EXPECT_TRUE(rows.contains("kraeftig gebaut")) << rows.join(", ").toStdString();
}

// Typed and taken back, the remarks hold nothing to ask about.
TEST_F(ExitTest, ShowRemarksTakenBackAreNotAskedAbout)
{
    window->showView(MausMain::Trophies);
    QTextEdit *remarks = window->trophiesPage()->remarks()->editor();
    remarks->setFocus();
    QTest::keyClicks(remarks, "x");
    // Ctrl+Z undoes the typing, so the editor holds no change and the end shows no question.
    QTest::keyClick(remarks, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(shown.isEmpty());
}

TEST(TempFolder, EmptiesOnlyRegularFilesDirectlyInsideAndFollowsNoLink)
{
    QTemporaryDir root;
    const QString temp = root.path() + "/temp/";
    const QString outside = root.path() + "/outside/";
    QDir().mkpath(temp + "sub");
    QDir().mkpath(outside);
    touch(temp + "a.html");
    touch(temp + ".hidden");
    touch(temp + "sub/kept.txt");
    touch(outside + "precious.dbf");
    ASSERT_TRUE(QFile::link(outside + "precious.dbf", temp + "link.dbf"));
    ASSERT_TRUE(QFile::link(outside, root.path() + "/linked"));

    // Empty, blank, relative, linked and missing folder paths each give -1, and the linked
    // folder's file stays untouched.
    EXPECT_EQ(TempFolder::empty(QString()), -1);
    EXPECT_EQ(TempFolder::empty("   "), -1);
    EXPECT_EQ(TempFolder::empty("temp/"), -1) << "relative";
    EXPECT_EQ(TempFolder::empty(root.path() + "/linked/"), -1) << "a link in place of the folder";
    EXPECT_EQ(TempFolder::empty(root.path() + "/missing/"), -1);
    EXPECT_TRUE(QFile::exists(outside + "precious.dbf"));

    // The count is 2: a.html and .hidden are the only regular files directly inside. The link, the
    // subfolder and its file are left, and the link's target survives.
    EXPECT_EQ(TempFolder::empty(temp), 2);
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"link.dbf", "sub"}));
    EXPECT_TRUE(QFile::exists(temp + "sub/kept.txt"));
    EXPECT_TRUE(QFile::exists(outside + "precious.dbf"));
}

TEST_F(StartTest, SecondFailedCloseOffersToQuitWithoutTheCleanFlag)
{
    cleanlyEnded();
    const std::unique_ptr<MausMain> window = start();
    ASSERT_TRUE(window);
    // With the data folder moved away and a plain file in its place nothing can be written back.
    QString base = AppPaths::instance().basePath();
    // Trailing slashes are stripped, so rename and touch act on the folder's own path.
    while (base.endsWith('/'))
        base.chop(1);
    ASSERT_TRUE(QDir().rename(base, base + ".moved"));
    // A plain file where the folder was makes every write-back fail.
    touch(base);
    // A change after the move: its index cannot follow it, which the store reports
    // at once; the index is still owed when the program ends.
    ObjectDataStore::instance().info().setInfo(QStringLiteral("LAST_TEST"), QStringLiteral("1"));
    // The store's report of the failed index is the one box so far; it is cleared so the counts
    // below start from zero.
    ASSERT_EQ(shown.size(), 1);
    shown.clear();
    // One answer for each of the three boxes the exits show. The first box is a plain warning with
    // no buttons. At the second, 0 picks "&Nein"; at the third, 1 picks "&Ja, beenden".
    answers = {0, 0, 1};
    const QString failure = "Fehler beim Zurückschreiben der Datenbank!\nDatenbank wird nicht geschlossen, das "
                            "Programm nicht beendet!";

    EXPECT_FALSE(window->exitus());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].title, "ACHTUNG");
    EXPECT_EQ(shown[0].text, failure);
    EXPECT_TRUE(shown[0].buttons.isEmpty());

    EXPECT_FALSE(window->exitus()) << "the user chose to stay";
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].title, "ACHTUNG");
    EXPECT_TRUE(shown[1].text.startsWith(failure));
    EXPECT_EQ(shown[1].buttons, QStringList({"&Nein", "&Ja, beenden"}));
    EXPECT_EQ(shown[1].defaultButton, 0);

    // Ending after a failed write-back leaves the clean-end flag unset.
    EXPECT_TRUE(window->exitus()) << "the user chose to end";
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(pfclose(), 0) << "the next start offers the check";

    // The file is removed and the folder moved back, so later tests find the data where they
    // expect it.
    ASSERT_TRUE(QFile::remove(base));
    ASSERT_TRUE(QDir().rename(base + ".moved", base));
}
