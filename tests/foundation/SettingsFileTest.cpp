// A settings file is written whole or not at all: killed or failing at any
// step of a save, it holds the old settings or the new ones, never an empty or
// a partial file; a failure is told once and the changes stay for the next
// save; a file that cannot be read is never written over.
#include "ChildRun.h"
#include "SettingsFile.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QString systemSettingsPath()
{
    return testenv::home() + QStringLiteral("/.config/Quiekverein/Sqbk2.ini");
}

QByteArray settingsBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
}

void putSettingsFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The failures told while it lives, as "title | text".
class ToldSettingsFailures
{
public:
    ToldSettingsFailures()
    {
        SettingsFile::setFailureHook([this](const QString &title, const QString &text) { told << title + " | " + text; });
    }
    ~ToldSettingsFailures() { SettingsFile::setFailureHook({}); }
    QStringList told;
};

const char *const SaveSteps[] = {"write", "sync", "rename", "folder"};

// The file before a save: the install path, the clean-end flag and an owner line.
QByteArray writeOldSettings()
{
    SettingsFile file(systemSettingsPath());
    file.setValue("InstallPath", "/home/eva/Quiekhaus");
    file.setValue("PFCLOSE", 1);
    file.setValue("OWNER_NAME", "Eva Stein");
    EXPECT_TRUE(file.save());
    return settingsBytes(systemSettingsPath());
}

void changeOwnerLines(SettingsFile &file)
{
    file.setValue("OWNER_NAME", "Eva Berg");
    file.setValue("OWNER_TOWN", "Würzburg");
}

} // namespace

TEST(SettingsFile, ASaveTakesItsSaveStepsInTheOrderThatSurvivesAPowerCut)
{
    writeOldSettings();
    QStringList steps;
    SettingsFile::setStepHook([&](const char *step, const QString &path) {
        steps << QString::fromLatin1(step) + " " + QFileInfo(path).fileName();
    });
    SettingsFile file(systemSettingsPath());
    changeOwnerLines(file);
    ASSERT_TRUE(file.save());
    const QString temporary = ".Sqbk2.ini." + QString::number(::getpid()) + ".new";
    // The new text reaches the disk before it takes the name, and the name before the save returns.
    EXPECT_EQ(steps, QStringList({"write " + temporary, "sync " + temporary, "rename Sqbk2.ini", "folder Sqbk2.ini"}));
    EXPECT_EQ(QDir(QFileInfo(systemSettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Sqbk2.ini"});
}

TEST(SettingsFile, KilledAtEachStepOfASaveTheFileIsTheOldOrTheNew)
{
    const QByteArray before = writeOldSettings();
    QByteArray after;
    for (const char *killAt : SaveSteps) {
        SCOPED_TRACE(killAt);
        putSettingsFile(systemSettingsPath(), before);
        const ChildRun run = ChildRun::run([&](int) {
            SettingsFile::setStepHook([killAt](const char *step, const QString &) {
                if (qstrcmp(step, killAt) == 0)
                    ::raise(SIGKILL);
            });
            SettingsFile file(systemSettingsPath());
            changeOwnerLines(file);
            ::_exit(file.save() ? 0 : 3);
        });
        EXPECT_TRUE(run.killed()) << run.status;
        const QByteArray now = settingsBytes(systemSettingsPath());
        const SettingsFile read(systemSettingsPath());
        EXPECT_EQ(read.found(), SettingsFile::Found::Settings);
        EXPECT_EQ(read.value("InstallPath").toString(), "/home/eva/Quiekhaus");
        if (now != before) {
            EXPECT_EQ(read.value("OWNER_NAME").toString(), "Eva Berg");
            EXPECT_EQ(read.value("OWNER_TOWN").toString(), "Würzburg");
            after = now;
        }
    }
    EXPECT_FALSE(after.isEmpty()) << "a kill after the rename leaves the new file";
}

TEST(SettingsFile, AFailedStepIsToldOnceKeepsTheOldFileAndTheNextSaveWritesTheChange)
{
    const QByteArray before = writeOldSettings();
    for (int failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(SaveSteps[failing - 1]);
        putSettingsFile(systemSettingsPath(), before);
        ToldSettingsFailures failures;
        SettingsFile file(systemSettingsPath());
        changeOwnerLines(file);
        SettingsFile::failStepAfter(failing);
        EXPECT_FALSE(file.save());
        SettingsFile::failStepAfter(0);
        ASSERT_EQ(failures.told.size(), 1);
        EXPECT_TRUE(failures.told[0].startsWith("Einstellungen | ")) << failures.told[0].toStdString();
        EXPECT_TRUE(failures.told[0].contains(QDir::toNativeSeparators(systemSettingsPath()))) << failures.told[0].toStdString();
        if (failing < 4) { // the folder's sync fails after the rename: the file is new, its name maybe not yet on disk
            EXPECT_EQ(settingsBytes(systemSettingsPath()), before);
        }
        EXPECT_TRUE(file.hasUnsavedChanges());
        EXPECT_EQ(file.value("OWNER_NAME").toString(), "Eva Berg") << "the run keeps the change";
        EXPECT_TRUE(file.save());
        EXPECT_EQ(failures.told.size(), 1);
        EXPECT_EQ(SettingsFile(systemSettingsPath()).value("OWNER_TOWN").toString(), "Würzburg");
        EXPECT_EQ(QDir(QFileInfo(systemSettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary stays";
    }
}

TEST(SettingsFile, WhatTheFileWasFoundToHold)
{
    EXPECT_EQ(SettingsFile(systemSettingsPath()).found(), SettingsFile::Found::Nothing);
    putSettingsFile(systemSettingsPath(), "");
    EXPECT_EQ(SettingsFile(systemSettingsPath()).found(), SettingsFile::Found::Empty);
    putSettingsFile(systemSettingsPath(), "\n; nur ein Kommentar\n[General]\n");
    EXPECT_EQ(SettingsFile(systemSettingsPath()).found(), SettingsFile::Found::Empty);
    putSettingsFile(systemSettingsPath(), "PFCLOSE=1\n");
    EXPECT_EQ(SettingsFile(systemSettingsPath()).found(), SettingsFile::Found::Settings);
}

// A folder where the file should be stands for a file the system cannot read.
TEST(SettingsFile, AFileThatCannotBeReadIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir().mkpath(systemSettingsPath()));
    ToldSettingsFailures failures;
    SettingsFile file(systemSettingsPath());
    EXPECT_EQ(file.found(), SettingsFile::Found::Unreadable);
    EXPECT_FALSE(file.readFailure().isEmpty());
    file.setValue("PFCLOSE", 0);
    EXPECT_FALSE(file.save());
    EXPECT_EQ(failures.told.size(), 1);
    EXPECT_TRUE(QFileInfo(systemSettingsPath()).isDir());
}

// As QSettings did: a key another program wrote since the file was read stays.
TEST(SettingsFile, ASaveKeepsWhatAnotherProgramWroteMeanwhile)
{
    writeOldSettings();
    SettingsFile file(systemSettingsPath());
    {
        QSettings other(systemSettingsPath(), QSettings::IniFormat);
        other.setValue("ANDERES", "von nebenan");
        other.setValue("OWNER_NAME", "Fremd");
    }
    changeOwnerLines(file);
    ASSERT_TRUE(file.save());
    const SettingsFile read(systemSettingsPath());
    EXPECT_EQ(read.value("ANDERES").toString(), "von nebenan");
    EXPECT_EQ(read.value("OWNER_NAME").toString(), "Eva Berg") << "this object's change goes over it";
    EXPECT_EQ(read.value("InstallPath").toString(), "/home/eva/Quiekhaus");
}

// Emptied by something else meanwhile, the file gets back all that this object holds.
TEST(SettingsFile, AFileEmptiedMeanwhileGetsBackAllTheObjectHolds)
{
    writeOldSettings();
    SettingsFile file(systemSettingsPath());
    putSettingsFile(systemSettingsPath(), "");
    file.setValue("PFCLOSE", 0);
    ASSERT_TRUE(file.save());
    const SettingsFile read(systemSettingsPath());
    EXPECT_EQ(read.value("InstallPath").toString(), "/home/eva/Quiekhaus");
    EXPECT_EQ(read.value("PFCLOSE").toString(), "0");
}

TEST(SettingsFile, ASaveSoonWritesTheChangesOfOneTurnOnce)
{
    writeOldSettings();
    int renames = 0;
    SettingsFile::setStepHook([&](const char *step, const QString &) { renames += qstrcmp(step, "rename") == 0; });
    SettingsFile file(systemSettingsPath());
    file.setValue("A", 1);
    file.saveSoon();
    file.setValue("B", 2);
    file.saveSoon();
    EXPECT_EQ(renames, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(renames, 1);
    EXPECT_FALSE(file.hasUnsavedChanges());
    EXPECT_EQ(SettingsFile(systemSettingsPath()).value("B").toString(), "2");
}
