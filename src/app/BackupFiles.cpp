/*
 * Collects the files a backup takes, names the archives, copies and renames files with disk syncs,
 * and packs a checked pair of table and picture cabinets. packBackup drives the main path: the
 * tables are packed under a temporary name through the caller's packer and checked by unpacking
 * them with checkTableArchive, the pictures are packed the same way, and then replacePair moves
 * both into place while the earlier picture archive waits aside. On failure the temporary files
 * are removed and the error text gains a line on what now stands under the name. Durability rests
 * on the order: sync the file, rename it, then sync the folder.
 */
#include "BackupFiles.h"
#include "InfoKeys.h"

#include "BackupRestore.h"
#include "Clock.h"
#include "DiskSync.h"
#include "FileCopy.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RestoreStaging.h"
#include "SettingIds.h"
#include "StoreInfo.h"
#include "SystemFiles.h"
#include "TableFolders.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>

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

// The detail stays empty when the copy succeeded but its content differs.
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
    // Without QDir::CaseSensitive the patterns match any case, so TABLE.DBF is taken; QDir::Name
    // gives a stable order.
    static const QStringList patterns{QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")};
    QFileInfoList files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden, QDir::Name)) {
        // Links are left out, so only files that stand in the folder itself are taken.
        if (!info.isSymLink())
            files.append(info);
    }
    return files;
}

QList<CabEntry> tableEntries(const QString &folder)
{
    QList<CabEntry> entries;
    for (const QFileInfo &info : tableFiles(folder)) {
        // Only names that BackupRestore::isStoreFile accepts go into the archive.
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
    // Subdirectories are walked as well, so pictures in nested folders are included.
    QDirIterator it(pixFolder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isSymLink())
            paths.append(info.absoluteFilePath());
    }
    // Sorting the full paths gives the archive the same entry order on every run.
    paths.sort();
    QList<CabEntry> entries;
    for (const QString &path : std::as_const(paths)) {
        // The entry is named relative to the picture folder with "\" between folders, so a file at
        // pix/a/b.jpg becomes "a\b.jpg".
        QString name = root.relativeFilePath(path);
        entries.append({name.replace(QLatin1Char('/'), QLatin1Char('\\')), path});
    }
    return entries;
}

QString datedName(const QString &folder, const QDate &day)
{
    // A separator is added only when one is missing. For example, the folder "/bk" yields
    // "/bk/quibu_ab_" followed by the year, month and day joined by underscores, and an empty
    // folder yields the bare name.
    QString name = folder;
    if (!name.isEmpty() && !name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    return name + QStringLiteral("quibu_ab_") + day.toString(QStringLiteral("yyyy_MM_dd"));
}

QString pictureArchiveName(const QString &archive)
{
    // "x.cab" becomes "x_pix.cab"; a name shorter than four characters gets the suffix in front,
    // so "ab" becomes "_pixab".
    QString name = archive;
    return name.insert(std::max<qsizetype>(0, name.size() - 4), QStringLiteral("_pix"));
}

namespace {

// One name, or two that reach one file (through a linked folder or a link).
bool sameFile(const QString &a, const QString &b)
{
    // Comparing the cleaned absolute paths also works for files that do not exist yet.
    const QFileInfo first(a), second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    // canonicalFilePath is empty for a missing file, so both files must exist, or else two missing
    // files would compare equal.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

bool writesOver(const QString &archive, const QString &restoring)
{
    // An empty name means no restore is pending.
    if (restoring.isEmpty())
        return false;
    // Four pairs are tested, for example the new picture archive against the table archive being
    // restored.
    for (const QString &written : {archive, pictureArchiveName(archive)}) {
        for (const QString &read : {restoring, pictureArchiveName(restoring)}) {
            if (sameFile(written, read))
                return true;
        }
    }
    return false;
}

QString offeredArchiveName(const QString &folder, const QDate &day, const QString &restoring)
{
    const QString base = datedName(folder, day);
    const QString extension = QStringLiteral(".cab");
    // The plain dated name is kept even when a file of that name exists; only a clash with the
    // cabinet being restored moves it on.
    if (!writesOver(base + extension, restoring))
        return base + extension;
    // The counter starts at 2: when base.cab clashes, the result is base_2.cab, provided neither
    // base_2.cab nor base_2_pix.cab exists.
    for (int counter = 2;; ++counter) {
        const QString name = base + QLatin1Char('_') + QString::number(counter) + extension;
        const bool free = !QFileInfo::exists(name) && !QFileInfo::exists(pictureArchiveName(name));
        if (free && !writesOver(name, restoring))
            return name;
    }
}

Result<void> moveSynced(const QString &from, const QString &to)
{
    // The data is synced before the rename, so the name never points at contents that are not yet
    // on disk.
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
    // Syncing the folder makes the rename itself durable.
    if (auto synced = DiskSync::folderOf(to); !synced)
        return replaceFailed(to, synced.error().detail);
    return {};
}

Result<void> checkTableArchive(const ObjectDataStore &store, const QString &archive)
{
    // Unpacked where a restore stages a backup: on the tables' disk, with room for them.
    const RestoreStaging unpacked(store);
    // A staging folder that could not be made becomes an I/O error carrying its errorString.
    Result<void> checked = unpacked.isValid()
                               ? Result<void>()
                               : Result<void>(Error::io(FileTexts::tr("Der Ordner zum Prüfen konnte nicht angelegt "
                                                                      "werden."),
                                                        unpacked.errorString()));
    if (checked) {
        // The archive is unpacked first, then the unpacked folder is checked; a failure at either
        // step is kept in checked.
        const auto names = CabArchive::unpack(archive, CabKind::Tables, unpacked.path());
        checked = names ? BackupRestore::check(unpacked.path()) : Result<void>(names.error());
    }
    // Every failure becomes one corrupt error, and its detail joins the inner error's text and
    // detail.
    if (!checked)
        return Error::corrupt(FileTexts::tr("Die Sicherungskopie lässt sich nicht vollständig zurücklesen und wurde "
                                            "nicht gespeichert."),
                              checked.error().text + QLatin1Char('\n') + checked.error().detail);
    return {};
}

namespace {

// What stands under a backup's name once its pair could not be put there.
enum class Standing { Earlier, NewTablesOnly, NewPair };

// Which of the pair existed before packing began; it is used only for the failure message.
struct Earlier
{
    bool tables = false;
    bool pictures = false;
};

// Earlier without earlier tables reports that no backup stands under the name. NewPair, reached
// when only the final folder sync failed, falls through to the text saying the new backup may not
// be fully on disk.
QString standingText(Standing standing, const QString &archive, Earlier earlier)
{
    const QString tables = QDir::toNativeSeparators(archive);
    const QString pictures = QDir::toNativeSeparators(pictureArchiveName(archive));
    switch (standing) {
    case Standing::Earlier:
        if (!earlier.tables)
            return FileTexts::tr("Unter diesem Namen steht keine Sicherungskopie.");
        return earlier.pictures
                   ? FileTexts::tr("Unter diesem Namen steht weiter die frühere Sicherungskopie mit ihren Bildern "
                                   "(%1, %2).")
                         .arg(tables, pictures)
                   : FileTexts::tr("Unter diesem Namen steht weiter die frühere Sicherungskopie (%1).").arg(tables);
    case Standing::NewTablesOnly:
        return earlier.pictures
                   ? FileTexts::tr("Unter diesem Namen steht jetzt die neue Sicherungskopie der Tabellen (%1), aber "
                                   "ohne Bilder: Die früheren Bilder (%2) wurden entfernt, weil sie nicht zu diesen "
                                   "Tabellen gehören.")
                         .arg(tables, pictures)
                   : FileTexts::tr("Unter diesem Namen steht jetzt die neue Sicherungskopie der Tabellen (%1), aber "
                                   "ohne Bilder.")
                         .arg(tables);
    case Standing::NewPair:
        break;
    }
    return FileTexts::tr("Unter diesem Namen steht jetzt die neue Sicherungskopie (%1), doch ob sie ganz auf dem "
                         "Datenträger ist, ist nicht sicher.")
        .arg(tables);
}

// The tables into place, the earlier picture archive aside until the new
// pair is there: a failure before the tables are in place puts it back; a
// kill leaves tables without pictures, never beside pictures of another date.
Result<void> replacePair(const QString &archive, const QString &tablesPart, const QString &picturesPart,
                         Standing &standing)
{
    const QString pictures = pictureArchiveName(archive);
    const QFileInfo info(pictures);
    // The aside name is hidden beside the picture archive: "x_pix.cab" is moved to
    // ".x_pix.cab.alt".
    const QString aside = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".alt");
    const bool hadPictures = QFileInfo::exists(pictures);
    // standing advances step by step, so the caller reports the last state reached.
    standing = Standing::Earlier;
    if (hadPictures) {
        // A leftover aside file from an earlier run is removed before the move.
        QFile::remove(aside);
        if (auto moved = moveUnsynced(pictures, aside); !moved)
            return moved;
    }
    Result<void> done = moveSynced(tablesPart, archive);
    // When the tables could not be placed, the earlier pictures are moved back, so the earlier
    // pair stands as it was; the result of moving them back is not checked.
    if (!done && hadPictures) {
        (void)moveUnsynced(aside, pictures);
        return done;
    }
    if (done) {
        standing = Standing::NewTablesOnly;
        // With no pictures packed, done stays successful and the run goes on to NewPair, and the
        // earlier pictures are not restored.
        if (!picturesPart.isEmpty())
            done = moveSynced(picturesPart, pictures);
    }
    if (done) {
        standing = Standing::NewPair;
        if (auto synced = DiskSync::folderOf(archive); !synced)
            done = replaceFailed(archive, synced.error().detail);
    }
    // The aside file is removed on success and after any failure past placing the tables, so old
    // pictures never return beside new tables.
    if (hadPictures)
        QFile::remove(aside);
    return done;
}

} // namespace

Result<void> packBackup(ObjectDataStore &store, const QString &archive, const QList<CabEntry> &pictures,
                        const CabinetPacker &packTables, const CabinetPacker &packPictures)
{
    // Recorded before anything is written, so the message can describe the earlier state.
    const Earlier earlier{QFileInfo::exists(archive), QFileInfo::exists(pictureArchiveName(archive))};
    Standing standing = Standing::Earlier;
    // The packer returns the temporary name the tables were written to.
    const auto tables = packTables(archive, tableEntries(store.dataFolder()));
    // The temporary table archive is read back before anything replaces the earlier backup.
    Result<void> done = tables ? checkTableArchive(store, tables.value()) : Result<void>(tables.error());
    QString picturesPart;
    // Pictures are packed only when the tables succeeded and the list is not empty.
    if (done && !pictures.isEmpty()) {
        const auto packed = packPictures(pictureArchiveName(archive), pictures);
        if (packed)
            picturesPart = packed.value();
        else
            done = packed.error();
    }
    if (done)
        done = replacePair(archive, tables.value(), picturesPart, standing);
    if (done)
        return {};
    if (tables)
        QFile::remove(tables.value()); // gone already when it took the archive's name
    if (!picturesPart.isEmpty())
        QFile::remove(picturesPart);
    Error failed = done.error();
    // The failure message gains a line on what now stands under the name.
    failed.text += QLatin1Char('\n') + standingText(standing, archive, earlier);
    return failed;
}

Result<void> copyChecked(const QString &from, const QString &to)
{
    // A failed copy is removed, so no partial file stays under the name.
    if (auto copied = FileCopy::withTime(from, to); !copied) {
        QFile::remove(to);
        return copyFailed(from, to, copied.error().detail);
    }
    // The copy is compared with the original, and a copy whose content differs is also removed.
    if (!FileCopy::sameContent(from, to)) {
        QFile::remove(to);
        return copyFailed(from, to);
    }
    return {};
}

Result<void> copyFile(const QString &from, const QString &to)
{
    // The ".part" file beside the target; any leftover from an earlier run is removed first.
    const QString partial = to + QStringLiteral(".part");
    QFile::remove(partial);
    if (auto copied = copyChecked(from, partial); !copied)
        return copied;
    // When the rename fails, the target still holds its old file and only the partial copy is
    // removed.
    if (auto replaced = replaceWith(partial, to); !replaced) {
        QFile::remove(partial);
        return copyFailed(from, to, replaced.error().detail);
    }
    return {};
}

Result<void> copyInto(const QFileInfoList &files, const QString &folder)
{
    // mkpath also creates the parents, and it succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Error::io(FileTexts::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(folder));
    for (const QFileInfo &file : files) {
        // Copying stops at the first failure; files copied before it stay in the folder.
        if (auto copied = copyFile(file.absoluteFilePath(), folder + QLatin1Char('/') + file.fileName()); !copied)
            return copied;
    }
    return {};
}

QString withoutTrailingSeparator(QString folder)
{
    // size > 1 keeps a lone "/" as it is; "/data//" becomes "/data".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

QString unusedName(const QString &name)
{
    QString candidate = name;
    // The suffix is always added to the original name: when "bk" and "bk_2" exist, the result is
    // "bk_3".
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
    // Key 135 holds the day only, as dd.MM.yyyy.
    ProgramSettings::instance().writeSystemString(SettingId::LastBackup,
                                                  Clock::today().toString(QStringLiteral("dd.MM.yyyy")));
    ObjectDataStore &store = ObjectDataStore::instance();
    // The info entry is written only while the info table is open.
    if (store.isOpen(ObjectDataStore::TableId::Inforp))
        store.info().setInfo(infokey::BackupLast, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
}

void showFailure(QWidget *parent, const QString &title, const Error &error)
{
    QString text = error.text;
    // The detail follows the text after an empty line.
    if (!error.detail.isEmpty())
        text += QStringLiteral("\n\n") + error.detail;
    MessageBoxes::warning(parent, title, text);
}

} // namespace BackupFiles
