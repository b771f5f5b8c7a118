#pragma once

#include "FileTransaction.h"
#include "Result.h"
#include "StoreIds.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace xbase {
class Engine;
class Table;
} // namespace xbase
namespace rows {
class FieldWriter;
} // namespace rows
class StoreReporter;

// The ground every record group stands on: the engine, one slot per table,
// opening by group, row writes that reach the file before they return and report
// a failure once, the ID counters of the info table, and the reporting.
//
// How a record group is built on it:
// - each group of the store (StoreCages, StoreSales, …) reads and writes its
//   tables itself, taking the core and what it reads of other groups as
//   constructor references, so that its dependencies are explicit and acyclic;
//   a group that others read (StoreAddresses, StoreStock, StoreStockNames,
//   StoreLitters, StoreForeign, StoreAnimals) is built before them; the
//   parents table is StorePedigree's, and the groups built before it read its
//   rows through parentrows:: (ParentRows.h) on the core;
// - columns and tags are named only by the schema's vocabulary (col::, tag::
//   in StoreColumns.h) and read through rows:: (TableRows.h), whose helpers cover
//   optional fields (FieldWriter::textIfSet), dates (rows::day) and orEmpty;
// - an operation finds its row and writes it in one call (writeKeyRow, or
//   appendRow, appendWithNewKey), so it owns its I/O result and never trusts a
//   cursor position left by another call; a walk that must give the selected tag
//   back holds a rows::PositionGuard; deletes in a walk mark rows and pack the
//   touched tables once the walk is over;
// - the four colour tables share ColourRows, the address tables AddressRows;
// - it is tested on a StoreCore over a temporary folder, without the facade.
class StoreCore
{
public:
    using TableId = store::TableId;
    using TableGroup = store::TableGroup;
    using IdCounter = store::IdCounter;
    using Fill = std::function<void(rows::FieldWriter &)>;
    using Visit = std::function<void(xbase::Table &)>;

    // The tables live in folder; without one, in the base folder of AppPaths.
    explicit StoreCore(const QString &folder = QString());
    ~StoreCore();
    StoreCore(const StoreCore &) = delete;
    StoreCore &operator=(const StoreCore &) = delete;

    // Failures and progress go here; without a reporter they go to the log.
    void setReporter(StoreReporter *reporter) { m_reporter = reporter; }
    StoreReporter *reporter() const { return m_reporter; }
    // Told the group of the table after each row write, mark or pack that reached the file.
    void setWrittenHook(std::function<void(TableGroup)> hook) { m_written = std::move(hook); }
    // Writes that failed since the core was made: reported ones and those to a table that cannot be opened.
    quint64 failedWrites() const { return m_failedWrites; }
    // The text of the failure the running transaction holds, else of the one told last.
    QString failureText() const { return m_heldFailure.isEmpty() ? m_toldFailure : m_heldFailure; }
    // Grows with every write to the table, failed or not: what a cache built from it compares.
    quint64 writeCount(TableId id) const { return m_writeCounts[static_cast<int>(id)]; }

    // Tables. table() opens the group of a table whose slot is empty and gives
    // nullptr when the table can be neither opened nor created. A table's
    // records are read on its first use through table(): what reading finds
    // is told then, and a delete a kill cut short is finished before anything else.
    xbase::Table *table(TableId id);
    xbase::Table *handle(TableId id) const { return m_tables[static_cast<int>(id)].get(); }
    bool anyTableOpen() const;
    void openGroup(TableGroup group);
    // Opens the groups' tables at once (their records and tags load side by
    // side), then runs each group's opened actions in the order given.
    void openGroups(const QList<TableGroup> &groups);
    void openTable(TableId id);
    void closeGroup(TableGroup group);
    // Runs each time the group has been opened, such as adding a row every reader relies on.
    void whenOpened(TableGroup group, std::function<void()> action);
    xbase::Engine &engine();
    xbase::Engine *engineIfAny() const { return m_engine.get(); }
    void dropTables(); // tables, then the engine, without writing back
    void unlockAll();
    void forgetReported() { m_reported.clear(); }
    QString dataFolder() const;
    QString existingFile(const QString &lowerName) const; // case-insensitive match, empty when none

    // Finding rows. Keys are filled to the width of the field.
    xbase::Table *findKey(TableId id, const QString &tag, const QString &field, const QString &key); // tag untouched
    xbase::Table *selectAndFind(TableId id, const QString &tag, const QString &field, const QString &key);
    bool hasKey(TableId id, const QString &tag, const QString &field, const QString &key);
    // Visits in tag order every row whose key in the tag is the key; the tag
    // stays selected. Returns the number of rows.
    int forEachKeyRow(TableId id, const QString &tag, const QString &field, const QString &key, const Visit &visit);
    void forEachRow(TableId id, const Visit &visit); // in the selected order

    // Writing. Each writes the record to the file before it returns and reports
    // one failure once; false then, or when there is no row to write.
    bool appendRow(TableId id, const Fill &fill);
    bool writeRow(TableId id, const Fill &fill); // the current row
    bool writeKeyRow(TableId id, const QString &tag, const QString &field, const QString &key, const Fill &fill);
    // Every row of the key (a damaged folder may repeat one); stops at the first failure.
    bool writeKeyRows(TableId id, const QString &tag, const QString &field, const QString &key, const Fill &fill);
    bool markDeleted(TableId id); // the current row, to be packed later
    bool packTable(TableId id, bool compressMemo);
    // Deletes and packs the key's row; false when there is none or it stays (reported).
    bool dropKeyRow(TableId id, const QString &tag, const QString &field, const QString &key, bool compressMemo);

    // Bulk writing (imports, folders built at once). While a bulk write is
    // begun, each row write reaches its table as always but leaves the
    // table's index file as it is; the end of the outermost one brings the
    // index file of every table written since up to its rows, once. A kill in
    // between leaves every row written so far, and index files whose stamp
    // tells the next open to build them anew from the rows.
    void beginBulk() { ++m_bulk; }
    bool endBulk(); // false when an index file could not be written (reported)

    // Transactions. Every write from begin to the outermost end reaches the
    // tables, memo and index files whole or not at all, also across a kill or
    // a power cut (xbase::FileTransaction, durable); the index files follow
    // once, at the end, as in a bulk write. Each row write above runs as a
    // small transaction of its own when none is begun (light: in memory), so
    // that a row whose index write failed is taken back. The first failed
    // write is reported and takes the whole transaction back at once: the
    // tables read anew, the key counters included; every later write until
    // the outermost end is refused without a word, and the end says false.
    // Nested transactions belong to the outermost.
    void beginTransaction() { begin(Mode::Durable); }
    // keep false takes the transaction back without a word. False when
    // anything failed (reported) and all was taken back.
    bool endTransaction(bool keep = true) { return end(keep); }
    bool inTransaction() const { return m_txDepth > 0; }
    // The running transaction failed: its writes are taken back and new ones refused.
    bool transactionFailed() const { return m_txDepth > 0 && m_txFailed; }
    // A failed change could not be taken back: every write is refused until the
    // next start puts the files back from the journal.
    bool stranded() const;
    static QString strandedText();
    // Runs once the outermost transaction is kept (at once when none runs);
    // dropped when it is taken back: for what lives outside the tables, such
    // as a counter in the settings.
    void whenCommitted(std::function<void()> action);
    // A small file of the data folder written whole as one of the running
    // transaction's changes (not a table; the settings that follow the
    // tables): its name reaches the disk at once, its bytes with the commit.
    // False when it failed: the transaction is taken back, told at its end.
    bool writeFolderFile(const QString &name, const QByteArray &bytes);

    // The info table, where the counters live.
    QString info(const QString &key); // null when the key is absent
    bool setInfo(const QString &key, const QString &value); // false (reported) when not written
    // Appends a row keyed by the counter's next free key and moves the counter on.
    Result<QString> appendWithNewKey(IdCounter counter, const Fill &fill);

    // Reporting
    void reportWriteFailure(TableId id, const QString &detail);
    void reportWriteFailure(const QString &text); // told now, or once the change is taken back
    // False when the table's trouble was told before and is not told again.
    // Tells text (the table's file named in it) the first time the table fails.
    bool reportOnce(TableId id, const QString &text, const QString &detail);
    // What the engine noticed since (damage kept, a change by another program).
    void reportNotices(TableId id, xbase::Table &table);
    void warn(const QString &title, const QString &text);
    void inform(const QString &title, const QString &text);

    // The user date format as the tables' date picture.
    static QString datePicture();
    // The species written into new animal rows; set when the database opens.
    const QString &defaultSpecies() const { return m_species; }
    void setDefaultSpecies(const QString &species) { m_species = species; }

private:
    using Mode = xbase::FileTransaction::Mode;
    // One row write of the core: a light transaction of its own unless one runs.
    class Step
    {
    public:
        explicit Step(StoreCore &core) : m_core(core) { m_core.begin(Mode::Light); }
        ~Step() { if (!m_ended) m_core.end(false); }
        bool end(bool ok) { m_ended = true; return m_core.end(ok); }
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;
    private:
        StoreCore &m_core;
        bool m_ended = false;
    };
    void begin(Mode mode);
    bool end(bool ok);
    bool commit(); // the engine's transaction kept; false when it was taken back (held to be told)
    // A write within a failed transaction: counted as failed, not told.
    bool refused();
    void takeBack();
    void tellHeldFailure();
    void reloadTouched(const QStringList &touched, const QStringList &created);
    bool writeBulkIndexes(); // every table's index file a bulk write left behind
    struct NewKey
    {
        QString key;
        quint64 number = 0;
    };
    Result<NewKey> takeNewKey(IdCounter counter);
    bool commitRow(TableId id, xbase::Table &table, rows::FieldWriter &writer, const QByteArray &before);
    void packLeftoverDeletions(TableId id);
    void takeOpened(TableId id, Result<std::unique_ptr<xbase::Table>> opened);
    xbase::Table *takeInUse(TableId id);
    void createTable(TableId id);
    bool written(TableId id, bool ok);

    QString m_folder;
    std::unique_ptr<xbase::Engine> m_engine;
    std::array<std::unique_ptr<xbase::Table>, store::TableCount> m_tables;
    std::array<bool, store::TableCount> m_inUse{}; // read and checked since opened
    int m_bulk = 0;                                    // bulk writes begun and not ended
    std::array<bool, store::TableCount> m_bulkWritten{}; // tables whose index file waits for the end
    std::array<QList<std::function<void()>>, store::GroupCount> m_openedActions;
    QSet<int> m_reported; // tables whose opening failure was already shown
    StoreReporter *m_reporter = nullptr;
    QString m_species;
    std::function<void(TableGroup)> m_written;
    quint64 m_failedWrites = 0;
    int m_txDepth = 0;
    QList<std::function<void()>> m_onCommit;
    bool m_txFailed = false;
    bool m_txDurable = false;
    QString m_heldFailure; // a failed write's text, told once its change is taken back
    QString m_toldFailure;
    std::array<quint64, store::TableCount> m_writeCounts{};
};
