#include "RestoreSettling.h"

#include "BackupRestore.h"
#include "FileTransaction.h"
#include "FolderSwap.h"
#include "StoreCore.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct SettlingTexts
{
    Q_DECLARE_TR_FUNCTIONS(BackupRestore)
};

QString settledText(const xbase::FolderSwap::Settled &settled)
{
    const QString backup = QDir::toNativeSeparators(settled.label);
    if (!settled.forward)
        return SettlingTexts::tr("Die Wiederherstellung der Sicherungskopie\n%1\nwurde unterbrochen und beim Start "
                                 "zurückgenommen: Die Tabellen sind wieder so, wie sie vor der Wiederherstellung "
                                 "waren.")
            .arg(backup);
    QString text = SettlingTexts::tr("Die Wiederherstellung der Sicherungskopie\n%1\nwurde unterbrochen und beim "
                                     "Start abgeschlossen: Die Tabellen sind jetzt die der Sicherungskopie.")
                       .arg(backup);
    if (!settled.notes.isEmpty())
        text += QStringLiteral("\n\n") + BackupRestore::madeEmptyText(settled.notes);
    return text;
}

} // namespace

namespace restoresettling {

bool settle(StoreCore &core)
{
    if (core.stranded())
        return false; // this run's own failed take-back: the next start settles it
    const QString folder = core.dataFolder();
    if (const auto settled = xbase::FolderSwap::finishInterrupted(folder); !settled) {
        xbase::FileTransaction::strand(folder);
        const QString text = SettlingTexts::tr(
            "Eine unterbrochene Wiederherstellung einer Sicherungskopie konnte weder abgeschlossen noch "
            "zurückgenommen werden. Damit keine Tabelle verloren geht, öffnet Quiekbuch II die Datenbank nicht.\n\n"
            "Bitte beenden Sie das Programm, prüfen Sie den Datenträger und starten Sie es neu.");
        core.warn(SettlingTexts::tr("Wiederherstellen..."), text + QStringLiteral("\n\n") + settled.error().text
                                                                 + QStringLiteral(": ") + settled.error().detail);
        return false;
    }
    if (const auto settled = xbase::FolderSwap::takeSettled(folder))
        core.inform(SettlingTexts::tr("Wiederherstellen..."), settledText(*settled));
    return true;
}

} // namespace restoresettling
