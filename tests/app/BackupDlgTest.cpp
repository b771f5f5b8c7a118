/*
 * Tests the backup settings dialog and its summary dialog through the ProgramSettings keys they
 * read and write. Widgets are found by object name with child(), which also reports any missing
 * name as a failure. A dialog fills its widgets from the stored keys when it is built, enables its
 * groups from the switch and the storage choice, and writes the keys only when ok is pressed. The
 * folder button goes through the FileDialogs hook. The summary dialog opens the settings dialog
 * from its change button and shows the new settings once that dialog has closed.
 */
#include "AppPaths.h"
#include "BackKonfHintDlg.h"
#include "BackupDlg.h"
#include "FileDialogs.h"
#include "ProgramSettings.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The stored texts of keys 128 to 138, in key order.
QStringList backupKeys()
{
    // Eleven values, keys 128 to 138; tests compare the whole list, so any write to one of these
    // keys shows up.
    QStringList values;
    for (int key = 128; key <= 138; ++key)
        values.append(ProgramSettings::instance().readSystemString(key));
    return values;
}

template<typename T>
T *child(QWidget &dialog, const char *name)
{
    // EXPECT rather than ASSERT, because ASSERT_* only works in functions returning void; the name
    // goes into the failure message.
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

class BackupDlgTest : public ::testing::Test
{
protected:
    // Points the paths at the test home, so backupDir() is the folder shown as the default target.
    void SetUp() override { AppPaths::instance().init(testenv::home() + QStringLiteral("/data/")); }
};

} // namespace

// Frequenz "2" checks period2, Backover "0" checks overwrite and so enables confirm, Startback "0"
// and GraSave "0" leave their boxes unticked; after and designs come up ticked without a key set
// here, and an empty target shows backupDir() with native separators.
TEST_F(BackupDlgTest, ShowsTheStoredSettings)
{
    ProgramSettings::instance().writeSystemString(SettingId::Backup, "1");
    ProgramSettings::instance().writeSystemString(SettingId::Frequenz, "2");
    ProgramSettings::instance().writeSystemString(SettingId::Backover, "0");
    ProgramSettings::instance().writeSystemString(SettingId::Startback, "0");
    ProgramSettings::instance().writeSystemString(SettingId::GraSave, "0");
    BackupDlg dialog;
    EXPECT_TRUE(child<QCheckBox>(dialog, "backup")->isChecked());
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), QStringLiteral("AKTIVIERT"));
    EXPECT_TRUE(child<QRadioButton>(dialog, "period2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, "overwrite")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "confirm")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(dialog, "before")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "after")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "graphics")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(dialog, "designs")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "target")->text(), QDir::toNativeSeparators(AppPaths::instance().backupDir()));
}

// Cancel must leave all eleven keys as they were even after clicks; ok writes each of them.
TEST_F(BackupDlgTest, TakingOverWritesEveryKeyAndCancelWritesNone)
{
    ProgramSettings::instance().writeSystemString(SettingId::Backup, "1");
    const QStringList before = backupKeys();
    {
        BackupDlg dialog;
        QTest::mouseClick(child<QRadioButton>(dialog, "period0"), Qt::LeftButton);
        child<QCheckBox>(dialog, "pictures")->setChecked(false);
        child<QAbstractButton>(dialog, "cancel")->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(backupKeys(), before);

    BackupDlg dialog;
    child<QRadioButton>(dialog, "period0")->click();
    child<QRadioButton>(dialog, "overwrite")->click();
    child<QCheckBox>(dialog, "confirm")->setChecked(false);
    child<QLineEdit>(dialog, "target")->setText(QStringLiteral("/mnt/sicherung"));
    child<QCheckBox>(dialog, "after")->setChecked(false);
    child<QCheckBox>(dialog, "designs")->setChecked(false);
    child<QAbstractButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The ninth value is the target and holds the typed path as entered.
    EXPECT_EQ(backupKeys(), (QStringList{"1", "0", "0", "0", "1", "1", "0", "01.01.2006", "/mnt/sicherung", "1", "0"}));
}

// With the switch off the period and storage groups are disabled; on ok the ninth value, the
// target, stays empty even though a folder was typed.
TEST_F(BackupDlgTest, WithTheBackupOffOnlyItsSwitchAndTheFilesAreWritten)
{
    BackupDlg dialog;
    EXPECT_FALSE(child<QWidget>(dialog, "period")->isEnabled());
    EXPECT_FALSE(child<QWidget>(dialog, "storage")->isEnabled());
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), QStringLiteral("Deaktiviert"));
    child<QLineEdit>(dialog, "target")->setText(QStringLiteral("/anderswo"));
    child<QCheckBox>(dialog, "graphics")->setChecked(false);
    child<QAbstractButton>(dialog, "ok")->click();
    EXPECT_EQ(backupKeys(), (QStringList{"0", "1", "1", "1", "1", "0", "1", "01.01.2006", "", "1", "1"}));
}

// Ticking the switch only changes the status text; the period group stays disabled while the
// dialog is open.
TEST_F(BackupDlgTest, TickingTheSwitchChangesOnlyTheStatus)
{
    BackupDlg dialog;
    QTest::mouseClick(child<QCheckBox>(dialog, "backup"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), QStringLiteral("AKTIVIERT"));
    EXPECT_FALSE(child<QWidget>(dialog, "period")->isEnabled());
}

TEST_F(BackupDlgTest, TheConfirmationFollowsTheStorageChoice)
{
    ProgramSettings::instance().writeSystemString(SettingId::Backup, "1");
    BackupDlg dialog;
    auto *confirm = child<QCheckBox>(dialog, "confirm");
    // The stored settings give the new-file choice here, so confirm starts disabled.
    EXPECT_FALSE(confirm->isEnabled());
    child<QRadioButton>(dialog, "overwrite")->click();
    EXPECT_TRUE(confirm->isEnabled());
    // Ticking confirm does not change the storage choice, and going back to newFile disables it
    // again.
    confirm->click();
    EXPECT_TRUE(child<QRadioButton>(dialog, "overwrite")->isChecked());
    child<QRadioButton>(dialog, "newFile")->click();
    EXPECT_FALSE(confirm->isEnabled());
}

TEST_F(BackupDlgTest, TheFolderButtonTakesTheChosenFolder)
{
    QList<FileRequest> asked;
    // The first request is answered with a folder and the second with an empty text, which must
    // leave the field alone.
    FileDialogs::setHook([&](const FileRequest &request) {
        asked.append(request);
        return asked.size() == 1 ? QStringLiteral("/media/stick") : QString();
    });
    BackupDlg dialog;
    auto *target = child<QLineEdit>(dialog, "target");
    const QString start = target->text();
    child<QAbstractButton>(dialog, "browse")->click();
    EXPECT_EQ(target->text(), QStringLiteral("/media/stick"));
    child<QAbstractButton>(dialog, "browse")->click();
    EXPECT_EQ(target->text(), QStringLiteral("/media/stick"));
    ASSERT_EQ(asked.size(), 2);
    // The request asks for a directory and starts from the text that was in the field.
    EXPECT_EQ(asked[0].kind, FileRequest::Directory);
    EXPECT_EQ(asked[0].directory, start);
}

TEST_F(BackupDlgTest, TheHintShowsTheConfigurationAndItsChanges)
{
    ProgramSettings::instance().writeSystemString(SettingId::Backup, "1");
    ProgramSettings::instance().writeSystemString(SettingId::Targetpath, "/mnt/<sich>");
    BackKonfHintDlg hint;
    // The target is shown as stored, brackets included; without other keys the summary reads
    // weekly, a new file each time and everything included.
    EXPECT_EQ(hint.summary(), QStringLiteral("Aktuelle Konfiguration\nAutomatische Sicherung aktiviert \nAblage: "
                                             "weekly\nSpeichern: immer als neue Datei\nZielverzeichnis: /mnt/<sich>\n"
                                             "inklusive Bilder, inklusive Grafiken, inklusive Designs"));
    // A zero timer fires once the change button's modal dialog runs its own event loop; the lambda
    // edits that dialog and presses ok, and the click below then returns.
    QTimer::singleShot(0, [] {
        auto *settingsDialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(settingsDialog);
        settingsDialog->findChild<QCheckBox *>("designs")->setChecked(false);
        settingsDialog->findChild<QRadioButton *>("period2")->click();
        settingsDialog->findChild<QAbstractButton *>("ok")->click();
    });
    child<QAbstractButton>(hint, "change")->click();
    // The summary is built again after the dialog closes, showing the monthly period and the
    // designs left out.
    EXPECT_TRUE(hint.summary().contains(QStringLiteral("Ablage: monthly")));
    EXPECT_TRUE(hint.summary().contains(QStringLiteral("inklusive Grafiken, ohne Designs")));
}
