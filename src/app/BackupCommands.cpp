#include "BackupCommands.h"

#include "AppPaths.h"
#include "BackKonfHintDlg.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BackupCommands)
};

QString failureTitle()
{
    return Texts::tr("Sicherungskopie...");
}

bool pack(QWidget *parent, const QString &archive, const QList<CabEntry> &entries)
{
    Result<void> packed;
    {
        CabArchiveProgress progress(parent, Texts::tr("Archivierungsfortschritt"));
        packed = CabArchive::pack(archive, entries, progress.callback());
    }
    if (!packed)
        BackupFiles::showFailure(parent, failureTitle(), packed.error());
    return bool(packed);
}

void reportSuccess(QWidget *parent)
{
    MessageBoxes::information(parent, Texts::tr("Sicherungskopie..."),
                              Texts::tr("Die Sicherungskopie wurde erfolgreich erstellt!"));
    BackupFiles::recordBackup();
}

} // namespace

namespace BackupCommands {

bool backup(QWidget *parent)
{
    BackKonfHintDlg hint(parent);
    if (hint.exec() != QDialog::Accepted)
        return false;
    if (isOldWindows())
        return backup98(parent);
    // The dialog proposes the dated name the automatic backup uses, in the backup folder.
    const QString proposed = BackupFiles::datedName(AppPaths::instance().backupDir(), Clock::today())
        + QStringLiteral(".cab");
    QString name = FileDialogs::getSaveFileName(parent, Texts::tr("Sicherungskopie anlegen..."), proposed,
                                                QStringLiteral("*.cab"));
    if (name.isEmpty())
        return false;
    if (!name.endsWith(QStringLiteral(".cab")))
        name += QStringLiteral(".cab");
    if (!archiveDatabase(parent, name))
        return false;
    reportSuccess(parent);
    return true;
}

bool archiveDatabase(QWidget *parent, const QString &name)
{
    if (const auto flushed = BackupFiles::flushStore(); !flushed) {
        BackupFiles::showFailure(parent, failureTitle(), flushed.error());
        return false;
    }
    const AppPaths &paths = AppPaths::instance();
    if (!pack(parent, name, BackupFiles::tableEntries(paths.basePath())))
        return false;
    if (ProgramSettings::instance().readSystemInt(SettingId::Picsave) == 0)
        return true;
    const QString pictures = BackupFiles::pictureArchiveName(name);
    const QList<CabEntry> entries = BackupFiles::pictureEntries(paths.pixDir());
    if (entries.isEmpty()) {
        // No pictures: an older archive of this name would be restored as if it belonged here.
        QFile::remove(pictures);
        return true;
    }
    return pack(parent, pictures, entries);
}

bool backup98(QWidget *parent)
{
    const QString folder = FileDialogs::getExistingDirectory(
        parent,
        Texts::tr("Wählen Sie ein Verzeichnis/Laufwerk in dem/auf dem die Sicherungskopie erstellt werden soll..."),
        AppPaths::instance().backupDir());
    if (folder.isEmpty())
        return false;
    const QString stamp = QLocale::system().toString(Clock::now(), QStringLiteral("ddMMMyyyy_hhmm"));
    const QString target = BackupFiles::withoutTrailingSeparator(folder) + QLatin1Char('/') + stamp;
    Result<void> copied = BackupFiles::flushStore();
    if (copied)
        copied = BackupFiles::copyInto(BackupFiles::tableFiles(AppPaths::instance().basePath()), target);
    if (!copied) {
        BackupFiles::showFailure(parent, failureTitle(), copied.error());
        return false;
    }
    reportSuccess(parent);
    return true;
}

} // namespace BackupCommands
