#pragma once

#include "Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace xbase {

// Files moved between folders as one change, under a record in the folder
// they belong to: a restore's tables put in place of the current ones.
//
// Rules kept here:
// - Every path lies inside the record's folder (sub-folders included) and is
//   recorded relative to it. A move goes to a name no file holds when the
//   change begins, or one an earlier move of it empties; no file moves twice.
// - Before the first move every file that moves is synced, and the record
//   names every move and the folders to remove afterwards; it is written
//   whole and synced.
// - A move is a plain rename (DiskFile::move), each one checked. Once all are
//   done, every folder they touched is synced, and only then the record goes:
//   what run() answers as done is on disk.
// - A failed step takes back the moves done, newest first. When that fails
//   too, the record stays and the folder is stranded (FileTransaction): no
//   file of it changes in this process any more, and the next open settles it.
// - Whoever opens the folder next (finishInterrupted) settles a record left
//   there: forward when every move was done and every file has the size the
//   record gives it, else back to where every file was. The record then says
//   which, until takeSettled() hands that over to be told. Back needs only
//   the files that were there before: one that was to come in from a folder
//   the plan drops may be gone.
// - The folders to remove go only once the record is settled, or its removal
//   is on disk.
class FolderSwap
{
public:
    struct Move
    {
        QString from;
        QString to;
        qint64 size = -1; // what the file must hold for the change to be finished forward; -1: any
    };
    struct Plan
    {
        QString label;            // what the change is called when it is told (a backup's name)
        QList<Move> moves;        // in the order they are made; taken back in reverse
        QStringList dropAfter;    // folders removed once the change is settled, either way
        QStringList dropIfUndone; // folders removed once the change is taken back
        QStringList notes;        // told with a change finished forward
        QString kind;             // what kind of change it is, for whoever tells it (empty: a backup's restore)
    };
    struct Settled
    {
        bool forward = false;
        QString label;
        QString kind;
        QStringList notes;
    };

    // The change made whole, or the failure with every move taken back; when
    // the taking back failed too, the folder is left stranded. The folders to
    // drop are gone when it returns, unless it leaves the folder stranded or
    // the record's removal could not be synced (the next start sweeps them).
    static Result<void> run(const QString &folder, const Plan &plan);
    // Settles a record a kill or a failed take-back left in the folder;
    // nothing while this process's failed take-back strands the folder.
    static Result<void> finishInterrupted(const QString &folder);
    // A record finishInterrupted() settled: which way, to be told once; the record goes.
    static std::optional<Settled> takeSettled(const QString &folder);
    static QString recordName() { return QStringLiteral(".quiek-swap.record"); }
};

} // namespace xbase
