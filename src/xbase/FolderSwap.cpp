#include "FolderSwap.h"

#include "DiskFile.h"
#include "DiskSync.h"
#include "FileNames.h"
#include "FileTransaction.h"
#include "SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>

namespace xbase {

namespace {

const QString RecordFormat = QStringLiteral("quiek-swap");

enum class State { Moving, Forward, Back };

const QStringList &stateNames()
{
    static const QStringList names{QStringLiteral("moving"), QStringLiteral("forward"), QStringLiteral("back")};
    return names;
}

QString recordPath(const QString &folder)
{
    return folder + QLatin1Char('/') + FolderSwap::recordName();
}

// A path of the folder as the record keeps it: relative, never leading out of it.
std::optional<QString> inside(const QString &folder, const QString &path)
{
    const QString relative = QDir(folder).relativeFilePath(QDir::cleanPath(path));
    if (relative.isEmpty() || relative == QLatin1String(".") || relative == QLatin1String("..")
        || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return std::nullopt;
    return relative;
}

QJsonArray relativeList(const QString &folder, const QStringList &paths)
{
    QJsonArray list;
    for (const QString &path : paths)
        list.append(*inside(folder, path));
    return list;
}

QByteArray recordText(const QString &folder, State state, const FolderSwap::Plan &plan)
{
    QJsonArray moves;
    for (const FolderSwap::Move &move : plan.moves)
        moves.append(QJsonObject{{QStringLiteral("from"), *inside(folder, move.from)},
                                 {QStringLiteral("to"), *inside(folder, move.to)},
                                 {QStringLiteral("size"), double(move.size)}});
    const QJsonObject record{{QStringLiteral("record"), RecordFormat},
                             {QStringLiteral("state"), stateNames()[int(state)]},
                             {QStringLiteral("label"), plan.label},
                             {QStringLiteral("kind"), plan.kind},
                             {QStringLiteral("moves"), moves},
                             {QStringLiteral("dropAfter"), relativeList(folder, plan.dropAfter)},
                             {QStringLiteral("dropIfUndone"), relativeList(folder, plan.dropIfUndone)},
                             {QStringLiteral("notes"), QJsonArray::fromStringList(plan.notes)}};
    return QJsonDocument(record).toJson();
}

struct Record
{
    State state = State::Moving;
    FolderSwap::Plan plan;
};

// Paths come back absolute; a record that names a path outside the folder is no record of ours.
std::optional<QString> absoluteIn(const QString &folder, const QJsonValue &value)
{
    const QString path = QDir::cleanPath(QDir(folder).filePath(value.toString()));
    if (!value.isString() || !inside(folder, path))
        return std::nullopt;
    return path;
}

std::optional<QStringList> absoluteList(const QString &folder, const QJsonValue &value)
{
    QStringList paths;
    for (const QJsonValue &entry : value.toArray()) {
        const auto path = absoluteIn(folder, entry);
        if (!path)
            return std::nullopt;
        paths.append(*path);
    }
    return paths;
}

// The kind of change; a record an earlier version left keeps it under "what"
// and its own format under "kind".
std::optional<QString> changeKind(const QJsonObject &object)
{
    if (object.value(QStringLiteral("record")).toString() == RecordFormat)
        return object.value(QStringLiteral("kind")).toString();
    if (object.value(QStringLiteral("kind")).toString() == RecordFormat)
        return object.value(QStringLiteral("what")).toString();
    return std::nullopt;
}

std::optional<Record> parseRecord(const QString &folder, const QByteArray &text)
{
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    const qsizetype state = stateNames().indexOf(object.value(QStringLiteral("state")).toString());
    const auto kind = changeKind(object);
    if (!kind || state < 0)
        return std::nullopt;
    Record record;
    record.state = State(state);
    record.plan.label = object.value(QStringLiteral("label")).toString();
    record.plan.kind = *kind;
    for (const QJsonValue &entry : object.value(QStringLiteral("moves")).toArray()) {
        const QJsonObject move = entry.toObject();
        const auto from = absoluteIn(folder, move.value(QStringLiteral("from")));
        const auto to = absoluteIn(folder, move.value(QStringLiteral("to")));
        if (!from || !to)
            return std::nullopt;
        record.plan.moves.append({*from, *to, qint64(move.value(QStringLiteral("size")).toDouble(-1))});
    }
    const auto dropAfter = absoluteList(folder, object.value(QStringLiteral("dropAfter")));
    const auto dropIfUndone = absoluteList(folder, object.value(QStringLiteral("dropIfUndone")));
    if (!dropAfter || !dropIfUndone)
        return std::nullopt;
    record.plan.dropAfter = *dropAfter;
    record.plan.dropIfUndone = *dropIfUndone;
    for (const QJsonValue &note : object.value(QStringLiteral("notes")).toArray())
        record.plan.notes.append(note.toString());
    return record;
}

Result<Record> readRecord(const QString &folder)
{
    const QString path = recordPath(folder);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SystemFiles::failure(QStringLiteral("Protokoll nicht lesbar"), path);
    const auto record = parseRecord(folder, file.readAll());
    if (!record)
        return Error::corrupt(QStringLiteral("Protokoll beschädigt"), path);
    return *record;
}

Result<void> writeRecord(const QString &folder, State state, const FolderSwap::Plan &plan)
{
    return DiskFile::replaceWhole(recordPath(folder), recordText(folder, state, plan));
}

Result<void> removeRecord(const QString &folder)
{
    return DiskFile::remove(recordPath(folder));
}

// The moves a change made, from the names there now: a move is done when its
// target is there, unless the target is the name an earlier move, not done,
// still holds its file under.
QList<bool> movesDone(const QList<FolderSwap::Move> &moves)
{
    QHash<QString, qsizetype> movedFrom;
    for (qsizetype i = 0; i < moves.size(); ++i)
        movedFrom.insert(moves[i].from, i);
    QList<bool> done;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const qsizetype earlier = movedFrom.value(moves[i].to, -1);
        const bool heldByEarlier = earlier >= 0 && earlier < i && !done[earlier];
        done.append(!heldByEarlier && SystemFiles::exists(moves[i].to));
    }
    return done;
}

Result<void> syncFolders(const QList<FolderSwap::Move> &moves)
{
    QStringList folders;
    for (const FolderSwap::Move &move : moves) {
        for (const QString &path : {move.from, move.to}) {
            const QString folder = QFileInfo(path).absolutePath();
            if (!folders.contains(folder))
                folders.append(folder);
        }
    }
    for (const QString &folder : std::as_const(folders)) {
        if (auto synced = DiskFile::syncFolder(folder); !synced)
            return synced;
    }
    return {};
}

// A path inside a folder the plan drops once the change is taken back.
bool droppedWhenUndone(const FolderSwap::Plan &plan, const QString &path)
{
    const QStringList dropped = plan.dropAfter + plan.dropIfUndone;
    return std::any_of(dropped.cbegin(), dropped.cend(),
                       [&path](const QString &folder) { return path.startsWith(folder + QLatin1Char('/')); });
}

// Every file back where the change found it, newest move first. A file that
// was to come in from a folder dropped on a take-back may be gone with it (a
// power cut brought back the record of a change already taken back): the
// folder is as before when every other file is in place.
Result<void> putBack(const FolderSwap::Plan &plan)
{
    const QList<FolderSwap::Move> &moves = plan.moves;
    const QList<bool> done = movesDone(moves);
    for (qsizetype i = moves.size() - 1; i >= 0; --i) {
        if (done[i]) {
            if (auto back = DiskFile::move(moves[i].to, moves[i].from); !back)
                return back;
        } else if (!SystemFiles::exists(moves[i].from) && !droppedWhenUndone(plan, moves[i].from)) {
            return Error::io(QStringLiteral("Datei nicht mehr vorhanden"), moves[i].from);
        }
    }
    return done.contains(true) ? syncFolders(moves) : Result<void>();
}

bool wholeForward(const QList<FolderSwap::Move> &moves)
{
    const QList<bool> done = movesDone(moves);
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!done[i] || (moves[i].size >= 0 && QFileInfo(moves[i].to).size() != moves[i].size))
            return false;
    }
    return true;
}

// The folders the plan drops once the change went forward or back; only
// ever folders inside the record's folder.
void drop(const QString &folder, const FolderSwap::Plan &plan, bool undone)
{
    for (const QString &dropped : undone ? plan.dropAfter + plan.dropIfUndone : plan.dropAfter) {
        if (inside(folder, dropped))
            QDir(dropped).removeRecursively(); // best effort: what is left holds nothing the tables need
    }
}

// The record removed, the folders dropped only once its removal is on disk:
// a power cut that brings the record back finds every file it names. When
// the folder cannot be synced they stay for the next start to sweep.
Result<void> removeRecordThenDrop(const QString &folder, const FolderSwap::Plan &plan, bool undone)
{
    if (auto removed = removeRecord(folder); !removed)
        return removed;
    if (DiskFile::syncFolder(folder))
        drop(folder, plan, undone);
    return {};
}

// Every path inside the folder, each target free or emptied by an earlier
// move, no file moved twice: what movesDone() relies on.
Result<void> checkPlan(const QString &folder, const FolderSwap::Plan &plan)
{
    QSet<QString> vacated, filled;
    for (const FolderSwap::Move &move : plan.moves) {
        if (!inside(folder, move.from) || !inside(folder, move.to))
            return Error::io(QStringLiteral("Pfad außerhalb des Ordners"),
                             move.from + QStringLiteral(" -> ") + move.to);
        if (filled.contains(move.to) || filled.contains(move.from) || vacated.contains(move.from)
            || (SystemFiles::exists(move.to) && !vacated.contains(move.to)))
            return SystemFiles::failure(QStringLiteral("Datei kann nicht verschoben werden"), move.to, EEXIST);
        vacated.insert(move.from);
        filled.insert(move.to);
    }
    for (const QString &dropped : plan.dropAfter + plan.dropIfUndone) {
        if (!inside(folder, dropped))
            return Error::io(QStringLiteral("Pfad außerhalb des Ordners"), dropped);
    }
    return {};
}

FolderSwap::Plan cleaned(const FolderSwap::Plan &plan)
{
    FolderSwap::Plan clean = plan;
    for (FolderSwap::Move &move : clean.moves) {
        move.from = QDir::cleanPath(QFileInfo(move.from).absoluteFilePath());
        move.to = QDir::cleanPath(QFileInfo(move.to).absoluteFilePath());
    }
    for (QStringList *list : {&clean.dropAfter, &clean.dropIfUndone}) {
        for (QString &path : *list)
            path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    }
    return clean;
}

} // namespace

Result<void> FolderSwap::run(const QString &dataFolder, const Plan &given)
{
    const QString folder = FileNames::cleanFolder(dataFolder);
    const Plan plan = cleaned(given);
    const auto refused = [&folder, &plan](const Error &why) {
        drop(folder, plan, true);
        return why;
    };
    if (SystemFiles::exists(recordPath(folder)))
        return refused(
            Error::io(QStringLiteral("Ein früherer Austausch ist nicht abgeschlossen"), recordPath(folder)));
    if (auto checked = checkPlan(folder, plan); !checked)
        return refused(checked.error());
    for (const Move &move : plan.moves) {
        const QString target = QFileInfo(move.to).absolutePath();
        if (!QDir().mkpath(target))
            return refused(SystemFiles::failure(QStringLiteral("Ordner kann nicht angelegt werden"), target));
        // What moves must be on disk before the record that moves it.
        if (auto synced = DiskSync::file(move.from); !synced)
            return refused(synced.error());
    }
    Result<void> outcome = writeRecord(folder, State::Moving, plan);
    if (!outcome && !SystemFiles::exists(recordPath(folder)))
        return refused(outcome.error());
    for (qsizetype i = 0; outcome && i < plan.moves.size(); ++i)
        outcome = DiskFile::move(plan.moves[i].from, plan.moves[i].to);
    if (outcome)
        outcome = syncFolders(plan.moves);
    if (outcome)
        outcome = removeRecordThenDrop(folder, plan, false);
    if (outcome)
        return {};
    Result<void> back = putBack(plan);
    if (back)
        back = removeRecordThenDrop(folder, plan, true);
    if (!back) {
        FileTransaction::strand(folder);
        return Error::io(outcome.error().text, outcome.error().detail + QStringLiteral("; ") + back.error().text
                                                   + QStringLiteral(": ") + back.error().detail);
    }
    return outcome.error();
}

Result<void> FolderSwap::finishInterrupted(const QString &dataFolder)
{
    const QString folder = FileNames::cleanFolder(dataFolder);
    const QString record = recordPath(folder);
    if (!SystemFiles::exists(record)) {
        const QString partial = DiskFile::temporaryFor(record);
        if (SystemFiles::exists(partial))
            QFile::remove(partial); // a kill while the record was written: nothing had moved
        return {};
    }
    if (FileTransaction::stranded(folder))
        return {};
    const auto read = readRecord(folder);
    if (!read)
        return read.error();
    const Record &found = read.value();
    if (found.state != State::Moving) { // settled, not yet told: a kill may have left its folders
        drop(folder, found.plan, found.state == State::Back);
        return {};
    }
    const bool forward = wholeForward(found.plan.moves);
    if (auto settled = forward ? syncFolders(found.plan.moves) : putBack(found.plan); !settled)
        return settled;
    if (auto written = writeRecord(folder, forward ? State::Forward : State::Back, found.plan); !written)
        return written;
    drop(folder, found.plan, !forward);
    return {};
}

std::optional<FolderSwap::Settled> FolderSwap::takeSettled(const QString &dataFolder)
{
    const QString folder = FileNames::cleanFolder(dataFolder);
    if (!SystemFiles::exists(recordPath(folder)))
        return std::nullopt;
    const auto read = readRecord(folder);
    if (!read || read->state == State::Moving)
        return std::nullopt;
    // One that stays, or that a power cut brings back, is told again at the next open.
    if (removeRecord(folder))
        (void)DiskFile::syncFolder(folder);
    return Settled{read->state == State::Forward, read->plan.label, read->plan.kind, read->plan.notes};
}

} // namespace xbase
