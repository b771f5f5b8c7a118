#include "SafetyCopy.h"

#include "BackupFiles.h"
#include "BackupRestore.h"
#include "Clock.h"
#include "DiskSync.h"
#include "FileCopy.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RestoreStaging.h"
#include "SafetyLedger.h"
#include "TableFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QtDebug>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct CopyTexts
{
    Q_DECLARE_TR_FUNCTIONS(SafetyCopy)
};

QString setName(const QFileInfo &file)
{
    return file.completeBaseName().toLower();
}

// The files of each table, by its lower-case name.
QMap<QString, QFileInfoList> tableSets(const QString &folder)
{
    QMap<QString, QFileInfoList> sets;
    for (const QFileInfo &file : BackupFiles::tableFiles(folder))
        sets[setName(file)].append(file);
    return sets;
}

bool sameSizeAndTime(const QFileInfo &file, const QString &safety)
{
    const QFileInfo copy(safety + file.fileName());
    return copy.exists() && copy.size() == file.size() && copy.lastModified() == file.lastModified();
}

bool differs(const QFileInfoList &set, const QString &safety)
{
    return !std::all_of(set.begin(), set.end(), [&](const QFileInfo &file) { return sameSizeAndTime(file, safety); });
}

// A member whose copy holds its size, time and bytes needs no new copy; the
// bytes are read only when the ledger cannot vouch for them.
bool alreadyCopied(const QFileInfo &file, const QString &safety, SafetyLedger &ledger)
{
    const QString copy = safety + file.fileName();
    if (!sameSizeAndTime(file, safety))
        return false;
    if (ledger.provesEqual(file.absoluteFilePath(), copy))
        return true;
    const auto before = SafetyLedger::identityOf(file.absoluteFilePath());
    if (!FileCopy::sameContent(file.absoluteFilePath(), copy))
        return false;
    ledger.noteEqual(copy, before, file.absoluteFilePath());
    return true;
}

bool isIndexFile(const QFileInfo &file)
{
    return file.suffix().compare(QLatin1String("cdx"), Qt::CaseInsensitive) == 0;
}

// An index file cannot keep a table from opening: the engine builds the tags
// from the records whenever the index file is not theirs. A set whose table
// (and memo) files equal their copies opens as those did, whatever its index.
bool recordsAlreadyCopied(const QFileInfoList &set, const QString &safety, SafetyLedger &ledger)
{
    bool table = false;
    for (const QFileInfo &file : set) {
        if (isIndexFile(file))
            continue;
        if (!alreadyCopied(file, safety, ledger))
            return false;
        table = table || file.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0;
    }
    return table;
}

// A set whose table the store opened at this start and has not changed since
// is proven to open; its copy, compared byte for byte, needs no second open.
bool openedUnchanged(const QFileInfoList &set)
{
    int proven = 0;
    for (const QFileInfo &file : set) {
        if (file.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) != 0)
            continue;
        if (!ObjectDataStore::instance().isOpenedUnchanged(file.absoluteFilePath()))
            return false;
        ++proven;
    }
    return proven > 0;
}

// The set is staged inside the safety folder and checked there; a table that
// does not open never replaces its last runnable copy. A set proven to open
// (opened unchanged, or only its index file new) stages only the members whose
// copies differ. Each staged table and memo file is synced before its rename;
// the folder is synced by the caller once all sets are in place (a set's
// renames were never one step, so a sync per set bought nothing).
Result<void> refreshSet(const QFileInfoList &set, const QString &safety, const QFileInfoList &copies,
                        SafetyLedger &ledger)
{
    QTemporaryDir staging(safety + QStringLiteral(".neu-XXXXXX"));
    if (!staging.isValid())
        return Error::io(CopyTexts::tr("Der Ordner %1 konnte nicht angelegt werden.").arg(safety), staging.errorString());
    const QString staged = staging.path() + QLatin1Char('/');
    const bool sameRecords = recordsAlreadyCopied(set, safety, ledger);
    const bool proven = sameRecords || openedUnchanged(set);
    QList<std::pair<QFileInfo, std::optional<SafetyLedger::Identity>>> taken; // with the file's identity before its copy
    for (const QFileInfo &file : set) {
        if ((sameRecords && !isIndexFile(file)) || (proven && alreadyCopied(file, safety, ledger)))
            continue;
        // An index file's copy is not read back either: a wrong one, like a
        // torn one, only has its tags built from the records.
        const QString from = file.absoluteFilePath();
        const QString to = staged + file.fileName();
        const auto before = SafetyLedger::identityOf(from);
        if (auto copied = isIndexFile(file) ? FileCopy::withTime(from, to) : BackupFiles::copyChecked(from, to);
            !copied)
            return copied;
        taken.append({file, before});
    }
    if (!proven) {
        if (auto checked = ObjectDataStore::checkTablesIn(staged); !checked)
            return checked;
    }
    for (const auto &[file, before] : std::as_const(taken)) {
        // An index file needs no sync of its own: whatever a power cut leaves
        // of it, the engine builds the tags from the records when the index
        // file is not theirs (its stamp holds a hash of every byte).
        const QString from = staged + file.fileName();
        const QString to = safety + file.fileName();
        if (auto moved = isIndexFile(file) ? BackupFiles::moveUnsynced(from, to) : BackupFiles::moveSynced(from, to);
            !moved)
            return moved;
        // A table or memo file was read back after its copy; an index file was not.
        if (isIndexFile(file))
            ledger.noteEqual(to, std::nullopt, file.absoluteFilePath());
        else
            ledger.noteCopied(to, before, file.absoluteFilePath());
    }
    // A member the table no longer has would not belong to the new copy.
    for (const QFileInfo &old : copies) {
        const bool current = std::any_of(set.begin(), set.end(),
                                         [&](const QFileInfo &file) { return file.fileName() == old.fileName(); });
        if (setName(old) == setName(set.first()) && !current)
            QFile::remove(old.absoluteFilePath());
    }
    return {};
}

// backup/<stamp>; a second restore in the same minute gets a folder of its own.
QString stampedFolder(const QString &base)
{
    return BackupFiles::unusedName(base + QStringLiteral("/backup/") +
                                   Clock::now().toString(QStringLiteral("yyyyMMddhhmm")));
}

} // namespace

bool copyToSafety(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = BackupFiles::withoutTrailingSeparator(folder) + QLatin1Char('/');
    const QString safety = base + QStringLiteral("safety/");
    if (!QDir().mkpath(safety))
        return false;
    if (const auto flushed = BackupFiles::flushStore(); !flushed) {
        qWarning().noquote() << flushed.error().text << flushed.error().detail;
        return false;
    }
    const QMap<QString, QFileInfoList> sets = tableSets(base);
    const QFileInfoList copies = BackupFiles::tableFiles(safety);
    SafetyLedger ledger(safety);
    bool refreshed = false;
    for (const QFileInfoList &set : sets) {
        if (!differs(set, safety))
            continue;
        refreshed = true;
        if (const auto done = refreshSet(set, safety, copies, ledger); !done)
            qWarning().noquote() << done.error().text << done.error().detail;
    }
    if (refreshed) {
        if (const auto synced = DiskSync::folderOf(safety + ledger.recordName()); !synced)
            qWarning().noquote() << synced.error().text << synced.error().detail;
    }
    ledger.save();
    return true;
}

bool restoreFromSafety(ObjectDataStore &store, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = BackupFiles::withoutTrailingSeparator(folder);
    const QString safety = base + QStringLiteral("/safety");
    const QFileInfoList entries = BackupFiles::tableFiles(safety);
    const QString title = CopyTexts::tr("Letzte lauffähige Version");
    if (entries.isEmpty()) {
        MessageBoxes::warning(nullptr, title,
                              CopyTexts::tr("Es gibt keine Sicherheitskopie der Datenbank.\nEs wurde nichts verändert."));
        return false;
    }
    // The current tables go aside whole: a change a kill left among them is
    // finished or put back now, never later over the restored files.
    if (const auto finished = TableFolders::finishInterruptedIn(base); !finished) {
        BackupFiles::showFailure(
            nullptr, title,
            Error::io(CopyTexts::tr("Eine unterbrochene Änderung der Tabellen konnte nicht abgeschlossen werden.\nEs "
                                    "wurde nichts verändert."),
                      finished.error().text + QStringLiteral(": ") + finished.error().detail));
        return false;
    }
    const QString kept = stampedFolder(base);
    if (!QDir().mkpath(kept)) {
        MessageBoxes::warning(
            nullptr, title,
            CopyTexts::tr("Der Ordner %1 konnte nicht angelegt werden.\nEs wurde nichts verändert.").arg(kept));
        return false;
    }
    // The copy is staged inside the data folder, so that putting it in place
    // takes renames alone; a cancel is taken until then, as the renames are quick.
    RestoreStaging staging(store);
    const auto failed = [&](const Error &why) {
        QDir().rmdir(kept); // gone unless a take-back that failed left files in it
        BackupFiles::showFailure(nullptr, title, why);
        return false;
    };
    if (!staging.isValid())
        return failed(Error::io(
            CopyTexts::tr("Der Ordner %1 konnte nicht angelegt werden.\nEs wurde nichts verändert.").arg(base),
            staging.errorString()));
    QProgressDialog progress(CopyTexts::tr("Letzte lauffähige Version einspielen..."), CopyTexts::tr("Abbrechen"), 0,
                             int(entries.size()));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const auto cancelled = [&] {
        QDir().rmdir(kept);
        MessageBoxes::warning(nullptr, title,
                              CopyTexts::tr("Das Einspielen wurde abgebrochen.\nEs wurde nichts verändert."));
        return false;
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (progress.wasCanceled())
            return cancelled();
        progress.setValue(int(i));
        const QString to = staging.path() + QLatin1Char('/') + entries[i].fileName();
        if (auto copied = BackupFiles::copyChecked(entries[i].absoluteFilePath(), to); !copied)
            return failed(copied.error());
    }
    if (progress.wasCanceled())
        return cancelled();
    staging.handOver();
    if (auto swapped = BackupRestore(store).putBackSafetyCopy(staging.path(), kept, safety);
        !swapped)
        return failed(swapped.error());
    progress.setValue(int(entries.size()));
    return true;
}
