/*
 * Restores a backup of the database tables from a cab archive or, on old Windows, from a backup
 * folder, and can also restore the pictures. Either source fills a staging folder. restoreTables
 * then checks it for a whole backup and asks about missing tables. Only after that does it clear
 * the current animal and swap the files, keeping the old tables in a restore folder below the
 * backup folder. After a successful restore the user is told, and the shutDown hook closes the
 * program. Failures are shown through BackupFiles::showFailure and make the commands return false.
 */
#include "RestoreCommands.h"

#include "AppPaths.h"
#include "BackupCommands.h"
#include "BackupFiles.h"
#include "BackupRestore.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RestoreStaging.h"
#include "StoreStock.h"
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct RestoreTexts
{
    Q_DECLARE_TR_FUNCTIONS(RestoreCommands)
};

QString title()
{
    return RestoreTexts::tr("Wiederherstellen...");
}

Result<QStringList> unpack(QWidget *parent, const QString &archive, CabKind kind, const QString &folder)
{
    // The progress window lives until unpack returns, its callback feeding it while files are
    // extracted.
    CabArchiveProgress progress(parent, RestoreTexts::tr("Entpacken..."));
    return CabArchive::unpack(archive, kind, folder, progress.callback());
}

// backup/restore_<stamp>; a second restore in the same minute gets a folder of its own.
QString keepFolder()
{
    return BackupFiles::unusedName(AppPaths::instance().backupDir() + QStringLiteral("restore_") +
                                   Clock::now().toString(QStringLiteral("yyyyMMdd_hhmm")));
}

// A picture is written only below the picture folder: no part of its path may be a link.
Result<void> checkPicturePath(const QString &pix, const QString &name)
{
    // Walks the path one part at a time and stops at the first symbolic link. For the name a/b.jpg
    // it checks pix/a, then pix/a/b.jpg.
    QString path = BackupFiles::withoutTrailingSeparator(pix);
    for (const QString &part : name.split(QLatin1Char('/'))) {
        path += QLatin1Char('/') + part;
        if (QFileInfo(path).isSymLink())
            return Error::io(RestoreTexts::tr("Das Bild %1 wird nicht über eine Verknüpfung geschrieben.").arg(name), path);
    }
    return {};
}

Result<void> movePictures(const QString &staged, const QStringList &names)
{
    const QString pix = AppPaths::instance().pixDir();
    for (const QString &name : names) {
        // The link check comes before mkpath, so no folder is created through a link either.
        if (auto checked = checkPicturePath(pix, name); !checked)
            return checked;
        const QString target = QDir(pix).filePath(name);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return Error::io(
                RestoreTexts::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(QFileInfo(target).absolutePath()));
        // staged ends in a separator, so staged + name is the unpacked file.
        if (auto moved = BackupFiles::replaceWith(staged + name, target); !moved)
            return moved;
    }
    return {};
}

// Asked before anything moves, the default keeping the current tables.
bool restoreWithout(QWidget *parent, const QStringList &lacking)
{
    // Button 1, "&Abbrechen", is the default; only the first button returns true.
    return MessageBoxes::question(
               parent, title(),
               RestoreTexts::tr("In der Sicherungskopie fehlen diese Tabellen der Datenbank:\n%1\n\nNach der "
                                "Wiederherstellung sind sie leer. Soll die Sicherungskopie trotzdem "
                                "wiederhergestellt werden?")
                   .arg(lacking.join(QStringLiteral(", "))),
               {RestoreTexts::tr("&Trotzdem wiederherstellen"), RestoreTexts::tr("&Abbrechen")}, 1)
           == 0;
}

using StagingFill = std::function<Result<void>(const QString &staging)>;

// Fills a folder inside the data folder (renames never leave the disk) and
// checks it for a whole backup while the store still runs on the current
// tables; only then the store closes and the files change places. The
// result: the tables the backup lacked, now empty; none when the user kept
// the current tables rather than have those empty.
Result<std::optional<QStringList>> restoreTables(QWidget *parent, ObjectDataStore &store, const StagingFill &fill,
                                                 const RestoreHooks &hooks, const QString &backupName,
                                                 const QString &keep = keepFolder())
{
    RestoreStaging staging(store);
    if (!staging.isValid())
        return Error::io(RestoreTexts::tr("Der Ordner zum Entpacken konnte nicht angelegt werden."), staging.errorString());
    // A failed fill returns before the store is touched.
    if (auto filled = fill(staging.path()); !filled)
        return filled.error();
    BackupRestore restore(store);
    // prepare yields the tables the backup lacks; an empty list means the backup is whole.
    const auto prepared = restore.prepare(staging.path());
    if (!prepared)
        return prepared.error();
    // Declining is no error: the empty optional makes restoredTables stop without a message.
    if (!prepared->isEmpty() && !restoreWithout(parent, prepared.value()))
        return std::optional<QStringList>();

    // The current animal and colour refer to the tables about to be replaced, so the window and
    // the store drop them before the swap.
    if (hooks.clearAnimal)
        hooks.clearAnimal();
    store.stock().clearCurrentStammtier();
    store.stock().clearCurrentStammColor();
    staging.handOver();
    if (auto swapped = restore.swapIn(staging.path(), keep, backupName); !swapped)
        return swapped.error();
    return std::optional(prepared.value());
}

// The tables restored and told, or the failure told: false unless restored.
bool restoredTables(QWidget *parent, const Result<std::optional<QStringList>> &restored)
{
    if (!restored)
        BackupFiles::showFailure(parent, title(), restored.error());
    // True only when the result holds a value: both an error and a declined restore give false.
    return restored && restored->has_value();
}

// Said only once the restored tables are in place and on disk.
void finish(QWidget *parent, const RestoreHooks &hooks, const QStringList &madeEmpty = {})
{
    const QString text
        = madeEmpty.isEmpty()
              ? RestoreTexts::tr("Die gewählte Sicherungskopie wurde erfolgreich wiederhergestellt!\n\nQuiekbuch II "
                                 "wird geschlossen. Bitte starten Sie das Programm neu!")
              : RestoreTexts::tr("Die gewählte Sicherungskopie wurde erfolgreich wiederhergestellt!\n\n%1\n\n"
                                 "Quiekbuch II wird geschlossen. Bitte starten Sie das Programm neu!")
                    .arg(BackupRestore::madeEmptyText(madeEmpty));
    MessageBoxes::information(parent, title(), text);
    // Called last, after the user has read the message.
    if (hooks.shutDown)
        hooks.shutDown();
}

bool askPictures(QWidget *parent, const QString &text)
{
    return MessageBoxes::question(parent, RestoreTexts::tr("Bilder..."), text, {RestoreTexts::tr("&Ja"), RestoreTexts::tr("&Nein")}, 0) == 0;
}

} // namespace

namespace RestoreCommands {

bool restorePictures(QWidget *parent, const ObjectDataStore &store, const QString &archive)
{
    const RestoreStaging staging(store, RestoreStaging::Kind::Pictures);
    // The staging, unpack and move errors are chained in one Result, so a single showFailure call
    // reports whichever came first.
    Result<void> restored
        = staging.isValid()
              ? Result<void>()
              : Result<void>(Error::io(RestoreTexts::tr("Der Ordner zum Entpacken konnte nicht angelegt werden."),
                                       staging.errorString()));
    if (restored) {
        const auto unpacked = unpack(parent, archive, CabKind::Pictures, staging.path());
        // unpack returns the names of the extracted files, relative to the staging folder.
        restored = unpacked ? movePictures(staging.path() + QLatin1Char('/'), unpacked.value())
                            : Result<void>(unpacked.error());
    }
    if (!restored)
        BackupFiles::showFailure(parent, title(), restored.error());
    return bool(restored);
}

bool restore(QWidget *parent, ObjectDataStore &store, const RestoreHooks &hooks)
{
    // Old Windows restores from a backup folder instead of an archive.
    if (isOldWindows())
        return restore98(parent, store, hooks);
    const QString archive
        = FileDialogs::getOpenFileName(parent, RestoreTexts::tr("Welche Sicherungskopie soll entpackt werden?"),
                                       AppPaths::instance().backupDir(), QStringLiteral("*.cab"));
    // An empty name means the file dialog was canceled.
    if (archive.isEmpty())
        return false;
    // A name ending in _pix.cab is a picture archive only. The tables stay as they are, and finish
    // gets no emptied tables.
    if (archive.endsWith(QStringLiteral("_pix.cab"))) {
        if (!askPictures(parent,
                         RestoreTexts::tr("Sie entpacken eine Sicherungskopie Ihrer Bilder, also aller JPEG/BMP-Dateien "
                                   "aus Ihrem \"./pix\"-Ordner,\njedoch nicht die zugehörige Sicherungskopie!\n\n"
                                   "Wollen Sie fortfahren?"))
            || !restorePictures(parent, store, archive))
            return false;
        finish(parent, hooks);
        return true;
    }
    // A yes makes a backup of the current database first; the restore goes on either way.
    if (MessageBoxes::question(
            parent, RestoreTexts::tr("Sicherungskopie?"),
            RestoreTexts::tr("Soll von der aktuellen Datenbank zuvor eine Sicherungskopie angelegt werden?"),
            {RestoreTexts::tr("&Ja"), RestoreTexts::tr("&Nein, weiter")}, 0)
        == 0)
        BackupCommands::backup(parent, store, archive);
    // Adapts unpack's list of file names to the Result<void> that a StagingFill returns; the names
    // are not needed here.
    const auto unpackTables = [&](const QString &staging) -> Result<void> {
        if (auto unpacked = unpack(parent, archive, CabKind::Tables, staging); !unpacked)
            return unpacked.error();
        return {};
    };
    const auto restored = restoreTables(parent, store, unpackTables, hooks, archive);
    if (!restoredTables(parent, restored))
        return false;
    const QString pictures = BackupFiles::pictureArchiveName(archive);
    // The matching picture archive is offered only if it exists. Whether or not the pictures
    // restore, the tables are already restored and finish follows.
    if (QFileInfo::exists(pictures)
        && askPictures(parent,
                       RestoreTexts::tr("Quiekbuch II hat eine Sicherungskopie mit Bildern gefunden, sollen die Bilder "
                                 "ebenfalls wiederhergestellt werden?")))
        restorePictures(parent, store, pictures);
    // restoredTables returned true, so restored holds an optional with a value; the double
    // dereference yields the emptied tables.
    finish(parent, hooks, **restored);
    return true;
}

} // namespace RestoreCommands

namespace RestoreCommands {

bool restore98(QWidget *parent, ObjectDataStore &store, const RestoreHooks &hooks)
{
    const QString folder = FileDialogs::getExistingDirectory(
        parent,
        RestoreTexts::tr("Erklärung zu den Sicherungskopieverzeichnissen:\nz.B. 01Apr2002_2106 = 1.April 2002, 21:06 h"),
        AppPaths::instance().backupDir());
    if (folder.isEmpty())
        return false;
    // The data folder itself is refused as a source.
    if (QDir(folder).absolutePath() == QDir(store.dataFolder()).absolutePath()) {
        MessageBoxes::warning(
            parent, RestoreTexts::tr("Fehler..."),
            RestoreTexts::tr("<qt>Sie können nicht das Quiekbuch II-Heimatverzeichnis als Wiederherstellungspunkt "
                      "angeben!<br><p><br><b><center>Abbruch!</center></b></qt>"));
        return false;
    }
    // The current tables are kept in the backup folder first; without that place nothing is restored.
    const QString keep = keepFolder();
    // keep is created here and checked for write access, then passed to restoreTables in place of
    // its default, so the checked folder is the one used.
    if (!QDir().mkpath(keep) || !QFileInfo(keep).isWritable()) {
        MessageBoxes::warning(parent, RestoreTexts::tr("Sicherungskopie"),
                              RestoreTexts::tr("Vor der Wiederherstellung der Sicherungskopie wurde versucht\neine Sicherung "
                                        "der aktuellen Datenbank zu erstellen.\nDieser Vorgang ist fehlgeschlagen.\n\n"
                                        "Der Vorgang wird abgebrochen!"));
        return false;
    }
    const auto copyTables = [&](const QString &staging) {
        // Copies the table files of the chosen folder into the staging folder.
        return BackupFiles::copyInto(BackupFiles::tableFiles(folder), staging);
    };
    const auto restored = restoreTables(parent, store, copyTables, hooks, folder, keep);
    if (!restoredTables(parent, restored))
        return false;
    finish(parent, hooks, **restored);
    return true;
}

} // namespace RestoreCommands
