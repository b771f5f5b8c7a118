#include "RestoreCommands.h"

#include "AppPaths.h"
#include "BackupCommands.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RestoreSwap.h"
#include "StoreStock.h"
#include "SystemInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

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
        if (auto checked = checkPicturePath(pix, name); !checked)
            return checked;
        const QString target = QDir(pix).filePath(name);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return Error::io(
                RestoreTexts::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(QFileInfo(target).absolutePath()));
        if (auto moved = BackupFiles::replaceWith(staged + name, target); !moved)
            return moved;
    }
    return {};
}

// Fills a folder beside the data folder and checks its tables while the store
// still runs on the current ones; only then the store closes and the files change places.
Result<void> restoreTables(const std::function<Result<void>(const QString &staging)> &fill, const RestoreHooks &hooks,
                           const QString &keep = keepFolder())
{
    const QString data = BackupFiles::withoutTrailingSeparator(AppPaths::instance().basePath());
    QTemporaryDir staging(data + QStringLiteral("_restore_XXXXXX"));
    if (!staging.isValid())
        return Error::io(RestoreTexts::tr("Der Ordner zum Entpacken konnte nicht angelegt werden."), staging.errorString());
    if (auto filled = fill(staging.path()); !filled)
        return filled;
    if (auto checked = ObjectDataStore::checkTablesIn(staging.path() + QLatin1Char('/')); !checked)
        return checked;

    if (hooks.clearAnimal)
        hooks.clearAnimal();
    ObjectDataStore &store = ObjectDataStore::instance();
    store.stock().clearCurrentStammtier();
    store.stock().clearCurrentStammColor();
    // A change whose take-back failed is owed to the old tables first: the next start puts it back.
    if (auto flushed = store.flushDatabase(); !flushed)
        return flushed;
    if (!store.closeDatabase())
        return Error::io(RestoreTexts::tr("Die Datenbank konnte nicht geschlossen werden.\nDie Sicherungskopie wurde nicht "
                                   "eingespielt."));
    const auto swapped = swapInTables(data, staging.path(), keep);
    store.resetCodeBase();
    store.openDatabase();
    return swapped;
}

void finish(QWidget *parent, const RestoreHooks &hooks)
{
    MessageBoxes::information(
        parent, title(),
        RestoreTexts::tr("Die gewählte Sicherungskopie wurde erfolgreich wiederhergestellt!\n\nQuiekbuch II "
                  "wird geschlossen. Bitte starten Sie das Programm neu!"));
    if (hooks.shutDown)
        hooks.shutDown();
}

bool askPictures(QWidget *parent, const QString &text)
{
    return MessageBoxes::question(parent, RestoreTexts::tr("Bilder..."), text, {RestoreTexts::tr("&Ja"), RestoreTexts::tr("&Nein")}, 0) == 0;
}

} // namespace

namespace RestoreCommands {

bool restorePictures(QWidget *parent, const QString &archive)
{
    const QString data = BackupFiles::withoutTrailingSeparator(AppPaths::instance().basePath());
    QTemporaryDir staging(data + QStringLiteral("/pix_restore_XXXXXX"));
    Result<void> restored
        = staging.isValid()
              ? Result<void>()
              : Result<void>(Error::io(RestoreTexts::tr("Der Ordner zum Entpacken konnte nicht angelegt werden."),
                                       staging.errorString()));
    if (restored) {
        const auto unpacked = unpack(parent, archive, CabKind::Pictures, staging.path());
        restored = unpacked ? movePictures(staging.path() + QLatin1Char('/'), unpacked.value())
                            : Result<void>(unpacked.error());
    }
    if (!restored)
        BackupFiles::showFailure(parent, title(), restored.error());
    return bool(restored);
}

bool restore(QWidget *parent, const RestoreHooks &hooks)
{
    if (isOldWindows())
        return restore98(parent, hooks);
    const QString archive
        = FileDialogs::getOpenFileName(parent, RestoreTexts::tr("Welche Sicherungskopie soll entpackt werden?"),
                                       AppPaths::instance().backupDir(), QStringLiteral("*.cab"));
    if (archive.isEmpty())
        return false;
    if (archive.endsWith(QStringLiteral("_pix.cab"))) {
        if (!askPictures(parent,
                         RestoreTexts::tr("Sie entpacken eine Sicherungskopie Ihrer Bilder, also aller JPEG/BMP-Dateien "
                                   "aus Ihrem \"./pix\"-Ordner,\njedoch nicht die zugehörige Sicherungskopie!\n\n"
                                   "Wollen Sie fortfahren?"))
            || !restorePictures(parent, archive))
            return false;
        finish(parent, hooks);
        return true;
    }
    if (MessageBoxes::question(
            parent, RestoreTexts::tr("Sicherungskopie?"),
            RestoreTexts::tr("Soll von der aktuellen Datenbank zuvor eine Sicherungskopie angelegt werden?"),
            {RestoreTexts::tr("&Ja"), RestoreTexts::tr("&Nein, weiter")}, 0)
        == 0)
        BackupCommands::backup(parent);
    const auto unpackTables = [&](const QString &staging) -> Result<void> {
        if (auto unpacked = unpack(parent, archive, CabKind::Tables, staging); !unpacked)
            return unpacked.error();
        return {};
    };
    if (const auto restored = restoreTables(unpackTables, hooks); !restored) {
        BackupFiles::showFailure(parent, title(), restored.error());
        return false;
    }
    const QString pictures = BackupFiles::pictureArchiveName(archive);
    if (QFileInfo::exists(pictures)
        && askPictures(parent,
                       RestoreTexts::tr("Quiekbuch II hat eine Sicherungskopie mit Bildern gefunden, sollen die Bilder "
                                 "ebenfalls wiederhergestellt werden?")))
        restorePictures(parent, pictures);
    finish(parent, hooks);
    return true;
}

} // namespace RestoreCommands

namespace RestoreCommands {

bool restore98(QWidget *parent, const RestoreHooks &hooks)
{
    const QString folder = FileDialogs::getExistingDirectory(
        parent,
        RestoreTexts::tr("Erklärung zu den Sicherungskopieverzeichnissen:\nz.B. 01Apr2002_2106 = 1.April 2002, 21:06 h"),
        AppPaths::instance().backupDir());
    if (folder.isEmpty())
        return false;
    if (QDir(folder).absolutePath() == QDir(AppPaths::instance().basePath()).absolutePath()) {
        MessageBoxes::warning(
            parent, RestoreTexts::tr("Fehler..."),
            RestoreTexts::tr("<qt>Sie können nicht das Quiekbuch II-Heimatverzeichnis als Wiederherstellungspunkt "
                      "angeben!<br><p><br><b><center>Abbruch!</center></b></qt>"));
        return false;
    }
    // The current tables are kept in the backup folder first; without that place nothing is restored.
    const QString keep = keepFolder();
    if (!QDir().mkpath(keep) || !QFileInfo(keep).isWritable()) {
        MessageBoxes::warning(parent, RestoreTexts::tr("Sicherungskopie"),
                              RestoreTexts::tr("Vor der Wiederherstellung der Sicherungskopie wurde versucht\neine Sicherung "
                                        "der aktuellen Datenbank zu erstellen.\nDieser Vorgang ist fehlgeschlagen.\n\n"
                                        "Der Vorgang wird abgebrochen!"));
        return false;
    }
    const auto copyTables = [&](const QString &staging) {
        return BackupFiles::copyInto(BackupFiles::tableFiles(folder), staging);
    };
    if (const auto restored = restoreTables(copyTables, hooks, keep); !restored) {
        BackupFiles::showFailure(parent, title(), restored.error());
        return false;
    }
    finish(parent, hooks);
    return true;
}

} // namespace RestoreCommands
