/*
 * Runs the backup from the menu. backup first shows the configuration hint. On old Windows it then
 * copies the table files into a time-stamped folder the user picks. Everywhere else it asks for a
 * .cab name that may not overwrite the cabinet being restored, flushes the database and packs it.
 * A success is confirmed to the user and recorded; a failure is shown and the command returns
 * false.
 */
#include "BackupCommands.h"

#include "AppPaths.h"
#include "BackKonfHintDlg.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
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

// Each archive under a progress window of its own.
BackupFiles::CabinetPacker packer(QWidget *parent)
{
    return [parent](const QString &archive, const QList<CabEntry> &entries) {
        CabArchiveProgress progress(parent, Texts::tr("Archivierungsfortschritt"));
        return CabArchive::packAside(archive, entries, progress.callback());
    };
}

// The archive name the user chooses, ".cab" added; never one that writes over
// the cabinet being restored. Empty when the user cancels.
QString chosenArchive(QWidget *parent, const QString &restoring)
{
    // The name offered is computed once and offered again after every refused choice.
    const QString offered
        = BackupFiles::offeredArchiveName(AppPaths::instance().backupDir(), Clock::today(), restoring);
    // The loop ends only with an accepted name or with a cancel.
    for (;;) {
        QString name = FileDialogs::getSaveFileName(parent, Texts::tr("Sicherungskopie anlegen..."), offered,
                                                    QStringLiteral("*.cab"));
        if (name.isEmpty())
            return {};
        // The check is case-sensitive, so "X.CAB" becomes "X.CAB.cab".
        if (!name.endsWith(QStringLiteral(".cab")))
            name += QStringLiteral(".cab");
        if (!BackupFiles::writesOver(name, restoring))
            return name;
        MessageBoxes::warning(parent, failureTitle(),
                              Texts::tr("Unter dem Namen %1 würde die Sicherungskopie überschrieben, die "
                                        "wiederhergestellt werden soll (%2), oder ihre Bilder.\n\nBitte wählen Sie "
                                        "einen anderen Namen.")
                                  .arg(QDir::toNativeSeparators(name), QDir::toNativeSeparators(restoring)));
    }
}

void reportSuccess(QWidget *parent)
{
    MessageBoxes::information(parent, Texts::tr("Sicherungskopie..."),
                              Texts::tr("Die Sicherungskopie wurde erfolgreich erstellt!"));
    // Recorded only after the success message, so a failed backup is never recorded.
    BackupFiles::recordBackup();
}

} // namespace

namespace BackupCommands {

bool backup(QWidget *parent, ObjectDataStore &store, const QString &restoring)
{
    BackKonfHintDlg hint(parent);
    if (hint.exec() != QDialog::Accepted)
        return false;
    // Old Windows leaves out the cabinet and name dialog entirely and goes to the folder copy.
    if (isOldWindows())
        return backup98(parent);
    // The dialog proposes the dated name the automatic backup uses, in the backup folder.
    const QString name = chosenArchive(parent, restoring);
    if (name.isEmpty() || !archiveDatabase(parent, store, name))
        return false;
    reportSuccess(parent);
    return true;
}

bool archiveDatabase(QWidget *parent, ObjectDataStore &store, const QString &name)
{
    // A failed flush and a failed pack both end in the same report below, and packing is skipped
    // after a failed flush.
    Result<void> packed = store.flushDatabase();
    if (packed) {
        const bool withPictures = ProgramSettings::instance().readSystemInt(SettingId::Picsave) != 0;
        const QList<CabEntry> pictures
            = withPictures ? BackupFiles::pictureEntries(AppPaths::instance().pixDir()) : QList<CabEntry>();
        // Both archives get the same kind of packer, so each opens its own progress window under
        // the same title.
        packed = BackupFiles::packBackup(store, name, pictures, packer(parent), packer(parent));
    }
    if (!packed)
        BackupFiles::showFailure(parent, failureTitle(), packed.error());
    return bool(packed);
}

bool backup98(QWidget *parent)
{
    const QString folder = FileDialogs::getExistingDirectory(
        parent,
        Texts::tr("Wählen Sie ein Verzeichnis/Laufwerk in dem/auf dem die Sicherungskopie erstellt werden soll..."),
        AppPaths::instance().backupDir());
    if (folder.isEmpty())
        return false;
    // The stamp holds the day, the month abbreviated in the system locale, the year, and then the
    // hour and minute, so two backups in the same minute share a folder.
    const QString stamp = QLocale::system().toString(Clock::now(), QStringLiteral("ddMMMyyyy_hhmm"));
    // The trailing separator is removed first, so the one added here is not doubled.
    const QString target = BackupFiles::withoutTrailingSeparator(folder) + QLatin1Char('/') + stamp;
    // The store is flushed before the table files are copied; a failed flush skips the copy.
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
