#pragma once

#include "CalendarEvent.h"
#include "Result.h"
#include "StoreIds.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Record types travel by value; callers include the record headers they use.
struct ABGABE_;
struct ADRESSE_;
struct AUSGABE_;
struct BESTAND_;
struct ABSTAMMUNG_;
struct AHNENBOX_;
struct AbgabeRow;
struct AbnehmerCounts;
struct AngebotRow;
struct BECKEN_;
struct BECKENTIER_;
struct COLORDATA_;
struct COLOR_;
struct EINNAHME_;
struct DIARY_;
struct ELTERN_;
struct FREMDTIERDATEN_;
struct FREMDTIER_;
struct HERKUNFTTIER_;
struct HERKUNFT_;
struct IMPORTZEILE_;
struct IMPORTZUECHTER_;
struct JUNGTIER_;
struct NACHFRAGE_;
struct NachfrageRow;
struct JUNGWAAGEDATEN_;
struct JUNGWAAGE_;
struct KRANKHEIT_;
struct MEDIKATION_;
struct NAMEIDLISTEN_;
struct NOTIZ_;
struct NOTTIERDATEN_;
struct PAARE_;
struct StammListRow;
struct PHOTO_;
struct POSTEN_;
struct RESERVIERUNG_;
struct RUECKNAHME_;
struct STAMMEXTRA_;
struct STAMMTIER_;
struct SUCHTREFFER_;
struct TERMIN_;
struct TOD_;
struct VERPAARUNG_;
struct TRANSLATION_;
struct VerfuegbarJungtierRow;
struct TROPHY_;
struct WAAGE_;
struct WURFTEXT_;
struct WURF_;
struct ZUCHTGRUPPE_;
struct ZUCHTPAAR_;
using AddDataRecord = IMPORTZUECHTER_;

class AddressRows;
class DatabaseExport;
class ImportMatchIndex;
class PendingSettings;
class SettingsChange;
class StoreCore;
class StoreReporter;
// The groups of record operations (Store*.h)
class StoreInfo;
class StoreAddresses;
class StoreCashBook;
class StoreStock;
class StoreStockNames;
class StoreLitters;
class StorePedigree;
class StoreForeign;
class StoreAnimals;
class StoreSales;
class StoreSalesRows;
class StoreCages;
class StoreBreeding;
class StoreHusbandry;
class StoreCalendar;
class StoreColourTerms;
class StoreExport;

// The one door to the data. The store keeps the life cycle of the database,
// its transactions and bulk writes, the change signals, whole-table reads and
// the static text helpers; every record operation is a member of one of its
// groups (StoreAddresses, StoreStock, … each in its own header and its own
// Store<Group>.cpp), reached through an accessor such as addresses(). The store
// builds the groups on the shared StoreCore (see there for how one is made),
// giving each the groups it reads.
class ObjectDataStore : public QObject
{
    Q_OBJECT
public:
    using TableId = store::TableId;
    using TableGroup = store::TableGroup;
    using IdCounter = store::IdCounter;
    static constexpr int TableCount = store::TableCount;
    static constexpr int GroupCount = store::GroupCount;
    static constexpr int CounterCount = store::CounterCount;

    static ObjectDataStore &instance();
    ~ObjectDataStore() override;

    // Failures and progress go here; without a reporter they go to the log.
    void setReporter(StoreReporter *reporter);
    StoreReporter *reporter() const;
    // Writes that failed since the program started, each reported once. A window
    // compares the count before and after its writes to learn whether they all
    // reached the tables.
    quint64 failedWrites() const;
    // The text of the write failure the running transaction holds, else of the one told last.
    QString failureText() const;

    // The folder of the tables, ending with "/".
    QString dataFolder() const;

    // Life cycle
    int openDatabase();
    // What a kill or a failed take-back left in the data folder (a restore's
    // swap of its files, a change's journal) is finished or put back before
    // any table opens, and a restore settled so is told. False when that
    // failed: told once, naming the file, and in this run no table opens and
    // every write is refused; the next start tries again. With no table
    // open, what a failed take-back of this run left is tried again too.
    bool settleDataFolder();
    // A change of the data folder's files could not be finished or taken
    // back in this run (told when it happened): its tables stay shut.
    bool isStranded() const;
    bool checkDatabase();
    bool closeDatabase(); // false: not everything could be written back, the tables stay open
    int unlockAll();
    int resetCodeBase();
    int undoCodeBase();
    // Writes every open table to disk; the tables stay open. For backups, which
    // read the files while the store runs.
    Result<void> flushDatabase();
    // For the start: index files that the tables' first use finds stale (those
    // of another installation) are rewritten once the window is shown
    // (writeHeldIndexes), by a table's first write, or at its close.
    void holdIndexWrites();
    void writeHeldIndexes();
    // What the start leaves until the window is on the screen: the index
    // files held back and the stock's name lists, which the first window
    // does not show.
    void finishStart();
    // Opens every table of a folder as the store would, from a scratch copy so
    // that the files themselves stay untouched; the first that fails is the result.
    static Result<void> checkTablesIn(const QString &folder);
    // Opens every table of a folder of the program's own (a staged or
    // unpacked backup) in place, as the store would, and reads every row and
    // memo: a table the header counts more rows for than it holds, or a memo
    // a row cannot reach, fails it. Index files may be written anew.
    static Result<void> readTablesIn(const QString &folder);
    // A bulk write (see BulkWrite): row writes leave the index files until the outermost ends.
    void beginBulkWrite();
    bool endBulkWrite(); // false when an index file could not be written (reported)
    // A transaction (see StoreTransaction): the writes up to the outermost end
    // reach the tables whole or not at all.
    void beginTransaction();
    bool endTransaction(bool keep); // false: taken back (a failure was reported)
    bool transactionFailed() const;
    bool inTransaction() const;
    // Runs once the outermost transaction is kept, at once when none runs; never when it is taken back.
    void whenCommitted(std::function<void()> action);
    // Settings that change with the tables (see PendingSettings): within a
    // transaction they are kept or taken back with it, and written once it is
    // kept; at the latest the next open writes them. At once when none runs.
    void writeSettings(const SettingsChange &change);
    // For benchmarks that weigh the transactions: off, beginTransaction and
    // endTransaction do nothing and every row is written on its own.
    void setTransactionsEnabled(bool enabled) { m_transactionsEnabled = enabled; }
    // Whether the store has the table of this file open and nothing changed
    // its table or memo file since it opened: a copy of them opens as well.
    bool isOpenedUnchanged(const QString &tablePath) const;

    void openInfoTables();
    void openPropTables();
    void openStammTables();
    void openFavoritTables();
    void openHerkunftTables();
    void openExtraAdresseTables();
    void openAbnehmerTables();
    void openStammStatusTables();
    void openWurfTables();
    void openAhnenTables();
    void openNottierTables();
    void openBeckenTables();
    void openTrophyTables();
    void openVerpaarungTables();
    void openBemerkungTables();
    void openBemerkung2Tables();
    void openTerminTables();
    void openNotizTables();
    void openZuchtgruppeTables();
    void openWaageTables();
    void openJungWaageDatenTables();
    void openJungWaageTables();
    void openKassenTables();
    void openNachfrageTables();
    void openArztTables();
    void openKrankheitTables();
    void openPhotoSetTables();
    void openPhotoTables();
    void openTranslationTables();
    void openDiaryTables();
    void openRuecknahmeTables();

    void closeNachfrageTables();
    void closeArztTables();
    void closeKrankheitTables();
    void closeNottierTables();
    void closeWaageTables();
    void closeJungWaageTables();

    bool isOpen(TableId id) const;

    // Whole-table reads for the statistics and the database information.
    int countRecords(TableId id); // deleted rows included; 0 when the table cannot be opened
    // The width of a text column, so that entry fields take no more than is stored; 0 for an unknown column.
    static int columnWidth(TableId id, const QString &field);
    // Whether the field is a memo, whose text no width bounds.
    static bool isMemoColumn(TableId id, const QString &field);
    // The texts of the fields of every row as stored (blank-padded), in the
    // order of the selected tag; an unknown field reads as a null text.
    QList<QStringList> readColumns(TableId id, const QStringList &fields);

    // Sorted names of the stock animals, built at opening and again at their
    // first use after a change of the stock table. A reference holds until the
    // next call of one of them.
    const QStringList &zuchtWeibchenList() const;
    const QStringList &zuchtMaennchenList() const;
    const QStringList &weibchenList() const;
    const QStringList &maennchenList() const;

    QString getSpeciesName() const { return m_speciesName; }
    QString getDefaultSpecies() const;

    // The record operations, by group; each group has its header (Store….h).
    StoreInfo &info();
    StoreAddresses &addresses();
    StoreCashBook &cashBook();
    StoreStock &stock();
    StoreStockNames &stockNames();
    StoreLitters &litters();
    StorePedigree &pedigree();
    StoreForeign &foreign();
    StoreAnimals &animals();
    StoreSales &sales();
    StoreSalesRows &salesRows();
    StoreCages &cages();
    StoreBreeding &breeding();
    StoreHusbandry &husbandry();
    StoreCalendar &calendar();
    StoreColourTerms &colourTerms();
    StoreExport &exports();

    // Colour and gene-code texts. Kinds: 0 colour code, 1 breed code, 2 hairless loci.
    static QString getSpeciesText(const QString &species);
    static QString getColorNamesText(const QString &rasse, const QString &farbe, const QString &zeichnung);
    static QString getColorCodesText(const QString &rcode, const QString &fcode, const QString &skin);
    static QString getColorCodesTextAlt(const QString &rcode, const QString &fcode, const QString &skin);
    static QString splitColorCode(const QString &code, int kind);
    static QString sortColorCodeTokens(const QString &tokens);
    static QString convertGenCodeNotation(const QString &code);

    using ParentRole = store::ParentRole;
    static QString stripFremdtierPrefix(const QString &text);
    static QString stripNottierPrefix(const QString &text);
    static QString stripVerpaarungPrefix(const QString &text);

    // "abs" followed by an animal key gives its award text, whatever the key's length.
    static QString awardTextKey(const QString &animal);

signals:
    // Records of the group's tables were added, changed or deleted. Sent once per
    // group when control returns to the event loop, so that no reader meets an
    // operation halfway and a burst of writes costs one reload.
    void recordsChanged(store::TableGroup group);
    // Sent after the recordsChanged of one burst: a reader of several groups
    // reloads here, once.
    void recordsChangedDone();

private:
    // The store's tests reach the core past the record groups; nothing else may.
    friend class ObjectDataStoreTestAccess;
    StoreCore &core() { return *m_core; }

    ObjectDataStore();
    void noteWritten(TableGroup group);
    void sendRecordsChanged();
    void reindexRemaining();

    // In the order of their dependencies, which the constructor follows.
    std::unique_ptr<StoreCore> m_core;
    std::unique_ptr<AddressRows> m_addresses;
    std::unique_ptr<StoreAddresses> m_groupAddresses;
    std::unique_ptr<StoreStock> m_groupStock; // read by the groups below
    std::unique_ptr<StoreStockNames> m_groupStockNames; // reads the stock rows through their group
    std::unique_ptr<StoreLitters> m_groupLitters;
    std::unique_ptr<DatabaseExport> m_export;
    std::unique_ptr<PendingSettings> m_pendingSettings;

    // The record operations' groups, built by the constructor on the records above.
    std::unique_ptr<StoreInfo> m_groupInfo;
    std::unique_ptr<StoreCashBook> m_groupCashBook;
    std::unique_ptr<StoreForeign> m_groupForeign;
    std::unique_ptr<StoreAnimals> m_groupAnimals; // reads the foreign-bred animals through their group
    std::unique_ptr<StorePedigree> m_groupPedigree;
    std::unique_ptr<StoreSales> m_groupSales;
    std::unique_ptr<StoreSalesRows> m_groupSalesRows;
    std::unique_ptr<StoreCages> m_groupCages;
    std::unique_ptr<StoreBreeding> m_groupBreeding;
    std::unique_ptr<StoreHusbandry> m_groupHusbandry;
    std::unique_ptr<StoreCalendar> m_groupCalendar;
    std::unique_ptr<StoreColourTerms> m_groupColourTerms;
    std::unique_ptr<StoreExport> m_groupExports;

    QString m_speciesName;
    QList<TableGroup> m_changedGroups; // written since the last recordsChanged
    bool m_transactionsEnabled = true;
};
