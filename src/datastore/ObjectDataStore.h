#pragma once

#include "datastore/ELTERN_.h"
#include "datastore/FREMDTIER_.h"
#include "datastore/HERKUNFT_.h"
#include "foundation/Result.h"

#include <QObject>
#include <QSet>
#include <QStringList>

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

// The one owner of the database engine and of every table. Record operations of
// the animal, address, husbandry and cash-book tables are members of this class,
// each theme in a source file of its own; they reach their table through table(),
// which opens the table's group on first use.
class ObjectDataStore : public QObject
{
    Q_OBJECT
public:
    enum class TableId {
        Inforp, Props, Basis, Colbas, Staaddbas, Favbas, Origin, Originanim, Herkaddf, AddressAdd, Addadd, Export,
        Staab, Stato, Stazu, Litter, Littername, Litanim, Litcolbas, Geneal1, Genealani, Oldiedates, Frecolbas,
        Notani, Notdates, Notcolbas, Container, Shf, Fwf, Bem, Bem2, Dtw, Notz, Zgf, Waa, Juwa, Juwati, Artman,
        Bestman, Einbu, Ausbu, Will, Have, Azt, Ill, Idau, Fmpho, Npho, Trans, Diai, Backrev
    };
    static constexpr int TableCount = 51;

    enum class TableGroup {
        Info, Prop, Stamm, Favorit, Herkunft, ExtraAdresse, Abnehmer, StammStatus, Wurf, Ahnen, Nottier, Becken,
        Trophy, Verpaarung, Bemerkung, Bemerkung2, Termin, Notiz, Zuchtgruppe, Waage, JungWaageDaten, JungWaage,
        Kassen, Nachfrage, Arzt, Krankheit, PhotoSet, Photo, Translation, Diary, Ruecknahme
    };
    static constexpr int GroupCount = 31;

    // The info-table counters from which new records take their keys.
    enum class IdCounter {
        Base, Herkunft, Abnehmer, ExtraAdresse, Arzt, Becken, Wurf, Fremdtier, Nottier, Notiz, Trophy, Waage,
        Zuchtgruppe, Diary, Posten, Einnahme, Ausgabe, Ruecknahme, Termin, Nachfrage, Verpaarung, Zuchtpaar
    };
    static constexpr int CounterCount = 22;

    static ObjectDataStore &instance();
    ~ObjectDataStore() override;

    // Failures and progress go here; without a reporter they go to the log.
    void setReporter(StoreReporter *reporter);

    // Life cycle
    int openDatabase();
    bool checkDatabase();
    bool closeDatabase(); // false: not everything could be written back, the tables stay open
    int unlockAll();
    int resetCodeBase();
    int undoCodeBase();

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

    // Sorted names of the stock animals, built at opening.
    const QStringList &zuchtWeibchenList() const { return m_zuchtWeibchen; }
    const QStringList &zuchtMaennchenList() const { return m_zuchtMaennchen; }
    const QStringList &weibchenList() const { return m_weibchen; }
    const QStringList &maennchenList() const { return m_maennchen; }

    QString getSpeciesName() const { return m_speciesName; }
    QString getDefaultSpecies() const { return m_species; }

    // Info table and properties
    void setInfo(const QString &key, const QString &value, bool flag = false);
    QString getInfo(const QString &key); // null when the key is absent
    bool hasTierId(const QString &key);
    QString getProp(const QString &key);
    void setProp(const QString &key, const QString &value);

    // Origins
    QString getHerkunftIdByName(const QString &designation); // the ID as stored
    QString addHerkunft(const HERKUNFT_ &origin, bool designationOnly);
    void addAdressMemo(const QString &key, const QString &text); // overwrites an existing memo
    void modAdressMemo(const QString &key, const QString &text); // adds a missing memo
    QString getAdressMemo(const QString &key);                   // empty when absent
    HERKUNFT_ getHerkunft(const QString &key);
    QString getHerkunftClan(const QString &key);

    // Pedigree links. The writers return false when nothing could be written.
    ELTERN_ getEltern(const QString &key); // id "Nix" (translated) when the animal has no row
    bool addEltern(const ELTERN_ &parents);
    bool modEltern(const ELTERN_ &parents);
    bool setFremdtierEltern(const QString &key, const FREMDTIER_ &animal);

    // Foreign-bred animals
    FREMDTIER_ getFremdtier(const QString &key); // id "nf" when absent

private:
    friend class ObjectDataStoreTestAccess;
    ObjectDataStore();

    // Tables. table() opens the group of a table whose handle is empty and gives
    // nullptr when the table can be neither opened nor created.
    xbase::Table *table(TableId id);
    xbase::Table *handle(TableId id) const { return m_tables[static_cast<int>(id)].get(); }
    void openGroup(TableGroup group);
    void openTable(TableId id);
    void closeGroup(TableGroup group);
    xbase::Engine &engine();
    QString dataFolder() const;
    QString existingFile(const QString &lowerName) const; // case-insensitive match, empty when none
    void ensureMyBreeding();
    void buildNameLists();
    void reindexRemaining();

    // Writing. One failure of an operation is reported once.
    bool appendRow(TableId id, const std::function<void(rows::FieldWriter &)> &fill);
    bool writeRow(TableId id, const std::function<void(rows::FieldWriter &)> &fill); // the current row
    bool packTable(TableId id, bool compressMemo);
    void reportWriteFailure(TableId id, const QString &detail);
    void reportOnce(TableId id, const QString &text, const QString &detail);
    void warn(const QString &title, const QString &text);
    void inform(const QString &title, const QString &text);

    // Keys. A new key follows its counter; when that key is taken the number
    // jumps past the record count until a free one is found.
    struct NewKey
    {
        QString key;
        quint64 number = 0;
    };
    Result<NewKey> takeNewKey(IdCounter counter);
    void advanceCounter(IdCounter counter, const NewKey &key);
    Result<QString> appendWithNewKey(IdCounter counter, const std::function<void(rows::FieldWriter &)> &fill);

    // The user date format (settings key 91) as the tables' date picture.
    static QString datePicture();

    std::unique_ptr<xbase::Engine> m_engine;
    std::array<std::unique_ptr<xbase::Table>, TableCount> m_tables;
    QSet<int> m_reported; // tables whose opening failure was already shown
    StoreReporter *m_reporter = nullptr;

    QStringList m_zuchtWeibchen;
    QStringList m_zuchtMaennchen;
    QStringList m_weibchen;
    QStringList m_maennchen;
    QString m_speciesName;
    QString m_species;
};
