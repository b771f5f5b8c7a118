/*
 * Asks for an archive name, flushes the store, packs the data folder's tables into a cab archive
 * under a progress dialog, and on success reports it and records the backup. Each failure is shown
 * under the same title and returns false.
 */
#include "EmergencyBackup.h"

#include "BackupFiles.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"

#include <QCoreApplication>

namespace {
// The translation context of this file's texts, named so that lupdate finds it.
struct EmergencyTexts
{
    Q_DECLARE_TR_FUNCTIONS(EmergencyBackup)
};
} // namespace

bool makeEmergencyBackup(const QString &folder)
{
    QString name = FileDialogs::getSaveFileName(nullptr, EmergencyTexts::tr("Sicherungskopie anlegen..."), QString(),
                                                QStringLiteral("*.cab"));
    if (name.isEmpty())
        return false;
    // The extension check is case-sensitive, so a name such as "x.CAB" becomes "x.CAB.cab".
    if (!name.endsWith(QStringLiteral(".cab")))
        name += QStringLiteral(".cab");
    const QString title = EmergencyTexts::tr("Sicherungskopie...");
    // The store is flushed before packing, so the archive takes the tables as they stand on disk
    // with the latest changes.
    if (const auto flushed = BackupFiles::flushStore(); !flushed) {
        BackupFiles::showFailure(nullptr, title, flushed.error());
        return false;
    }
    Result<void> packed;
    {
        CabArchiveProgress progress(nullptr, EmergencyTexts::tr("Archivierungsfortschritt"));
        packed = CabArchive::pack(name, BackupFiles::tableEntries(folder), progress.callback());
    }
    if (!packed) {
        BackupFiles::showFailure(nullptr, title, packed.error());
        return false;
    }
    MessageBoxes::information(nullptr, title, EmergencyTexts::tr("Die Sicherungskopie wurde erfolgreich erstellt!"));
    // The backup is recorded only after the success message has been shown.
    BackupFiles::recordBackup();
    return true;
}
