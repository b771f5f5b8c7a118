// A settings file is written whole or not at all: killed or failing at any
// step of a save, it holds the old settings or the new ones, never an empty or
// a partial file, and the temporary a kill left goes at the next read; a
// failure is told once and the changes stay for the next save; a file that
// cannot be read, or holds no settings text, is never written over.
#include "BaumDesign.h"
#include "ChildRun.h"
#include "ProgramSettings.h"
#include "SettingsFile.h"
#include "SingletonRegistry.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>

#include <csignal>
#include <functional>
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
        EXPECT_EQ(QDir(QFileInfo(systemSettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Sqbk2.ini"})
            << "the killed run's temporary is gone once the file is read again";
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

// What is no settings text: control bytes but line ends and tabs, bytes that
// are no UTF-8, a line that is neither blank, a comment, a section nor a key
// with its value. A file as another installation, another program or a user
// may have left it is settings text.
TEST(SettingsFile, AFileThatHoldsNoSettingsTextIsFoundDamaged)
{
    QByteArray random(4096, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = i % 61 == 60 ? '\n' : i % 23 == 22 ? '=' : char(generator.bounded(256));
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *readFailure; // empty for settings text
    };
    const Case cases[] = {
        {"random bytes", random, "Zeile 1 enthält Steuerzeichen"},
        {"a NUL byte", QByteArrayLiteral("PFCLOSE=1\nOWNER_NAME=Eva\0Stein\n"), "Zeile 2 enthält Steuerzeichen"},
        {"an escape byte", "PFCLOSE=1\r\n\r\nA=\x1b[0m\r\n", "Zeile 3 enthält Steuerzeichen"},
        {"Latin-1 bytes", "PFCLOSE=1\nOWNER_TOWN=M\xfcnster\n", "Zeile 2 ist kein UTF-8-Text"},
        {"a line that is no setting", "[General]\nPFCLOSE=1\nInstallPath /home/eva\n",
         "Zeile 3 ist weder Abschnitt, Kommentar noch Einstellung"},
        {"a section not closed", "PFCLOSE=1\n[General\nA=1\n", "Zeile 2 ist weder Abschnitt, Kommentar noch Einstellung"},
        {"a picture", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"), "Zeile 1 ist kein UTF-8-Text"},
        {"another installation's file",
         "\xef\xbb\xbf; von Hand ergänzt\r\n[General]\r\nInstallPath=/home/eva/Zucht\r\nPFCLOSE=1\r\n"
         "OWNER_NAME=\\x45va M\\xfcller\r\nOWNER_TOWN=Münster\r\nFENSTER=@Rect(0 0 800 600)\r\n"
         "LISTE=\"a, b\",\tc\r\nMEHR=\"Zeile 1\r\nZeile 2\"\r\n\r\n[Fremd]\r\nschl%FCssel=1\r\n",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        putSettingsFile(systemSettingsPath(), c.bytes);
        const SettingsFile file(systemSettingsPath());
        EXPECT_EQ(file.found(), *c.readFailure ? SettingsFile::Found::Damaged : SettingsFile::Found::Settings);
        EXPECT_EQ(file.readFailure(), c.readFailure);
    }
    const SettingsFile other(systemSettingsPath());
    EXPECT_EQ(other.value("InstallPath").toString(), "/home/eva/Zucht");
    EXPECT_EQ(other.value("OWNER_NAME").toString(), "Eva Müller");
    EXPECT_EQ(other.value("OWNER_TOWN").toString(), "Münster");
    EXPECT_EQ(other.value("MEHR").toString(), "Zeile 1\r\nZeile 2");
}

// Refused and told once, however often the program tries: the file keeps
// every byte, and once it is settings text again the change is written.
TEST(SettingsFile, AFileThatHoldsNoSettingsTextIsNeverWrittenOver)
{
    const QByteArray damaged = "PFCLOSE=1\nInstallPath=/home/eva/Zucht\nabgeschnitt";
    putSettingsFile(systemSettingsPath(), damaged);
    ToldSettingsFailures failures;
    SettingsFile file(systemSettingsPath());
    file.setValue("PFCLOSE", 0);
    EXPECT_FALSE(file.save());
    file.setValue("OWNER_NAME", "Eva Berg");
    EXPECT_FALSE(file.save());
    EXPECT_EQ(settingsBytes(systemSettingsPath()), damaged);
    ASSERT_EQ(failures.told.size(), 1) << failures.told.join("\n").toStdString();
    EXPECT_TRUE(failures.told[0].startsWith("Einstellungen | ")) << failures.told[0].toStdString();
    EXPECT_TRUE(failures.told[0].contains(QDir::toNativeSeparators(systemSettingsPath())));
    EXPECT_TRUE(failures.told[0].contains("Zeile 3")) << failures.told[0].toStdString();

    putSettingsFile(systemSettingsPath(), "InstallPath=/home/eva/Zucht\n");
    EXPECT_TRUE(file.save());
    const SettingsFile read(systemSettingsPath());
    EXPECT_EQ(read.value("InstallPath").toString(), "/home/eva/Zucht");
    EXPECT_EQ(read.value("OWNER_NAME").toString(), "Eva Berg");
    EXPECT_EQ(failures.told.size(), 1);
}

// The user's settings and the designs read and write their files here too: a
// damaged one is told at its first read, once, saying that the defaults are
// in use; it is kept byte for byte beside, and the run's saves write a sound
// file that the next run reads without a word.
TEST(SettingsFile, ADamagedUserOrDesignFileIsToldAtItsFirstReadAndKeptBeside)
{
    struct Case
    {
        const char *application;
        std::function<void(int)> change; // writes a value and syncs
        std::function<int()> read;
        int inFile; // what the damaged file holds for it
    };
    const Case cases[] = {
        {"Sqbk2",
         [](int n) {
             ProgramSettings::instance().writeInt(SettingId::Width, 250 + n);
             ProgramSettings::instance().sync();
         },
         [] { return ProgramSettings::instance().readInt(SettingId::Width); }, 1024},
        {"QB2_Tree",
         [](int n) {
             BaumDesign::instance().setString(51, QString::number(250 + n));
             BaumDesign::instance().sync();
         },
         [] { return BaumDesign::instance().intValue(51); }, 300},
    };
    const QByteArray damaged = QByteArrayLiteral("MSIZE=300\nWIDTH=1024\n\0\0\0\0");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.application);
        const QString path = SettingsFile::userPath("Nagerwerk", c.application);
        putSettingsFile(path, damaged);
        SingletonRegistry::resetAll();
        ToldSettingsFailures failures;
        EXPECT_NE(c.read(), c.inFile) << "nothing is read from it";
        ASSERT_EQ(failures.told.size(), 1) << "told at the first read";
        const QString &told = failures.told[0];
        EXPECT_TRUE(told.startsWith("Einstellungen | ")) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path) + "\n")) << told.toStdString();
        EXPECT_TRUE(told.contains("Zeile 3")) << told.toStdString();
        EXPECT_TRUE(told.contains("Standardwerte")) << told.toStdString();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path + ".damaged"))) << told.toStdString();
        EXPECT_EQ(settingsBytes(path + ".damaged"), damaged) << "kept byte for byte";

        c.change(1);
        c.change(2);
        EXPECT_EQ(failures.told.size(), 1) << failures.told.join("\n").toStdString();
        EXPECT_EQ(SettingsFile(path).found(), SettingsFile::Found::Settings);
        EXPECT_EQ(c.read(), 252);
        SingletonRegistry::resetAll(); // the next run
        EXPECT_EQ(c.read(), 252);
        EXPECT_EQ(failures.told.size(), 1);
        EXPECT_EQ(settingsBytes(path + ".damaged"), damaged);
    }
}

// One that cannot be read (a folder in its place) goes aside the same way;
// a second damaged file takes the next free name.
TEST(SettingsFile, AnUnreadFileIsPutAsideUnderTheNextFreeName)
{
    const QString path = SettingsFile::userPath("Nagerwerk", "QB2_Tree");
    putSettingsFile(path + ".damaged", "schon da");
    ASSERT_TRUE(QDir().mkpath(path + "/inhalt"));
    ToldSettingsFailures failures;
    SettingsFile file(path);
    EXPECT_EQ(file.found(), SettingsFile::Found::Unreadable);
    file.putAsideWhenUnread();
    ASSERT_EQ(failures.told.size(), 1);
    EXPECT_TRUE(failures.told[0].contains(QDir::toNativeSeparators(path + ".damaged2"))) << failures.told[0].toStdString();
    EXPECT_TRUE(QFileInfo(path + ".damaged2/inhalt").isDir());
    EXPECT_EQ(settingsBytes(path + ".damaged"), "schon da");
    EXPECT_EQ(file.found(), SettingsFile::Found::Nothing);
    file.setValue("A", 1);
    ASSERT_TRUE(file.save());
    EXPECT_EQ(SettingsFile(path).value("A").toInt(), 1);

    SettingsFile(path).putAsideWhenUnread();
    putSettingsFile(path, "A=1\n\x01");
    SettingsFile(path).putAsideWhenUnread();
    SettingsFile(path).putAsideWhenUnread();
    EXPECT_EQ(failures.told.size(), 2) << "a sound or missing file is not told";
    EXPECT_EQ(settingsBytes(path + ".damaged3"), "A=1\n\x01");
}

// A damaged file still tells what its sound lines hold: the start takes the
// data folder from there. A line that is damaged itself, or one below a
// damaged section line, tells nothing.
TEST(SettingsFile, ADamagedFileTellsWhatItsSoundLinesHold)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *installPath; // null: none
    };
    const Case cases[] = {
        {"damaged below", "[General]\r\nInstallPath=/home/eva/Zucht\r\nPFCLOSE=\x01\r\n", "/home/eva/Zucht"},
        {"damaged above, escaped and quoted", "\x02\x03\nInstallPath=\"/home/eva/M\\xfcnster, alt\"\n",
         "/home/eva/Münster, alt"},
        {"the last of two", "InstallPath=/a\n\x89PNG\nInstallPath=/b\n", "/b"},
        {"the line itself damaged", "PFCLOSE=1\nInstallPath=/home/eva/\x01Zucht\n", nullptr},
        {"no UTF-8", "InstallPath=/home/eva/M\xfcnster\n", nullptr},
        {"in another section", "[Fremd]\nInstallPath=/x\n\x01\n", nullptr},
        {"below a damaged section line", "[Gen\xffral]\nInstallPath=/x\n", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        putSettingsFile(systemSettingsPath(), c.bytes);
        const SettingsFile file(systemSettingsPath());
        ASSERT_EQ(file.found(), SettingsFile::Found::Damaged);
        EXPECT_EQ(file.value("InstallPath"), QVariant()) << "a damaged file gives nothing to its readers";
        EXPECT_EQ(file.valueOnSoundLine("InstallPath"), c.installPath ? QVariant(QString::fromUtf8(c.installPath)) : QVariant());
    }
}

// Kept in a dotfiles folder and linked: a save writes the link's target, in
// the target's folder, and the link stays. The temporary is a new file: a
// link planted at its name is not written through.
TEST(SettingsFile, ALinkedFileIsWrittenThroughItsLink)
{
    writeOldSettings();
    const QString dotfiles = testenv::home() + "/dotfiles/quiek/";
    QDir().mkpath(dotfiles);
    const QString target = dotfiles + "Sqbk2.ini";
    ASSERT_TRUE(QFile::rename(systemSettingsPath(), target));
    ASSERT_EQ(::symlink("../../dotfiles/quiek/Sqbk2.ini", QFile::encodeName(systemSettingsPath()).constData()), 0);
    const QString victim = testenv::home() + "/fremd.txt";
    putSettingsFile(victim, "bleibt");
    ASSERT_TRUE(QFile::link(victim, dotfiles + ".Sqbk2.ini." + QString::number(::getpid()) + ".new"));
    SettingsFile file(systemSettingsPath());
    EXPECT_EQ(file.value("InstallPath").toString(), "/home/eva/Quiekhaus");
    changeOwnerLines(file);
    ASSERT_TRUE(file.save());
    EXPECT_TRUE(QFileInfo(systemSettingsPath()).isSymLink());
    EXPECT_EQ(SettingsFile(target).value("OWNER_TOWN").toString(), "Würzburg");
    EXPECT_EQ(SettingsFile(target).value("InstallPath").toString(), "/home/eva/Quiekhaus");
    EXPECT_EQ(settingsBytes(victim), "bleibt");
    EXPECT_EQ(QDir(dotfiles).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Sqbk2.ini"});
    EXPECT_EQ(QDir(QFileInfo(systemSettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"Sqbk2.ini"});
    file.setValue("PFCLOSE", 0);
    ASSERT_TRUE(file.save()) << "the next save finds the file as it left it";
    EXPECT_EQ(SettingsFile(systemSettingsPath()).value("PFCLOSE").toInt(), 0);
}

// A damaged file reached through a link is its target: kept aside in the
// target's folder, the link left standing, so that the next save writes a
// sound file through it.
TEST(SettingsFile, ALinkedDamagedFileIsPutAsideBesideItsTarget)
{
    const QString dotfiles = testenv::home() + "/dotfiles/quiek/";
    const QString target = dotfiles + "Sqbk2.ini";
    const QByteArray damaged = "InstallPath=/home/eva/Zucht\nPFCLOSE=1\n\x01\n";
    putSettingsFile(target, damaged);
    QDir().mkpath(QFileInfo(systemSettingsPath()).absolutePath());
    ASSERT_EQ(::symlink("../../dotfiles/quiek/Sqbk2.ini", QFile::encodeName(systemSettingsPath()).constData()), 0);
    ToldSettingsFailures failures;
    SettingsFile file(systemSettingsPath());
    ASSERT_EQ(file.found(), SettingsFile::Found::Damaged);
    EXPECT_EQ(file.asidePath(), target + ".damaged");
    file.putAsideWhenUnread();
    ASSERT_EQ(failures.told.size(), 1);
    EXPECT_TRUE(failures.told[0].contains(QDir::toNativeSeparators(target + ".damaged"))) << failures.told[0].toStdString();
    EXPECT_EQ(settingsBytes(target + ".damaged"), damaged) << "kept byte for byte";
    EXPECT_TRUE(QFileInfo(systemSettingsPath()).isSymLink()) << "the link stays";
    EXPECT_EQ(QDir(QFileInfo(systemSettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"Sqbk2.ini"});

    file.setValue("PFCLOSE", 1);
    ASSERT_TRUE(file.save());
    EXPECT_TRUE(QFileInfo(systemSettingsPath()).isSymLink());
    EXPECT_EQ(SettingsFile(target).found(), SettingsFile::Found::Settings);
    EXPECT_EQ(SettingsFile(target).value("PFCLOSE").toInt(), 1);
    EXPECT_EQ(QDir(dotfiles).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"Sqbk2.ini", "Sqbk2.ini.damaged"}));
    EXPECT_EQ(failures.told.size(), 1);
}

// Only the temporaries this file's saves make, and only those of runs that
// ended: a running program may be saving the same file.
TEST(SettingsFile, TheTemporariesOfEndedRunsGoWhenTheFileIsRead)
{
    writeOldSettings();
    const ChildRun ended = ChildRun::run([](int out) {
        const QByteArray pid = QByteArray::number(::getpid());
        (void)!::write(out, pid.constData(), size_t(pid.size()));
        ::_exit(0);
    });
    ASSERT_TRUE(ended.exitedCleanly());
    const QString folder = QFileInfo(systemSettingsPath()).absolutePath() + '/';
    const QString dead = QString::fromLatin1(ended.report);
    const QString own = QString::number(::getpid());
    const QString running = QString::number(::getppid());
    const QStringList kept{".Sqbk2.ini." + own + ".new",     ".Sqbk2.ini." + running + ".new",
                           ".Sqbk2.ini.abc.new",             ".Sqbk2.ini." + dead + ".new.bak",
                           "Sqbk2.ini." + dead + ".new",     ".Other.ini." + dead + ".new",
                           ".Sqbk2.ini.x" + dead + ".new"};
    for (const QString &name : kept + QStringList{".Sqbk2.ini." + dead + ".new"})
        putSettingsFile(folder + name, "halb");
    const SettingsFile file(systemSettingsPath());
    QStringList expected = kept + QStringList{"Sqbk2.ini"};
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}
