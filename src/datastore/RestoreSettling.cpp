/*
 * Settles, when the data folder is opened, what an interrupted restore or an interrupted table
 * change left behind, and tells the user the outcome. settle first completes or undoes an
 * interrupted folder swap, then recovers an unfinished file transaction from its journal. Only
 * after both succeed does it report a settled swap and sweep the restore staging. When either step
 * fails it strands the folder, warns, and returns false so that the database is not opened. The
 * texts pick safety-copy or backup wording from the swap's kind, and completed or undone wording
 * from its direction.
 */
#include "RestoreSettling.h"

#include "BackupRestore.h"
#include "FailedFile.h"
#include "FileTransaction.h"
#include "FolderSwap.h"
#include "RestoreStaging.h"
#include "StoreCore.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct SettlingTexts
{
    // This context shares its translations with BackupRestore.
    Q_DECLARE_TR_FUNCTIONS(BackupRestore)
};

QString settledTitle(const xbase::FolderSwap::Settled &settled)
{
    // A swap of the safety-copy kind gets its own title; every other swap is titled as a restore.
    return settled.kind == BackupRestore::safetyCopyKind() ? SettlingTexts::tr("Letzte lauffähige Version")
                                                            : SettlingTexts::tr("Wiederherstellen...");
}

QString settledText(const xbase::FolderSwap::Settled &settled)
{
    const QString from = QDir::toNativeSeparators(settled.label);
    // For a safety copy, forward means the tables now are the copy's, and otherwise they are as
    // before. Notes are never added here.
    if (settled.kind == BackupRestore::safetyCopyKind())
        return settled.forward ? SettlingTexts::tr("Das Einspielen der letzten lauffähigen Version aus\n%1\nwurde "
                                                   "unterbrochen und beim Start abgeschlossen: Die Tabellen sind "
                                                   "jetzt die der Sicherheitskopie.")
                                     .arg(from)
                               : SettlingTexts::tr("Das Einspielen der letzten lauffähigen Version aus\n%1\nwurde "
                                                   "unterbrochen und beim Start zurückgenommen: Die Tabellen sind "
                                                   "wieder so, wie sie vor dem Einspielen waren.")
                                     .arg(from);
    // An undone restore of a backup carries no notes.
    if (!settled.forward)
        return SettlingTexts::tr("Die Wiederherstellung der Sicherungskopie\n%1\nwurde unterbrochen und beim Start "
                                 "zurückgenommen: Die Tabellen sind wieder so, wie sie vor der Wiederherstellung "
                                 "waren.")
            .arg(from);
    QString text = SettlingTexts::tr("Die Wiederherstellung der Sicherungskopie\n%1\nwurde unterbrochen und beim "
                                     "Start abgeschlossen: Die Tabellen sind jetzt die der Sicherungskopie.")
                       .arg(from);
    // Only a completed backup restore adds the madeEmpty notes, and only when there are some.
    if (!settled.notes.isEmpty())
        text += QStringLiteral("\n\n") + BackupRestore::madeEmptyText(settled.notes);
    return text;
}

// Names the file the failure befell (the journal when the detail names none).
QString unfinishedChangeText(const QString &folder, const Error &failure)
{
    QString file = failedfile::named(folder, failure.detail);
    // When the detail names no file in the folder, the journal's name stands in its place.
    if (file.isEmpty())
        file = xbase::FileTransaction::journalName();
    return SettlingTexts::tr("Eine unterbrochene Änderung der Tabellen konnte nicht zurückgenommen werden (Datei "
                             "%1). Damit keine Tabelle über einer halb zurückgenommenen Änderung gelesen oder "
                             "geschrieben wird, öffnet Quiekbuch II die Datenbank nicht.\n\nBitte prüfen Sie den "
                             "Datenträger und die Zugriffsrechte der Datei und starten Sie das Programm neu: Beim "
                             "Start wird die Änderung zurückgenommen.")
               .arg(file)
           + QStringLiteral("\n\n") + failure.text + QStringLiteral(": ") + failure.detail;
}

} // namespace

namespace restoresettling {

bool settle(StoreCore &core)
{
    // A stranded core returns false without a second warning.
    if (core.stranded())
        return false; // this run's own failed take-back: the next start settles it
    const QString folder = core.dataFolder();
    // The swap is settled before the journal is recovered, so recovery works on the folder the
    // swap left behind.
    if (const auto settled = xbase::FolderSwap::finishInterrupted(folder); !settled) {
        xbase::FileTransaction::strand(folder);
        const QString text = SettlingTexts::tr(
            "Eine unterbrochene Wiederherstellung einer Sicherungskopie konnte weder abgeschlossen noch "
            "zurückgenommen werden. Damit keine Tabelle verloren geht, öffnet Quiekbuch II die Datenbank nicht.\n\n"
            "Bitte prüfen Sie den Datenträger und starten Sie das Programm neu.");
        core.warn(SettlingTexts::tr("Wiederherstellen..."), text + QStringLiteral("\n\n") + settled.error().text
                                                                 + QStringLiteral(": ") + settled.error().detail);
        return false;
    }
    // A change a kill or a failed take-back left: its journal stays until it is put back whole.
    if (const auto recovered = xbase::FileTransaction::recover(folder); !recovered) {
        xbase::FileTransaction::strand(folder);
        // The folder is stranded first, then the warning names the file that failed.
        core.warn(SettlingTexts::tr("Datenbankfehler"), unfinishedChangeText(folder, recovered.error()));
        return false;
    }
    // The settled swap is told to the user only after recovery has succeeded, so a failed recovery
    // shows its warning alone.
    if (const auto settled = xbase::FolderSwap::takeSettled(folder))
        core.inform(settledTitle(*settled), settledText(*settled));
    // Staging leftovers are swept only on the successful path.
    RestoreStaging::sweep(folder);
    return true;
}

} // namespace restoresettling
