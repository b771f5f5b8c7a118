#include "BackupFiles.h"
#include "InfoKeys.h"

#include "AppPaths.h"
#include "BackupRestore.h"
#include "Clock.h"
#include "DiskSync.h"
#include "FileCopy.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreInfo.h"
#include "SystemFiles.h"
#include "TableFolders.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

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
    for (const QFileInfo &info : tableFiles(folder)) {
        if (BackupRestore::isStoreFile(info.fileName()))
            entries.append({info.fileName(), info.absoluteFilePath()});
    }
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
    if (auto renamed = SystemFiles::rename(from, to); !renamed)
        return replaceFailed(to, renamed.error().detail);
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

Result<void> checkTableArchive(const QString &archive)
{
    // Unpacked where a restore stages a backup: on the tables' disk, with room for them.
    BackupRestore::dropLeftovers();
    QTemporaryDir unpacked(BackupRestore::stagingTemplate());
    Result<void> checked = unpacked.isValid()
                               ? Result<void>()
                               : Result<void>(Error::io(FileTexts::tr("Der Ordner zum Prüfen konnte nicht angelegt "
                                                                      "werden."),
                                                        unpacked.errorString()));
    if (checked) {
        const auto names = CabArchive::unpack(archive, CabKind::Tables, unpacked.path());
        checked = names ? BackupRestore::check(unpacked.path()) : Result<void>(names.error());
    }
    if (!checked)
        return Error::corrupt(FileTexts::tr("Die Sicherungskopie lässt sich nicht vollständig zurücklesen und wurde "
                                            "nicht gespeichert."),
                              checked.error().text + QLatin1Char('\n') + checked.error().detail);
    return {};
}

namespace {

// The tables into place, the earlier picture archive aside until the new
// pair is there: a failure before the tables are in place puts it back; a
// kill leaves tables without pictures, never beside pictures of another date.
Result<void> replacePair(const QString &archive, const QString &tablesPart, const QString &picturesPart)
{
    const QString pictures = pictureArchiveName(archive);
    const QFileInfo info(pictures);
    const QString aside = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".alt");
    const bool hadPictures = QFileInfo::exists(pictures);
    if (hadPictures) {
        QFile::remove(aside);
        if (auto moved = moveUnsynced(pictures, aside); !moved)
            return moved;
    }
    Result<void> done = moveSynced(tablesPart, archive);
    if (!done && hadPictures) {
        (void)moveUnsynced(aside, pictures);
        return done;
    }
    if (done && !picturesPart.isEmpty())
        done = moveSynced(picturesPart, pictures);
    if (done) {
        if (auto synced = DiskSync::folderOf(archive); !synced)
            done = replaceFailed(archive, synced.error().detail);
    }
    if (hadPictures)
        QFile::remove(aside);
    return done;
}

} // namespace

Result<void> packBackup(const QString &archive, const QList<CabEntry> &pictures, const CabinetPacker &packTables,
                        const CabinetPacker &packPictures)
{
    const auto tables = packTables(archive, tableEntries(AppPaths::instance().basePath()));
    if (!tables)
        return tables.error();
    QString picturesPart;
    Result<void> done = checkTableArchive(tables.value());
    if (done && !pictures.isEmpty()) {
        const auto packed = packPictures(pictureArchiveName(archive), pictures);
        if (packed)
            picturesPart = packed.value();
        else
            done = packed.error();
    }
    if (done)
        done = replacePair(archive, tables.value(), picturesPart);
    if (!done) {
        QFile::remove(tables.value());
        if (!picturesPart.isEmpty())
            QFile::remove(picturesPart);
    }
    return done;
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
