/*
 * Gives a restore or a backup a temporary staging folder inside the data folder, named from one of
 * two templates by kind, and clears what a killed run left there at the next start. sweep does
 * nothing while a swap record is present. Otherwise it deletes staging folders whose names fit the
 * templates and tries to remove the keep folders under backup/, which only succeeds for empty
 * ones.
 */
#include "RestoreStaging.h"

#include "FolderSwap.h"
#include "ObjectDataStore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// QTemporaryDir replaces the trailing XXXXXX with six random characters, which is exactly what
// sweep's pattern of six letters or digits matches.
QString templateFor(const QString &dataFolder, RestoreStaging::Kind kind)
{
    return QDir::cleanPath(dataFolder)
           + (kind == RestoreStaging::Kind::Tables ? QStringLiteral("/.restore-XXXXXX")
                                                   : QStringLiteral("/pix_restore_XXXXXX"));
}

} // namespace

RestoreStaging::RestoreStaging(const ObjectDataStore &store, Kind kind)
    : m_folder(templateFor(store.dataFolder(), kind))
{
}

void RestoreStaging::sweep(const QString &dataFolder)
{
    const QDir data(dataFolder);
    if (data.exists(xbase::FolderSwap::recordName()))
        return;
    static const QRegularExpression staging(QStringLiteral("^(\\.restore-|pix_restore_)[A-Za-z0-9]{6}$"));
    for (const QString &name : data.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = data.filePath(name);
        // Symbolic links are skipped, so removeRecursively never follows one to a folder outside
        // the data folder.
        if (staging.match(name).hasMatch() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
    }
    // The menu's restore keeps the current tables in restore_<yyyyMMdd_hhmm>,
    // the safety copy's in <yyyyMMddhhmm>; one a kill left empty holds nothing.
    const QDir backup(data.filePath(QStringLiteral("backup")));
    static const QRegularExpression keep(QStringLiteral("^(restore_\\d{8}_\\d{4}|\\d{12})(_\\d+)?$"));
    for (const QString &name : backup.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (keep.match(name).hasMatch() && !QFileInfo(backup.filePath(name)).isSymLink())
            backup.rmdir(name); // only an empty one goes
    }
}
