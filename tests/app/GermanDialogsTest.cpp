/*
 * Checks that, with Qt's German translation installed, the backup command's real file dialog and
 * the standard dialog buttons show German texts, and that the file dialog proposes a name built
 * from the clock's date. The fixture fixes the clock and installs the translator before each test,
 * then removes it afterwards. The file dialog test drives the modal dialogs with nested zero-delay
 * timers: the first clicks the "backup" button, the second inspects, screenshots and rejects the
 * file dialog.
 */
#include "BackupFixture.h"

#include "AppPaths.h"
#include "BackupCommands.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "StartUp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QTranslator>

namespace {

// Qt's own dialogs in German, as the program installs them at start.
class GermanDialogs : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // A fixed date makes the proposed name predictable: 12 December 2026 gives
        // quibu_ab_2026_12_12.cab.
        Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(21, 6)));
        ASSERT_TRUE(StartUp::loadQtTranslation(m_qt)) << "qt6-translations-l10n is installed by the set-up";
        QApplication::installTranslator(&m_qt);
    }
    void TearDown() override
    {
        // Removed while m_qt still exists, so the application never keeps a pointer to the member
        // once it is destroyed.
        QApplication::removeTranslator(&m_qt);
        BackupTest::TearDown();
    }

    QTranslator m_qt;
};

QStringList buttonTexts(const QDialogButtonBox *box)
{
    QStringList texts;
    for (const QAbstractButton *button : box->buttons())
        texts.append(button->text().remove(QLatin1Char('&')));
    return texts;
}

TEST_F(GermanDialogs, TheBackupFileDialogSpeaksGermanAndProposesTheDatedName)
{
    FileDialogs::setHook({}); // the real dialog this time
    QStringList buttons;
    QString proposed;
    QString shot;
    const auto answer = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Inside this void lambda, a failed ASSERT returns only from the lambda.
        ASSERT_TRUE(dialog);
        const auto *box = dialog->findChild<QDialogButtonBox *>();
        ASSERT_TRUE(box);
        buttons = buttonTexts(box);
        proposed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->resize(640, 420);
        QDir().mkpath(QStringLiteral("screenshots"));
        shot = QDir(QStringLiteral("screenshots")).absoluteFilePath(QStringLiteral("backup-file-dialog.png"));
        EXPECT_TRUE(dialog->grab().save(shot));
        // Rejecting the dialog cancels the backup, which the false result checked below confirms.
        dialog->reject();
    };
    QTimer::singleShot(0, [&] {
        QApplication::activeModalWidget()->findChild<QAbstractButton *>(QStringLiteral("backup"))->click();
        // Queued after the click, so it runs inside the file dialog's own event loop once that
        // dialog is the active modal widget.
        QTimer::singleShot(0, answer);
    });
    // Blocks in the nested modal loops until both timers have run.
    EXPECT_FALSE(BackupCommands::backup(nullptr, ObjectDataStore::instance())) << "cancelled in the file dialog";
    EXPECT_TRUE(buttons.contains(QStringLiteral("Speichern"))) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(", ").toStdString();
    EXPECT_EQ(proposed, QStringLiteral("quibu_ab_2026_12_12.cab"));
    EXPECT_GT(QFileInfo(shot).size(), 0);
}

TEST_F(GermanDialogs, StandardButtonsOfMessageBoxesAreGerman)
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                         | QDialogButtonBox::No);
    const QStringList texts = buttonTexts(&box);
    for (const char *german : {"OK", "Abbrechen", "Ja", "Nein"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(german))) << texts.join(", ").toStdString();
}

} // namespace
