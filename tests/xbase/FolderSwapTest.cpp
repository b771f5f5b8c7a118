// Files moved between folders as one change (a restore's tables in place of
// the current ones): whatever stops it, a failed step, a disk that stays away
// or a kill at any step, the folder ends with every file before or every file
// after, and a change left half done is settled at the next open.
#include "XbaseTestFiles.h"

#include "DiskFile.h"
#include "Engine.h"
#include "FileTransaction.h"
#include "FolderSwap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cstring>
#include <unistd.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::DiskFile;
using xbase::FileTransaction;
using xbase::FolderSwap;

namespace {

// Every file under a folder, by its path relative to it.
using Tree = QMap<QString, QByteArray>;

Tree treeOf(const QString &folder)
{
    Tree tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        tree.insert(QDir(folder).relativeFilePath(file), readFile(file));
    }
    return tree;
}

void putTree(const QString &folder, const Tree &tree)
{
    QDir(folder).removeRecursively();
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString file = folder + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(file).absolutePath());
        writeFile(file, it.value());
    }
}

// The files of the folder itself, without its sub-folders.
Tree topOf(const Tree &tree)
{
    Tree top;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (!it.key().contains(QLatin1Char('/')))
            top.insert(it.key(), it.value());
    }
    return top;
}

class FolderSwapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"a.dbf", "a.cdx", "b.dbf", "c.dbf"})
            put(data() + "/" + name, QByteArray("alt ") + name);
        for (const char *name : {"a.dbf", "a.fpt", "b.dbf"})
            put(staging() + "/" + name, QByteArray("neu, länger ") + name);
        m_before = treeOf(data());
        m_after = topOf(m_before);
        for (const char *name : {"a.dbf", "a.cdx", "b.dbf"})
            m_after.remove(name);
        for (const char *name : {"a.dbf", "a.fpt", "b.dbf"})
            m_after.insert(name, QByteArray("neu, länger ") + name);
    }
    void TearDown() override
    {
        DiskFile::failEveryWriteFrom(0);
        DiskFile::setStepHook({});
        FileTransaction::releaseStranded(data());
    }

    static QString data() { return path(QStringLiteral("data")); }
    static QString staging() { return data() + QStringLiteral("/.neu"); }
    static QString keep() { return data() + QStringLiteral("/backup/alt"); }
    static void put(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        writeFile(file, bytes);
    }

    // The current files of each table that comes in go to keep, then the new ones take their place.
    static FolderSwap::Plan plan()
    {
        FolderSwap::Plan plan{.label = QStringLiteral("Sicherung.cab"),
                              .moves = {},
                              .dropAfter = {staging()},
                              .dropIfUndone = {keep()},
                              .notes = {QStringLiteral("c.dbf")},
                              .kind = {}};
        for (const char *name : {"a.cdx", "a.dbf", "b.dbf"})
            plan.moves.append({data() + "/" + name, keep() + "/" + name});
        for (const char *name : {"a.dbf", "a.fpt", "b.dbf"})
            plan.moves.append({staging() + "/" + name, data() + "/" + name, QFileInfo(staging() + "/" + name).size()});
        return plan;
    }

    // As the next start: the record settled, and which way.
    std::optional<FolderSwap::Settled> openAgain()
    {
        FileTransaction::releaseStranded(data());
        EXPECT_TRUE(xbase::Engine::finishInterrupted(data()));
        return FolderSwap::takeSettled(data());
    }

    // The folder as before, once a change taken back dropped the staged files with their folder.
    static Tree withoutStaging(Tree tree)
    {
        for (const QString &name : tree.keys()) {
            if (name.startsWith(QLatin1String(".neu/")))
                tree.remove(name);
        }
        return tree;
    }
    bool isBefore(const Tree &now) const { return now == m_before || now == withoutStaging(m_before); }
    static QByteArray record() { return readFile(data() + "/" + FolderSwap::recordName()); }

    // The record as the failed move of a run found it (a "moving" one), the run taking its moves back.
    QByteArray recordOfARunFailingAtMove(int failing)
    {
        QByteArray recorded;
        int moves = 0;
        DiskFile::setStepHook([&](const char *step) {
            if (std::strcmp(step, "move") == 0 && ++moves == failing) {
                recorded = record();
                DiskFile::failWriteAfter(1); // this move
            }
        });
        const auto swapped = FolderSwap::run(data(), plan());
        DiskFile::setStepHook({});
        EXPECT_FALSE(swapped);
        return recorded;
    }
    bool isAfter(const Tree &now) const
    {
        return topOf(now) == m_after && now.value("backup/alt/a.dbf") == "alt a.dbf" && !QFileInfo::exists(staging());
    }

    Tree m_before;
    Tree m_after;
};

} // namespace

TEST_F(FolderSwapTest, MovesEveryFileAndLeavesNoRecord)
{
    ASSERT_TRUE(FolderSwap::run(data(), plan()));
    EXPECT_TRUE(isAfter(treeOf(data())));
    EXPECT_FALSE(treeOf(data()).contains(FolderSwap::recordName()));
    EXPECT_FALSE(openAgain()) << "nothing to settle or tell";
}

// The third move fails: it is told, and the two before it are taken back.
TEST_F(FolderSwapTest, AFailedMoveIsToldAndEveryMoveBeforeItTakenBack)
{
    int moves = 0;
    DiskFile::setStepHook([&](const char *step) {
        if (std::strcmp(step, "move") == 0 && ++moves == 3)
            DiskFile::failWriteAfter(1); // this move
    });
    const auto swapped = FolderSwap::run(data(), plan());
    DiskFile::setStepHook({});
    ASSERT_FALSE(swapped);
    EXPECT_TRUE(swapped.error().detail.contains(keep() + "/b.dbf")) << swapped.error().detail.toStdString();
    EXPECT_FALSE(FileTransaction::stranded(data()));
    EXPECT_EQ(treeOf(data()), withoutStaging(m_before));
    EXPECT_FALSE(QFileInfo::exists(keep()));
    EXPECT_FALSE(openAgain()) << "nothing left to settle";
}

TEST_F(FolderSwapTest, ATargetInTheWayRefusesTheChangeBeforeAnythingMoves)
{
    put(keep() + "/b.dbf", "im Weg");
    const auto swapped = FolderSwap::run(data(), plan());
    ASSERT_FALSE(swapped);
    EXPECT_TRUE(swapped.error().detail.contains(keep() + "/b.dbf")) << swapped.error().detail.toStdString();
    EXPECT_EQ(topOf(treeOf(data())), topOf(m_before));
}

// The keep folder on another disk: rename(2) itself fails there, and the failure is told.
TEST_F(FolderSwapTest, ARenameToAnotherDiskIsToldNotCopied)
{
    struct stat home {}, shm {};
    if (::stat(QFile::encodeName(data()).constData(), &home) != 0 || ::stat("/dev/shm", &shm) != 0
        || home.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second disk";
    const QString elsewhere = QStringLiteral("/dev/shm/folderswap-") + QString::number(::getpid());
    QDir(elsewhere).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, data() + "/backup"));
    const auto swapped = FolderSwap::run(data(), plan());
    const Tree left = treeOf(elsewhere);
    QDir(elsewhere).removeRecursively();
    ASSERT_FALSE(swapped);
    EXPECT_TRUE(swapped.error().detail.contains(QStringLiteral("a.cdx"))) << swapped.error().detail.toStdString();
    EXPECT_EQ(topOf(treeOf(data())), topOf(m_before));
    EXPECT_TRUE(left.isEmpty()) << "nothing copied over";
}

// The folder as a kill at each step leaves it, and what the next open makes of it.
TEST_F(FolderSwapTest, AKillAtEveryStepIsSettledAllBeforeOrAllAfterAndTold)
{
    QList<Tree> atSteps;
    DiskFile::setStepHook([&](const char *) { atSteps.append(treeOf(data())); });
    ASSERT_TRUE(FolderSwap::run(data(), plan()));
    DiskFile::setStepHook({});
    ASSERT_GE(atSteps.size(), plan().moves.size() + 3);
    int forward = 0, back = 0;
    for (qsizetype step = 0; step < atSteps.size(); ++step) {
        SCOPED_TRACE(step);
        putTree(data(), atSteps[step]);
        const bool recorded = atSteps[step].contains(FolderSwap::recordName());
        const auto settled = openAgain();
        ASSERT_EQ(bool(settled), recorded);
        const Tree now = treeOf(data());
        EXPECT_TRUE(isBefore(now) || isAfter(now)) << qPrintable(now.keys().join(' '));
        if (settled) {
            EXPECT_EQ(settled->forward, isAfter(now));
            EXPECT_EQ(settled->label, QStringLiteral("Sicherung.cab"));
            EXPECT_EQ(settled->notes, QStringList{"c.dbf"});
            forward += settled->forward;
            back += !settled->forward;
        }
        EXPECT_FALSE(FolderSwap::takeSettled(data())) << "told once";
    }
    EXPECT_GT(forward, 0);
    EXPECT_GT(back, plan().moves.size() - 1);
}

// A disk that goes away at a step and stays away: the moves cannot be taken
// back either, so the folder stays as it is for this run and the next open
// settles it: back to before unless every move was done.
TEST_F(FolderSwapTest, ADiskThatStaysAwayLeavesTheRecordForTheNextOpen)
{
    bool done = false;
    int stranded = 0;
    for (int first = 1; first < 100 && !done; ++first) {
        SCOPED_TRACE(first);
        putTree(data(), m_before);
        int counted = 0;
        QByteArray failedAt;
        DiskFile::setStepHook([&](const char *step) {
            if (std::strcmp(step, "replace") != 0 && std::strcmp(step, "rename") != 0 && ++counted == first)
                failedAt = step;
        });
        DiskFile::failEveryWriteFrom(first);
        const auto swapped = FolderSwap::run(data(), plan());
        DiskFile::failEveryWriteFrom(0);
        DiskFile::setStepHook({});
        if (swapped) {
            done = true;
            break;
        }
        const Tree left = treeOf(data());
        const bool strandedNow = FileTransaction::stranded(data());
        stranded += strandedNow;
        EXPECT_EQ(strandedNow, left.contains(FolderSwap::recordName()));
        if (strandedNow) {
            EXPECT_FALSE(DiskFile::move(data() + "/c.dbf", data() + "/d.dbf")) << "nothing of the folder changes now";
        }
        EXPECT_TRUE(xbase::Engine::finishInterrupted(data())) << "left to the next start";
        EXPECT_EQ(treeOf(data()), left);
        const auto settled = openAgain();
        const Tree now = treeOf(data());
        if (settled && settled->forward) {
            EXPECT_EQ(failedAt, "folder sync") << "forward only once every move was done";
            EXPECT_TRUE(isAfter(now));
        } else {
            EXPECT_TRUE(isBefore(now)) << "the disk away from " << failedAt.constData();
        }
    }
    EXPECT_TRUE(done);
    EXPECT_GT(stranded, 0);
}

TEST_F(FolderSwapTest, ARecordThatCannotBeReadIsAFailureAndStays)
{
    writeFile(data() + "/" + FolderSwap::recordName(), "{\"kind\": \"quiek-swap\", \"state\": \"mov");
    EXPECT_FALSE(xbase::Engine::finishInterrupted(data()));
    Tree now = topOf(treeOf(data()));
    EXPECT_TRUE(now.contains(FolderSwap::recordName()));
    now.remove(FolderSwap::recordName());
    EXPECT_EQ(now, topOf(m_before));
}

TEST_F(FolderSwapTest, NoPathLeadsOutOfTheFolder)
{
    FolderSwap::Plan outside = plan();
    outside.moves.append({data() + "/c.dbf", path(QStringLiteral("c.dbf"))});
    EXPECT_FALSE(FolderSwap::run(data(), outside));
    FolderSwap::Plan dropping = plan();
    dropping.dropAfter.append(path(QStringLiteral("anderes")));
    EXPECT_FALSE(FolderSwap::run(data(), dropping));
    EXPECT_EQ(topOf(treeOf(data())), topOf(m_before));
}

// A power cut loses the removal of a taken-back change's record but not the
// dropped staging folder: the record comes back naming staged files that are
// gone. Every file that was there before is in place, so it settles back.
TEST_F(FolderSwapTest, ATakeBackWhoseRecordComesBackWithoutItsStagingSettlesBack)
{
    const QByteArray recorded = recordOfARunFailingAtMove(4); // the first staged file coming in
    ASSERT_FALSE(recorded.isEmpty());
    ASSERT_FALSE(QFileInfo::exists(staging())) << "dropped once the record's removal was on disk";
    writeFile(data() + "/" + FolderSwap::recordName(), recorded);

    const auto settled = openAgain();
    ASSERT_TRUE(settled);
    EXPECT_FALSE(settled->forward);
    EXPECT_EQ(treeOf(data()), withoutStaging(m_before));
    EXPECT_FALSE(openAgain()) << "told once";
}

// A file that was there before the change is never given up for gone.
TEST_F(FolderSwapTest, ARecordWhoseOriginalFileIsGoneStaysUnsettled)
{
    const QByteArray recorded = recordOfARunFailingAtMove(2);
    writeFile(data() + "/" + FolderSwap::recordName(), recorded);
    ASSERT_TRUE(QFile::remove(data() + "/a.cdx"));
    EXPECT_FALSE(xbase::Engine::finishInterrupted(data()));
    EXPECT_TRUE(QFileInfo::exists(data() + "/" + FolderSwap::recordName()));
}

// The settle itself killed at each of its steps, from every state a kill of
// the change left: the next open ends it the same way, and tells it once.
TEST_F(FolderSwapTest, ASettleKilledAtEveryStepEndsTheSameWayAtTheNextOpen)
{
    QList<Tree> killedRuns;
    DiskFile::setStepHook([&](const char *) {
        const Tree now = treeOf(data());
        if (now.contains(FolderSwap::recordName()))
            killedRuns.append(now);
    });
    ASSERT_TRUE(FolderSwap::run(data(), plan()));
    DiskFile::setStepHook({});
    ASSERT_FALSE(killedRuns.isEmpty());
    int settles = 0;
    for (qsizetype run = 0; run < killedRuns.size(); ++run) {
        putTree(data(), killedRuns[run]);
        QList<Tree> killedSettles;
        DiskFile::setStepHook([&](const char *) { killedSettles.append(treeOf(data())); });
        const auto whole = openAgain();
        DiskFile::setStepHook({});
        ASSERT_TRUE(whole);
        const Tree settledTo = treeOf(data());
        for (qsizetype step = 0; step < killedSettles.size(); ++step) {
            SCOPED_TRACE(QStringLiteral("run step %1, settle step %2").arg(run).arg(step).toStdString());
            putTree(data(), killedSettles[step]);
            const auto settled = openAgain();
            if (!killedSettles[step].contains(FolderSwap::recordName())) { // killed once it was taken to be told
                EXPECT_FALSE(settled);
                EXPECT_EQ(treeOf(data()), settledTo);
                continue;
            }
            ASSERT_TRUE(settled) << "the record stays until it is told";
            EXPECT_EQ(settled->forward, whole->forward);
            EXPECT_EQ(treeOf(data()), settledTo);
            EXPECT_FALSE(FolderSwap::takeSettled(data())) << "told once";
            ++settles;
        }
    }
    EXPECT_GT(settles, killedRuns.size()) << "the settles had steps to be killed at";
}

// A record of the version before, which kept the kind of change under "what".
TEST_F(FolderSwapTest, ARecordOfTheVersionBeforeIsSettled)
{
    QByteArray recorded = recordOfARunFailingAtMove(2);
    recorded.replace("\"record\"", "\"was\"").replace("\"kind\"", "\"what\"").replace("\"was\"", "\"kind\"");
    writeFile(data() + "/" + FolderSwap::recordName(), recorded);
    const auto settled = openAgain();
    ASSERT_TRUE(settled);
    EXPECT_FALSE(settled->forward);
    EXPECT_EQ(settled->label, QStringLiteral("Sicherung.cab"));
    EXPECT_EQ(treeOf(data()), withoutStaging(m_before));
}
