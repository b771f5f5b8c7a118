#include "BackupFiles.h"
#include "InfoKeys.h"

#include "Clock.h"
#include "DiskSync.h"
#include "FileCopy.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreInfo.h"
#include "TableFolders.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// The translation context of this file's texts, named so that lupdate finds it.
struct FileTexts
{
    Q_DECLARE_TR_FUNCTIONS(BackupFiles)
};

Error replaceFailed(const QString &to, const QString &detail)
{
    return Error::io(FileTexts::tr("Die Datei %1 konnte nicht ersetzt werden.").arg(to), detail);
}

Error copyFailed(const QString &from, const QString &to, const QString &detail = {})
{
    return Error::io(FileTexts::tr("Die Datei %1 konnte nicht nach %2 kopiert werden.").arg(from, to), detail);
}
} // namespace

namespace BackupFiles {

QFileInfoList tableFiles(const QString &folder)
{
    // A table and its memo file caught half-way through their replacement
    // would be copied as a pair that does not belong together.
    if (const auto finished = TableFolders::finishInterruptedIn(folder); !finished)
        qWarning().noquote() << finished.error().text << finished.error().detail;
    static const QStringList patterns{QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")};
    QFileInfoList files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!info.isSymLink())
            files.append(info);
    }
    return files;
}

QList<CabEntry> tableEntries(const QString &folder)
{
    QList<CabEntry> entries;
    for (const QFileInfo &info : tableFiles(folder))
        entries.append({info.fileName(), info.absoluteFilePath()});
    return entries;
}

QList<CabEntry> pictureEntries(const QString &pixFolder)
{
    static const QStringList patterns{QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp"),
                                      QStringLiteral("*.mng")};
    const QDir root(pixFolder);
    QStringList paths;
    QDirIterator it(pixFolder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isSymLink())
            paths.append(info.absoluteFilePath());
    }
    paths.sort();
    QList<CabEntry> entries;
    for (const QString &path : std::as_const(paths)) {
        QString name = root.relativeFilePath(path);
        entries.append({name.replace(QLatin1Char('/'), QLatin1Char('\\')), path});
    }
    return entries;
}

QString datedName(const QString &folder, const QDate &day)
{
    QString name = folder;
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    return name + QStringLiteral("quibu_ab_") + day.toString(QStringLiteral("yyyy_MM_dd"));
}

QString pictureArchiveName(const QString &archive)
{
    QString name = archive;
    return name.insert(std::max<qsizetype>(0, name.size() - 4), QStringLiteral("_pix"));
}

Result<void> moveSynced(const QString &from, const QString &to)
{
    if (auto synced = DiskSync::file(from); !synced)
        return replaceFailed(to, synced.error().detail);
    return moveUnsynced(from, to);
}

Result<void> moveUnsynced(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return replaceFailed(to, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

Result<void> replaceWith(const QString &from, const QString &to)
{
    if (auto moved = moveSynced(from, to); !moved)
        return moved;
    if (auto synced = DiskSync::folderOf(to); !synced)
        return replaceFailed(to, synced.error().detail);
    return {};
}

Result<void> copyChecked(const QString &from, const QString &to)
{
    if (auto copied = FileCopy::withTime(from, to); !copied) {
        QFile::remove(to);
        return copyFailed(from, to, copied.error().detail);
    }
    if (!FileCopy::sameContent(from, to)) {
        QFile::remove(to);
        return copyFailed(from, to);
    }
    return {};
}

Result<void> copyFile(const QString &from, const QString &to)
{
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    if (auto copied = copyChecked(from, partial); !copied)
        return copied;
    if (auto replaced = replaceWith(partial, to); !replaced) {
        QFile::remove(partial);
        return copyFailed(from, to, replaced.error().detail);
    }
    return {};
}

Result<void> copyInto(const QFileInfoList &files, const QString &folder)
{
    if (!QDir().mkpath(folder))
        return Error::io(FileTexts::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(folder));
    for (const QFileInfo &file : files) {
        if (auto copied = copyFile(file.absoluteFilePath(), folder + QLatin1Char('/') + file.fileName()); !copied)
            return copied;
    }
    return {};
}

QString withoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

QString unusedName(const QString &name)
{
    QString candidate = name;
    for (int counter = 2; QFileInfo::exists(candidate); ++counter)
        candidate = name + QLatin1Char('_') + QString::number(counter);
    return candidate;
}

Result<void> flushStore()
{
    return ObjectDataStore::instance().flushDatabase();
}

void recordBackup()
{
    ProgramSettings::instance().writeSystemString(SettingId::LastBackup,
                                                  Clock::today().toString(QStringLiteral("dd.MM.yyyy")));
    ObjectDataStore &store = ObjectDataStore::instance();
    if (store.isOpen(ObjectDataStore::TableId::Inforp))
        store.info().setInfo(infokey::BackupLast, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
}

void showFailure(QWidget *parent, const QString &title, const Error &error)
{
    QString text = error.text;
    if (!error.detail.isEmpty())
        text += QStringLiteral("\n\n") + error.detail;
    MessageBoxes::warning(parent, title, text);
}

} // namespace BackupFiles
