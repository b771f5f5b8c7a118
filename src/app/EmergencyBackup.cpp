#include "EmergencyBackup.h"

#include "BackupFiles.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("EmergencyBackup", text);
}
} // namespace

bool makeEmergencyBackup(const QString &folder)
{
    QString name = FileDialogs::getSaveFileName(nullptr, tr("Sicherungskopie anlegen..."), QString(),
                                                QStringLiteral("*.cab"));
    if (name.isEmpty())
        return false;
    if (!name.endsWith(QStringLiteral(".cab")))
        name += QStringLiteral(".cab");
    const QString title = tr("Sicherungskopie...");
    if (const auto flushed = BackupFiles::flushStore(); !flushed) {
        BackupFiles::showFailure(nullptr, title, flushed.error());
        return false;
    }
    Result<void> packed;
    {
        CabArchiveProgress progress(nullptr, tr("Archivierungsfortschritt"));
        packed = CabArchive::pack(name, BackupFiles::tableEntries(folder), progress.callback());
    }
    if (!packed) {
        BackupFiles::showFailure(nullptr, title, packed.error());
        return false;
    }
    MessageBoxes::information(nullptr, title, tr("Die Sicherungskopie wurde erfolgreich erstellt!"));
    BackupFiles::recordBackup();
    return true;
}
