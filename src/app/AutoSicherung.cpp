/*
 * Runs the start-up backup from the constructor. run checks the last backup day against the
 * frequency setting, may ask the user first, and checks that the target folder exists. On old
 * Windows it copies the table files into a dated folder; everywhere else it packs a dated .cab
 * archive. Any failure goes through fail, which sets m_failed and shows the error. m_made is set
 * and the day is stored only when nothing failed, so a failed run is tried again at the next
 * start.
 */
#include "AutoSicherung.h"

#include "AppPaths.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "CabArchiveProgress.h"
#include "Clock.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SystemInfo.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A name is taken when its archive, its picture archive or its folder exists.
bool taken(const QString &name, bool archive)
{
    // Without an archive only the plain name is checked, which is then the folder the table files
    // are copied into.
    return QFileInfo::exists(name) || (archive && QFileInfo::exists(BackupFiles::pictureArchiveName(name)));
}

} // namespace

AutoSicherung::AutoSicherung(ObjectDataStore &store) : m_store(store)
{
    run();
}

bool AutoSicherung::isDue(const QDate &last, const QDate &today, int frequency)
{
    // With no valid last day the gap counts as endless, so a weekly or monthly setting is due at
    // once.
    const qint64 days = last.isValid() ? last.daysTo(today) : std::numeric_limits<qint64>::max();
    switch (frequency) {
    case 0:
        return true;
    case 1:
        // A backup 6 days ago is not due weekly, and one 7 days ago is.
        return days >= 7;
    case 2:
        return days >= 30;
    default:
        return false;
    }
}

QString AutoSicherung::targetFolder()
{
    const QString stored = ProgramSettings::instance().readSystemString(SettingId::Targetpath);
    if (stored.isEmpty())
        return AppPaths::instance().backupDir();
    return QDir::fromNativeSeparators(stored);
}

void AutoSicherung::run()
{
    const QDate today = Clock::today();
    // Reads the frequency from the settings; an unknown value returns here every time.
    if (!isDue(ProgramSettings::instance().readSystemDate(SettingId::LastBackup), today, ProgramSettings::instance().readSystemInt(SettingId::Frequenz)))
        return;
    // Setting Startback makes the program ask. The second button ("Nein") has index 1 and skips
    // the backup for this start.
    if (ProgramSettings::instance().readSystemInt(SettingId::Startback) != 0 &&
        MessageBoxes::information(
            nullptr, tr("Quiekbuch II"),
            tr("Soll die automatische Sicherungskopie vor dem Öffnen von Quiekbuch II gestartet werden?\n"),
            {tr("&Ja, weiter"), tr("&Nein, keine Sicherung")}, 0) == 1)
        return;
    const QString target = targetFolder();
    // A missing target is reported with its absolute path and stops the run before anything is
    // written.
    if (!QFileInfo::exists(target)) {
        MessageBoxes::warning(
            nullptr, tr("Zielverzeichnis/Laufwerk"),
            tr("Das Zielverzeichnis/Laufwerk ist ungültig!\n\n      ") + QFileInfo(target).absoluteFilePath() +
                tr("\n\nDer Sicherungsvorgang wurde abgebrochen. Bitte überprüfen Sie Ihre Eingabe\nim Hauptmenü "
                   "unter \"Datei\"-\"Konfiguration/Sicherung\"."));
        return;
    }
    if (isOldWindows())
        copyTables(archiveName(today, false));
    else
        archiveTables(archiveName(today, true));
    if (m_failed)
        return;
    m_made = true;
    // Stopback nonzero asks for a success message; it is shown only after a backup that did not
    // fail.
    if (ProgramSettings::instance().readSystemInt(SettingId::Stopback) != 0)
        MessageBoxes::information(nullptr, tr("Erfolgreich..."),
                                  tr("Die Sicherungskopie wurde erfolgreich durchgeführt!"));
    // The day is written in dd.MM.yyyy only here, after success, so isDue measures from the last
    // good backup.
    ProgramSettings::instance().writeSystemString(SettingId::LastBackup, today.toString(QStringLiteral("dd.MM.yyyy")));
}

QString AutoSicherung::archiveName(const QDate &day, bool archive)
{
    const QString base = BackupFiles::datedName(targetFolder(), day);
    const QString extension = archive ? QStringLiteral(".cab") : QString();
    QString name = base + extension;
    // unique set means a counter is added while the name is taken. Backover sets it at once;
    // otherwise, with Askover set and the name taken, answering "Nein" (index 1) sets it too.
    // Answering "Ja", or having neither setting, keeps the taken name, which is then written over.
    bool unique = ProgramSettings::instance().readSystemInt(SettingId::Backover) != 0;
    if (!unique && ProgramSettings::instance().readSystemInt(SettingId::Askover) != 0 && taken(name, archive))
        unique = MessageBoxes::question(
                     nullptr, tr("Überschreiben?"),
                     tr("Die vorhergehende Datensicherung soll wirklich überschrieben werden?\n\nSie können diese "
                        "Sicherungseinstellungen im Menü \"Einstellungen-Automatische Sicherungskopie\"\njederzeit "
                        "ändern bzw. anpassen."),
                     {tr("&Ja, überschreiben"), tr("&Nein, andere Bezeichnung")}, 0) != 0;
    // The counter starts at 2: if the base name and base_2 are taken, the result is base_3 with
    // the extension.
    for (int counter = 2; unique && taken(name, archive); ++counter)
        name = base + QLatin1Char('_') + QString::number(counter) + extension;
    return name;
}

void AutoSicherung::fail(const Error &error)
{
    m_failed = true;
    // Reports the error only; the caller must return on its own after calling this.
    BackupFiles::showFailure(nullptr, tr("Automatische Sicherung"), error);
}

void AutoSicherung::archiveTables(const QString &name)
{
    // The database is flushed before packing, so the archive holds the current tables; a failed
    // flush stops the backup.
    if (const auto flushed = m_store.flushDatabase(); !flushed)
        return fail(flushed.error());
    // The factory gives each archive a progress window of its own with the given caption. The two
    // packers passed to packBackup differ only in their captions.
    const auto packer = [](const QString &caption) -> BackupFiles::CabinetPacker {
        return [caption](const QString &archive, const QList<CabEntry> &entries) {
            CabArchiveProgress progress(nullptr, caption);
            return CabArchive::packAside(archive, entries, progress.callback());
        };
    };
    const bool withPictures = ProgramSettings::instance().readSystemInt(SettingId::Picsave) != 0;
    // Pictures are gathered only when Picsave is set; otherwise packBackup gets an empty list.
    const QList<CabEntry> pictures
        = withPictures ? BackupFiles::pictureEntries(AppPaths::instance().pixDir()) : QList<CabEntry>();
    if (const auto packed = BackupFiles::packBackup(m_store, name, pictures, packer(tr("Archivierungsfortschritt")),
                                                    packer(tr("Progress")));
        !packed)
        fail(packed.error());
}

void AutoSicherung::copyTables(const QString &name)
{
    const AppPaths &paths = AppPaths::instance();
    // A failed table copy returns before the pictures, so no pix folder is made.
    if (const auto copied = BackupFiles::copyInto(BackupFiles::tableFiles(paths.basePath()), name); !copied)
        return fail(copied.error());
    if (ProgramSettings::instance().readSystemInt(SettingId::Picsave) == 0)
        return;
    static const QStringList patterns{QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.mng"),
                                      QStringLiteral("*.bmp"), QStringLiteral("*.tiff"), QStringLiteral("*.svg")};
    const QFileInfoList pictures = QDir(paths.pixDir()).entryInfoList(patterns, QDir::Files);
    // Only files with these extensions are copied, into a pix folder under the backup folder.
    if (const auto copied = BackupFiles::copyInto(pictures, name + QStringLiteral("/pix")); !copied)
        fail(copied.error());
}
