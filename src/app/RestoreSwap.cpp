/*
 * Sets aside the current files of each incoming table and moves the incoming files into the data
 * folder in their place. Moves records every rename it makes, and unless keep() is called its
 * destructor reverses them, so any early return rolls the data folder back. keep() is called only
 * after every incoming file and both folders have been synced.
 */
#include "RestoreSwap.h"

#include "BackupFiles.h"
#include "DiskSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QPair>
#include <QSet>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct SwapTexts
{
    Q_DECLARE_TR_FUNCTIONS(RestoreSwap)
};

// A rollback guard: each successful rename is recorded as a pair of from and to, and is undone in
// reverse order when the guard goes out of scope without keep().
class Moves
{
public:
    ~Moves()
    {
        if (m_keep)
            return;
        // Newest first, so each file goes back before an earlier move needs its old place free.
        for (auto it = m_done.crbegin(); it != m_done.crend(); ++it)
            QFile::rename(it->second, it->first);
    }
    Result<void> move(const QString &from, const QString &to)
    {
        // An existing target is refused, so a rename never replaces a file that would then be lost
        // on rollback.
        if (QFileInfo::exists(to) || !QFile::rename(from, to))
            return Error::io(SwapTexts::tr("Die Datei %1 konnte nicht nach %2 verschoben werden.").arg(from, to));
        m_done.append({from, to});
        return {};
    }
    void keep() { m_keep = true; }

private:
    QList<QPair<QString, QString>> m_done;
    bool m_keep = false;
};

} // namespace

Result<void> swapInTables(const QString &dataFolder, const QString &incoming, const QString &keepFolder)
{
    const QFileInfoList arriving = BackupFiles::tableFiles(incoming);
    QSet<QString> tables;
    for (const QFileInfo &file : arriving)
        tables.insert(file.completeBaseName().toLower());
    if (!QDir().mkpath(keepFolder))
        return Error::io(SwapTexts::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(keepFolder));
    Moves moves;
    for (const QFileInfo &file : BackupFiles::tableFiles(dataFolder)) {
        if (!tables.contains(file.completeBaseName().toLower()))
            continue;
        if (auto moved = moves.move(file.absoluteFilePath(), keepFolder + QLatin1Char('/') + file.fileName()); !moved)
            return moved;
    }
    for (const QFileInfo &file : arriving) {
        // The restored tables must be on disk before their names are.
        if (auto synced = DiskSync::file(file.absoluteFilePath()); !synced)
            return synced;
        if (auto moved = moves.move(file.absoluteFilePath(), QDir(dataFolder).filePath(file.fileName())); !moved)
            return moved;
    }
    // A path inside each folder is passed, so folderOf syncs the folder itself and makes its
    // renames durable.
    for (const QString &folder : {QDir(dataFolder).filePath(QStringLiteral(".")), keepFolder + QStringLiteral("/.")}) {
        if (auto synced = DiskSync::folderOf(folder); !synced)
            return synced;
    }
    // Reached only when every move and sync succeeded.
    moves.keep();
    return {};
}
