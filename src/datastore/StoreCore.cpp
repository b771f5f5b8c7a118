#include "StoreCore.h"

#include "AppPaths.h"
#include "DiskFile.h"
#include "Engine.h"
#include "FailedFile.h"
#include "FolderSnapshot.h"
#include "ProgramSettings.h"
#include "RestoreSettling.h"
#include "StoreColumns.h"
#include "StoreReporter.h"
#include "StoreSchema.h"
#include "TableRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace {
// The translation context of this file's texts, named so that lupdate finds it.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
};

QString errorText(const Error &error) { return error.text + QLatin1Char(' ') + error.detail; }
} // namespace

// What the user is told when the files could not be put back, and at every write after it.
QString StoreCore::strandedText()
{
    return Texts::tr("Die fehlgeschlagene Änderung konnte nicht zurückgenommen werden.\n\nBitte beenden Sie "
                     "Quiekbuch II und starten Sie es neu: Beim Start werden die Tabellen so wiederhergestellt, wie "
                     "sie vor der Änderung waren. Bis dahin wird nichts gespeichert.");
}

StoreCore::StoreCore(const QString &folder) : m_folder(folder), m_engine(std::make_unique<xbase::Engine>()) {}

StoreCore::~StoreCore() { dropTables(); }

xbase::Engine &StoreCore::engine()
{
    if (!m_engine)
        m_engine = std::make_unique<xbase::Engine>();
    return *m_engine;
}

void StoreCore::dropTables()
{
    // Tables go before the engine that knows them.
    for (auto &table : m_tables)
        table.reset();
    m_engine.reset();
}

void StoreCore::unlockAll() { engine().unlockAll(); }

QString StoreCore::dataFolder() const
{
    QString folder = m_folder.isEmpty() ? AppPaths::instance().basePath() : m_folder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString StoreCore::existingFile(const QString &lowerName) const
{
    // A folder copied from Windows may hold BASIS.DBF.
    const QString folder = dataFolder();
    if (const xbase::FolderSnapshot *snapshot = xbase::FolderSnapshot::covering(folder)) {
        // A file made since the listing was taken bears the name as asked.
        const QString name = snapshot->find(lowerName);
        if (!name.isEmpty())
            return folder + name;
        return QFileInfo::exists(folder + lowerName) ? folder + lowerName : QString();
    }
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        if (file.toLower() == lowerName)
            return folder + file;
    }
    return QString();
}

xbase::Table *StoreCore::table(TableId id)
{
    if (!handle(id))
        openGroup(storeschema::groupOf(id));
    xbase::Table *t = handle(id);
    if (t && !m_inUse[static_cast<int>(id)])
        t = takeInUse(id);
    if (t)
        reportNotices(id, *t);
    return t;
}

void StoreCore::reportNotices(TableId id, xbase::Table &table)
{
    for (const Error &notice : table.takeNotices())
        warn(Texts::tr("Datenbankfehler"),
             Texts::tr("Hinweis zur Tabelle %1:").arg(storeschema::table(id).file) + QStringLiteral("\n\n")
                 + errorText(notice));
}

void StoreCore::openGroup(TableGroup group)
{
    openGroups({group});
}

void StoreCore::openGroups(const QList<TableGroup> &groups)
{
    if (!anyTableOpen() && !restoresettling::settle(*this))
        return;
    QList<TableId> existing, missing;
    QList<xbase::Engine::OpenRequest> requests;
    for (const TableGroup group : groups) {
        for (const TableId id : storeschema::group(group).tables) {
            if (m_tables[static_cast<int>(id)] || existing.contains(id) || missing.contains(id))
                continue;
            const storeschema::TableSchema &schema = storeschema::table(id);
            const QString file = existingFile(schema.file);
            if (file.isEmpty()) {
                missing.append(id);
                continue;
            }
            existing.append(id);
            requests.append({file, schema.tags});
        }
    }
    auto opened = engine().openAll(requests);
    for (qsizetype i = 0; i < existing.size(); ++i)
        takeOpened(existing[i], std::move(opened[size_t(i)]));
    for (const TableId id : std::as_const(missing))
        createTable(id);
    for (const TableGroup group : groups) {
        for (const auto &action : m_openedActions[static_cast<int>(group)])
            action();
    }
}

void StoreCore::whenOpened(TableGroup group, std::function<void()> action)
{
    m_openedActions[static_cast<int>(group)].append(std::move(action));
}

void StoreCore::openTable(TableId id)
{
    if (m_tables[static_cast<int>(id)] || (!anyTableOpen() && !restoresettling::settle(*this)))
        return;
    const storeschema::TableSchema &schema = storeschema::table(id);
    const QString existing = existingFile(schema.file);
    if (existing.isEmpty())
        createTable(id);
    else
        takeOpened(id, engine().open(existing, schema.tags));
}

namespace {
QString unreadableText()
{
    return Texts::tr("Die Tabelle %1 ist beschädigt oder nicht lesbar. Sie wird nicht verändert, "
                     "ihre Daten stehen aber nicht zur Verfügung.\nBitte überprüfen Sie die Datenbank "
                     "oder spielen Sie eine Sicherung zurück.");
}
} // namespace

// A file that cannot be read is left exactly as it is: creating an empty
// table over it would destroy whatever can still be rescued.
void StoreCore::takeOpened(TableId id, Result<std::unique_ptr<xbase::Table>> opened)
{
    if (!opened) {
        reportOnce(id, unreadableText().arg(storeschema::table(id).file), errorText(opened.error()));
        return;
    }
    m_tables[static_cast<int>(id)] = std::move(opened.value());
    m_inUse[static_cast<int>(id)] = false;
}

// The first use of a table since it was opened: its records are read, what
// that finds is told, and a delete a kill cut short is finished.
xbase::Table *StoreCore::takeInUse(TableId id)
{
    m_inUse[static_cast<int>(id)] = true;
    if (const auto loaded = handle(id)->load(); !loaded) {
        reportOnce(id, unreadableText().arg(storeschema::table(id).file), errorText(loaded.error()));
        m_tables[static_cast<int>(id)].reset();
        return nullptr;
    }
    const QList<Error> damage = handle(id)->takeNotices();
    for (const Error &found : damage)
        reportOnce(id,
                   Texts::tr("Die Tabelle %1 ist beschädigt. Ihre Daten bleiben, wie sie sind; zu sehen ist, was "
                             "lesbar ist.\nBitte überprüfen Sie die Datenbank oder spielen Sie eine Sicherung zurück.")
                       .arg(storeschema::table(id).file),
                   errorText(found));
    if (damage.isEmpty())
        packLeftoverDeletions(id);
    return handle(id);
}

// Making a table is a write of the transaction that needs it: when it fails,
// the whole transaction is taken back (the tables it made too) and no later
// write tries again. Within an operation the failure is told each time, as
// the operation's one failed write; outside one, once per table.
void StoreCore::createTable(TableId id)
{
    if (transactionFailed())
        return; // the write that needs the table is refused and counted
    if (stranded()) {
        ++m_failedWrites; // the write that needs the table tells why
        return;
    }
    const bool withinOperation = m_txDepth > 0;
    Step step(*this);
    if (refused())
        return;
    const storeschema::TableSchema &schema = storeschema::table(id);
    auto created = engine().create(dataFolder() + schema.file, schema.fields, schema.tags);
    if (created) {
        m_tables[static_cast<int>(id)] = std::move(created.value());
        m_inUse[static_cast<int>(id)] = false;
        step.end(true);
        return;
    }
    ++m_failedWrites; // a window's write check learns of it
    const QString detail = errorText(created.error());
    // A failure of another file on the way (the journal) is told as that file's.
    const QString failed = failedfile::named(dataFolder(), detail);
    const bool ownFile = failed.isEmpty() || QFileInfo(failed).completeBaseName().compare(
                                                  QFileInfo(schema.file).completeBaseName(), Qt::CaseInsensitive) == 0;
    const QString text = ownFile ? Texts::tr("Die Tabelle %1 konnte nicht angelegt werden.").arg(schema.file)
                                 : failedfile::writeText(dataFolder(), detail, id);
    if (withinOperation) {
        if (m_heldFailure.isEmpty())
            m_heldFailure = text + QStringLiteral("\n\n") + detail.trimmed();
    } else
        reportOnce(id, text, detail);
    step.end(false);
}

// Rows are marked and packed within one operation, so a marked row at open is
// a delete a kill cut short: it is finished, or every reader would still see the row.
void StoreCore::packLeftoverDeletions(TableId id)
{
    if (handle(id)->holdsDeletedRecords())
        packTable(id, false);
}

void StoreCore::closeGroup(TableGroup group)
{
    for (const TableId id : storeschema::group(group).tables) {
        auto &slot = m_tables[static_cast<int>(id)];
        if (!slot)
            continue;
        if (const auto closed = slot->close(); !closed)
            reportWriteFailure(id, errorText(closed.error()));
        slot.reset();
    }
}

xbase::Table *StoreCore::findKey(TableId id, const QString &tag, const QString &field, const QString &key)
{
    xbase::Table *t = table(id);
    return t && rows::gotoKey(*t, tag, field, key) ? t : nullptr;
}

// The row of a key, with the tag selected as the table's other readers expect it.
xbase::Table *StoreCore::selectAndFind(TableId id, const QString &tag, const QString &field, const QString &key)
{
    xbase::Table *t = table(id);
    if (!t)
        return nullptr;
    t->selectTag(t->tagIndex(tag));
    return rows::gotoKey(*t, tag, field, key) ? t : nullptr;
}

bool StoreCore::hasKey(TableId id, const QString &tag, const QString &field, const QString &key)
{
    const xbase::Table *t = table(id);
    return t && rows::hasKey(*t, tag, field, key);
}

int StoreCore::forEachKeyRow(TableId id, const QString &tag, const QString &field, const QString &key,
                             const Visit &visit)
{
    xbase::Table *t = table(id);
    if (!t || t->tagIndex(tag) < 0)
        return 0;
    t->selectTag(t->tagIndex(tag));
    const QString padded = rows::fitKey(key, rows::fieldWidth(*t, field));
    int visited = 0;
    for (xbase::Status s = t->seek(padded); s == xbase::Status::Ok; s = t->seekNext(padded)) {
        visit(*t);
        ++visited;
    }
    return visited;
}

void StoreCore::forEachRow(TableId id, const Visit &visit)
{
    xbase::Table *t = table(id);
    if (!t)
        return;
    t->readWhole();
    const rows::MemoWalk memos({t});
    for (xbase::Status s = t->top(); s == xbase::Status::Ok; s = t->skip(1))
        visit(*t);
}

bool StoreCore::appendRow(TableId id, const Fill &fill)
{
    Step step(*this);
    if (refused())
        return false;
    xbase::Table *t = table(id);
    if (!t)
        return step.end(written(id, false));
    t->appendStart();
    t->blank();
    rows::FieldWriter writer(*t);
    fill(writer);
    if (writer.ok()) {
        const xbase::Status appended = t->append();
        if (appended == xbase::Status::Duplicate)
            writer.fail(QStringLiteral("Schlüssel schon vergeben"));
        else if (appended != xbase::Status::Ok)
            writer.fail(t->lastError());
    }
    if (!writer.ok())
        reportWriteFailure(id, writer.failure());
    return step.end(written(id, writer.ok()));
}

bool StoreCore::writeRow(TableId id, const Fill &fill)
{
    xbase::Table *t = handle(id);
    if (!t || t->recno() <= 0)
        return false;
    Step step(*this);
    if (refused())
        return false;
    const QByteArray before = t->recordBytes();
    rows::FieldWriter writer(*t);
    fill(writer);
    if (!writer.ok() && t->restoreRecord(before) != xbase::Status::Ok)
        writer.fail(t->lastError());
    return step.end(commitRow(id, *t, writer, before));
}

// Staying on the row writes its pending change now rather than at the next move.
// A change that could not be written is taken back: the failure is told now, and
// no later move may write it after all.
bool StoreCore::commitRow(TableId id, xbase::Table &table, rows::FieldWriter &writer, const QByteArray &before)
{
    if (table.go(table.recno()) != xbase::Status::Ok) {
        writer.fail(table.lastError());
        table.restoreRecord(before);
    }
    if (!writer.ok())
        reportWriteFailure(id, writer.failure());
    return written(id, writer.ok());
}

bool StoreCore::writeKeyRow(TableId id, const QString &tag, const QString &field, const QString &key, const Fill &fill)
{
    return findKey(id, tag, field, key) && writeRow(id, fill);
}

bool StoreCore::writeKeyRows(TableId id, const QString &tag, const QString &field, const QString &key,
                             const Fill &fill)
{
    QList<int> found;
    forEachKeyRow(id, tag, field, key, [&found](xbase::Table &row) { found.append(row.recno()); });
    if (found.isEmpty())
        return false;
    Step step(*this);
    if (refused())
        return false;
    xbase::Table *t = handle(id);
    for (int recno : found) {
        if (t->go(recno) != xbase::Status::Ok) {
            reportWriteFailure(id, t->lastError());
            return step.end(false);
        }
        if (!writeRow(id, fill))
            return step.end(false);
    }
    return step.end(true);
}

bool StoreCore::markDeleted(TableId id)
{
    xbase::Table *t = handle(id);
    if (!t || t->isDeleted())
        return false;
    Step step(*this);
    if (refused())
        return false;
    // Staying on the row writes the mark now: a kill before the pack must not bring the row back,
    // and no later move meets a failure of it.
    if (t->deleteRecord() != xbase::Status::Ok || t->go(t->recno()) != xbase::Status::Ok) {
        reportWriteFailure(id, t->lastError());
        t->recall(); // the mark that could not be written is no deletion a later move may write
        return step.end(false);
    }
    return step.end(written(id, true));
}

bool StoreCore::packTable(TableId id, bool compressMemo)
{
    Step step(*this);
    if (refused())
        return false;
    xbase::Table *t = table(id);
    if (!t)
        return step.end(written(id, false));
    xbase::Status status = t->pack();
    if (status == xbase::Status::Ok && compressMemo)
        status = t->memoCompress();
    if (status != xbase::Status::Ok)
        reportWriteFailure(id, t->lastError());
    return step.end(written(id, status == xbase::Status::Ok));
}

bool StoreCore::dropKeyRow(TableId id, const QString &tag, const QString &field, const QString &key, bool compressMemo)
{
    if (!findKey(id, tag, field, key))
        return false;
    Step step(*this);
    if (refused())
        return false;
    // A row still marked by a drop whose pack failed goes with this pack.
    if (!handle(id)->isDeleted() && !markDeleted(id))
        return step.end(false);
    return step.end(packTable(id, compressMemo));
}

QString StoreCore::info(const QString &key)
{
    const xbase::Table *row = findKey(TableId::Inforp, tag::VORN, col::EINS, key);
    return row ? rows::text(*row, col::ZWEI) : QString();
}

bool StoreCore::setInfo(const QString &key, const QString &value)
{
    if (findKey(TableId::Inforp, tag::VORN, col::EINS, key))
        return writeRow(TableId::Inforp, [&](rows::FieldWriter &w) { w.text(col::ZWEI, value); });
    return appendRow(TableId::Inforp, [&](rows::FieldWriter &w) { w.text(col::EINS, key).text(col::ZWEI, value); });
}

Result<StoreCore::NewKey> StoreCore::takeNewKey(IdCounter counter)
{
    const storeschema::CounterSchema &c = storeschema::counter(counter);
    xbase::Table *keyed = table(c.table);
    if (!keyed || !table(TableId::Inforp))
        return Error::io(Texts::tr("Die Tabelle %1 ist nicht verfügbar.").arg(storeschema::table(c.table).file));

    QString value = info(c.counter);
    quint64 n = 1;
    if (value.isNull()) {
        value = QStringLiteral("1");
    } else {
        bool ok = false;
        n = value.toULongLong(&ok);
        if (!ok)
            n = 0;
    }
    const int width = rows::fieldWidth(*keyed, c.keyField);
    auto taken = [&](const QString &key) { return rows::hasKey(*keyed, c.keyTag, c.keyField, key); };
    QString candidate = c.prefix + value;
    if (taken(candidate)) {
        n = static_cast<quint64>(keyed->recordCount()) + (c.stepsOfFive ? 5 : 10);
        candidate = c.prefix + QString::number(n);
        while (candidate.size() <= width && taken(candidate)) {
            n += c.stepsOfFive ? 5 : static_cast<quint64>(keyed->recordCount()) + 5;
            candidate = c.prefix + QString::number(n);
        }
    }
    // Storing a longer key would cut it onto a key that may already be in use.
    if (candidate.size() > width) {
        const QString text
            = Texts::tr("Für die Tabelle %1 kann kein neuer Schlüssel vergeben werden: \"%2\" ist länger als "
                        "das Schlüsselfeld.\nBitte überprüfen Sie den Zähler \"%3\".")
                  .arg(storeschema::table(c.table).file, candidate, c.counter);
        warn(Texts::tr("Datenbankfehler"), text);
        return Error::user(text);
    }
    return NewKey{candidate, n};
}

Result<QString> StoreCore::appendWithNewKey(IdCounter counter, const Fill &fill)
{
    // The row and its counter are one change.
    Step step(*this);
    if (refused())
        return Error::io(Texts::tr("Fehler beim Schreiben in die Tabelle %1!")
                             .arg(storeschema::table(storeschema::counter(counter).table).file));
    const auto key = takeNewKey(counter);
    if (!key)
        return key.error();
    const storeschema::CounterSchema &c = storeschema::counter(counter);
    const bool appended = appendRow(c.table, [&](rows::FieldWriter &w) {
        w.text(c.keyField, key->key);
        fill(w);
    });
    if (!appended || !setInfo(c.counter, QString::number(key->number + 1))) {
        step.end(false);
        return Error::io(Texts::tr("Fehler beim Schreiben in die Tabelle %1!").arg(storeschema::table(c.table).file));
    }
    if (!step.end(true))
        return Error::io(Texts::tr("Fehler beim Schreiben in die Tabelle %1!").arg(storeschema::table(c.table).file));
    return key->key;
}

// The one place that learns the outcome of every write: the store's change
// signal and the windows' failure check both start here. The table's index
// file follows each operation, so that the folder on disk agrees with itself
// for every reader and after a kill.
bool StoreCore::written(TableId id, bool ok)
{
    ++m_writeCounts[static_cast<int>(id)];
    if (xbase::Table *t = ok ? handle(id) : nullptr) {
        if (m_bulk > 0) {
            m_bulkWritten[static_cast<int>(id)] = true;
        } else if (const auto indexed = t->writeIndex(); !indexed) {
            reportWriteFailure(id, indexed.error().text + QLatin1Char(' ') + indexed.error().detail);
            ok = false;
        }
    }
    if (ok && m_written)
        m_written(storeschema::groupOf(id));
    else if (!ok && !handle(id) && stranded())
        reportWriteFailure(strandedText()); // no table opens until the next start
    else if (!ok && !handle(id))
        ++m_failedWrites; // a reported failure counts in reportWriteFailure
    return ok;
}

// A transaction the engine refuses is a failed one: its writes are refused, never made without it.
void StoreCore::begin(Mode mode)
{
    if (m_txDepth++ > 0)
        return;
    m_txFailed = false;
    m_toldFailure.clear();
    m_txDurable = mode == Mode::Durable;
    if (m_txDurable)
        beginBulk(); // the index files follow once, at the commit
    if (auto begun = engine().beginTransaction(dataFolder(), mode); !begun) {
        m_txFailed = true;
        ++m_failedWrites;
        m_heldFailure = stranded() ? strandedText()
                                   : Texts::tr("Die Änderung konnte nicht begonnen werden.") + QStringLiteral("\n\n")
                                         + errorText(begun.error());
    }
}

bool StoreCore::stranded() const { return xbase::FileTransaction::stranded(dataFolder()); }

bool StoreCore::anyTableOpen() const
{
    return std::any_of(m_tables.cbegin(), m_tables.cend(), [](const auto &table) { return bool(table); });
}

bool StoreCore::refused()
{
    if (!transactionFailed())
        return false;
    ++m_failedWrites; // a write check made within the transaction must learn of it too
    return true;
}

bool StoreCore::end(bool ok)
{
    if (!ok && !m_txFailed) {
        m_txFailed = true;
        takeBack();
    }
    if (m_txDepth > 1) {
        --m_txDepth;
        return ok && !m_txFailed;
    }
    // The outermost end. The depth stays counted until the engine's
    // transaction is over, so that a failure on the way waits for the take-back.
    if (m_txDurable && m_bulk > 0)
        --m_bulk;
    bool kept = !m_txFailed;
    if (kept && m_txDurable && m_bulk == 0 && !writeBulkIndexes()) {
        takeBack();
        kept = false;
    }
    if (kept)
        kept = commit();
    m_txDepth = 0;
    m_txFailed = false;
    tellHeldFailure();
    if (!kept)
        return false;
    for (const auto &action : std::exchange(m_onCommit, {}))
        action();
    return true;
}

bool StoreCore::commit()
{
    QStringList touched, created;
    const auto committed = engine().commitTransaction(&touched, &created);
    if (committed)
        return true;
    ++m_failedWrites;
    m_onCommit.clear();
    if (stranded()) {
        // The tables in memory stay as they are: the files wait for the next start.
        m_heldFailure = strandedText() + QStringLiteral("\n\n") + errorText(committed.error());
        return false;
    }
    // The files are as they were before the transaction: so must be the tables in memory.
    m_heldFailure = failedfile::writeText(dataFolder(), errorText(committed.error()), std::nullopt)
                    + QStringLiteral("\n\n") + errorText(committed.error());
    reloadTouched(touched, created);
    return false;
}

void StoreCore::whenCommitted(std::function<void()> action)
{
    if (m_txDepth == 0)
        action();
    else if (!m_txFailed)
        m_onCommit.append(std::move(action));
}

bool StoreCore::writeFolderFile(const QString &name, const QByteArray &bytes)
{
    Step step(*this);
    if (refused())
        return false;
    const QString path = dataFolder() + name;
    auto made = xbase::DiskFile::create(path);
    Result<void> written = made ? Result<void>() : Result<void>(made.error());
    if (written) // a new name is not kept by the file's own sync
        written = xbase::DiskFile::syncFolderOf(path);
    if (written)
        written = made.value().write(0, bytes);
    if (!written) {
        // The journal may have failed on the way: it is told as the journal.
        const QString detail = errorText(written.error());
        const QString failed = failedfile::named(dataFolder(), detail);
        reportWriteFailure((failed.isEmpty() || failed == name
                                ? Texts::tr("Fehler beim Schreiben der Datei %1!").arg(name)
                                : failedfile::writeText(dataFolder(), detail, std::nullopt))
                           + QStringLiteral("\n\n") + detail);
    }
    return step.end(bool(written));
}

// The files are put back; the tables read from them are read anew.
void StoreCore::takeBack()
{
    m_onCommit.clear();
    QStringList touched, created;
    if (auto rolled = engine().rollbackTransaction(&touched, &created); !rolled) {
        const QString failure = m_heldFailure.isEmpty() ? errorText(rolled.error()) : m_heldFailure;
        if (stranded()) {
            m_heldFailure = strandedText() + QStringLiteral("\n\n") + failure;
            return; // the tables in memory stay: the files wait for the next start
        }
        m_heldFailure = Texts::tr("Eine Änderung konnte nicht vollständig zurückgenommen werden. Das Programm holt "
                                  "dies beim nächsten Öffnen der Tabellen nach.")
                        + QStringLiteral("\n\n") + failure;
    }
    reloadTouched(touched, created);
}

// A table whose file is gone was made by the transaction, or its folder went
// away under the program: the latter keeps what it holds, still owed to its files.
void StoreCore::reloadTouched(const QStringList &touched, const QStringList &created)
{
    QSet<QString> bases;
    for (const QString &name : touched)
        bases.insert(QFileInfo(name).completeBaseName().toLower());
    for (int i = 0; i < store::TableCount; ++i) {
        auto &slot = m_tables[i];
        m_bulkWritten[i] = false;
        if (!slot || !bases.contains(QFileInfo(slot->path()).completeBaseName().toLower()))
            continue;
        const QString file = QFileInfo(slot->path()).fileName();
        if (QFileInfo::exists(slot->path())) {
            slot->reload();
        } else if (created.contains(file)) {
            slot->discard(); // made within the transaction: made again when next needed
            slot.reset();
        } else {
            continue;
        }
        m_inUse[i] = false;
        ++m_writeCounts[i];
        if (m_written)
            m_written(storeschema::groupOf(static_cast<TableId>(i)));
    }
}

bool StoreCore::endBulk()
{
    if (m_bulk == 0 || --m_bulk > 0)
        return true;
    return writeBulkIndexes();
}

bool StoreCore::writeBulkIndexes()
{
    bool ok = true;
    for (int i = 0; i < store::TableCount; ++i) {
        if (!std::exchange(m_bulkWritten[i], false) || !m_tables[i])
            continue;
        if (const auto indexed = m_tables[i]->writeIndex(); !indexed) {
            reportWriteFailure(static_cast<TableId>(i), indexed.error().text + QLatin1Char(' ') + indexed.error().detail);
            ok = false;
        }
    }
    return ok;
}

// Within a change the failure is told once it has been taken back, so that
// the user hears what it left: the tables as before, or a folder the next start must put back.
void StoreCore::reportWriteFailure(TableId id, const QString &detail)
{
    reportWriteFailure(failedfile::writeText(dataFolder(), detail, id) + QStringLiteral("\n\n") + detail);
}

void StoreCore::reportWriteFailure(const QString &text)
{
    ++m_failedWrites;
    if (m_txDepth == 0) {
        m_toldFailure = text;
        warn(Texts::tr("Datenbankfehler"), text);
    }
    else if (m_heldFailure.isEmpty())
        m_heldFailure = text;
}

void StoreCore::tellHeldFailure()
{
    if (!m_heldFailure.isEmpty()) {
        m_toldFailure = std::exchange(m_heldFailure, {});
        warn(Texts::tr("Datenbankfehler"), m_toldFailure);
    }
}

bool StoreCore::reportOnce(TableId id, const QString &text, const QString &detail)
{
    if (m_reported.contains(static_cast<int>(id)))
        return false;
    m_reported.insert(static_cast<int>(id));
    warn(Texts::tr("Datenbankfehler"), text + QStringLiteral("\n\n") + detail.trimmed());
    return true;
}

void StoreCore::warn(const QString &title, const QString &text)
{
    if (m_reporter)
        m_reporter->warning(title, text);
    else
        qWarning().noquote() << title << text;
}

void StoreCore::inform(const QString &title, const QString &text)
{
    if (m_reporter)
        m_reporter->information(title, text);
    else
        qInfo().noquote() << title << text;
}

QString StoreCore::datePicture() { return ProgramSettings::instance().readString(SettingId::Ddmmccyy); }
