#pragma once

#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "ABSTAMMUNG_.h"
#include "COLOR_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "JUNGTIER_.h"
#include "TOD_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "FREMDTIERDATEN_.h"
#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "NOTTIERDATEN_.h"
#include "PAARE_.h"
#include "PHOTO_.h"
#include "AHNENBOX_.h"
#include "Result.h"
#include "SUCHTREFFER_.h"
#include "StammListRow.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <utility>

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
    // Writes every open table to disk; the tables stay open. For backups, which
    // read the files while the store runs.
    Result<void> flushDatabase();
    // Opens every table of a folder as the store would, from a scratch copy so
    // that the files themselves stay untouched; the first that fails is the result.
    static Result<void> checkTablesIn(const QString &folder);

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

    // Stock animals
    QString addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent);
    STAMMTIER_ getStammtier(const QString &id); // id "nf" when absent
    void modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour); // also the current-animal copy
    bool delStammtier(const QString &id);
    QString getStammField(const QString &id, int code); // null when absent or on a bad code
    void setStammField(const QString &id, const QString &value, int code);
    int getStammSubStatus(const QString &id); // -1 when absent
    QList<int> getStammPixList(const QString &id);
    QString getStammCode(const QString &id);
    void setStammLinie(const QString &id, const QString &linie);
    bool clearBeckenInStamm(const QString &becken);
    ABSTAMMUNG_ getStammAbstammungRecord(const QString &id);
    QString getStammPicturePath(const QString &id); // empty without a picture choice, null when none matches

    // The current animal: copies the windows read without a table lookup.
    bool loadCurrentStammtier(const QString &id);
    void loadCurrentStammColor(const QString &id);
    const STAMMTIER_ &getCurrentStammtier() const { return m_currentStamm; }
    const COLOR_ &getCurrentStammColor() const { return m_currentColor; }
    void clearCurrentStammtier();
    void clearCurrentStammColor();
    void setCurrentStammField(const QString &value, int code);
    bool delCurrentStammtier();
    void setCurrentStammPix(int photoRow, int slot);
    void setCurrentStammPixText(const QString &text);
    bool hasCurrentStammZuchtpaar(bool male);
    bool hasCurrentStammWurf(bool male);

    // Stock names and queries. IDs "as stored" keep their blank padding.
    void reloadWeibchenLists();
    void reloadMaennchenLists();
    QStringList getStammNamesInStock();
    QStringList getStammNamesStatusBelow3();
    QStringList getFormerMaennchenNames();
    QStringList getFormerWeibchenNames();
    QStringList getZuchtWeibchenIds();
    QStringList getAngebotStammIds();
    QStringList getStammIdsByHerkunft(const QString &herkunft);
    QStringList getStammIdsByAbnehmer(const QString &abnehmer);
    QString getStammIdByName(const QString &name); // null when none
    bool hasStammName(const QString &name);
    int countStammtiere();
    // The animal list's rows: every stock animal in name order, or one animal (empty ID when absent).
    QList<StammListRow> getStammListRows();
    StammListRow getStammListRow(const QString &id);

    // Stock HTML blocks
    QString getStammHtml(const QString &id, const QString &caption); // null when absent
    QString getZuchtStammHtml(const QString &gruppe);
    QString getZuchttierStatistikHtml();

    // Stock colour rows and extra data
    void addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent);
    COLOR_ getStammColor(const QString &id, bool reduced);
    COLOR_ getStammColorPlain(const QString &id);
    QString getStammColorNames(const QString &id);
    void modStammColor(const QString &id, const COLOR_ &colour); // also the current colour copy
    void modStammColorPlain(const QString &id, const COLOR_ &colour);
    bool delStammColor(const QString &id);
    void addStammExtra(const STAMMEXTRA_ &extra);
    STAMMEXTRA_ getStammExtra(const QString &id);
    void modStammExtra(const STAMMEXTRA_ &extra); // empty slots keep what is stored

    // Colour and gene-code texts. Kinds: 0 colour code, 1 breed code, 2 hairless loci.
    static QString getSpeciesText(const QString &species);
    static QString getColorNamesText(const QString &rasse, const QString &farbe, const QString &zeichnung);
    static QString getColorCodesText(const QString &rcode, const QString &fcode, const QString &skin);
    static QString getColorCodesTextAlt(const QString &rcode, const QString &fcode, const QString &skin);
    static QString splitColorCode(const QString &code, int kind);
    static QString sortColorCodeTokens(const QString &tokens);

    // Litters and young animals. Keys "as stored" keep their blank padding.
    bool hasWurfId(const QString &id);
    QString addWurf(const WURF_ &litter); // the new key; null when the litter could not be stored
    void modWurf(const WURF_ &litter);
    WURF_ getWurf(const QString &id);
    QStringList getWurfIds(const QString &animal, bool asFather); // as stored
    QStringList getWurfIdsOfStamm(const QString &animal);
    QStringList getWurfIdsOfPaar(const QString &mother, const QString &father);
    QDate getLastWurfDate(const QString &mother);   // 1 January 1900 when she has no dated litter
    QList<int> getWurfJahre(const QString &mother); // of all litters for an empty key; 0 for no date
    void delWurf(const QString &id);                // with its young, their reservations and colour rows
    int delWurfeOfStamm(const QString &animal);

    void addJungtier(const JUNGTIER_ &young);
    JUNGTIER_ getJungtier(const QString &id); // the buyer's designation in place of the key
    // A buyer slot that still holds the designation read keeps the stored buyer key.
    void modJungtier(const QString &id, const JUNGTIER_ &young);
    void modJungtierFromStamm(const QString &id, const JUNGTIER_ &young);
    void delJungtier(const QString &id); // with its reservation, colour row and weighings
    void setJungtierStamm(const QString &id, const QString &stammId, const QString &name);
    void setJungtierTod(const QString &id, const TOD_ &death);
    void setJungtierBecken(const QString &id, const QString &becken);
    void setJungtierAbgabe(const QString &id, const ABGABE_ &handOver);
    void clearJungtierAbgabe(const QString &id);
    void setJungtierEx1(const QString &id, const QString &text);
    void setJungtierEx2(const QString &id, const QString &text);
    void setJungtierCode(const QString &id, const QString &text);
    QStringList getJungtierEltern(const QString &id); // mother, father, litter date; empty when missing

    void addWurfText(const WURFTEXT_ &text);
    void modWurfText(const WURFTEXT_ &text);
    WURFTEXT_ getWurfText(const QString &id); // the picture as a full path
    void setWurfBemerkung(const QString &id, const QString &remark, const QString &picture);
    void addJungtierColor(const QString &id, const COLOR_ &colour);
    void modJungtierColor(const QString &id, const COLOR_ &colour);
    COLORDATA_ getJungtierColor(const QString &id);      // gene codes reduced as key 150 says
    COLORDATA_ getJungtierColorPlain(const QString &id); // gene codes in full
    bool delJungtierColor(const QString &id);

    QStringList getJungtierIds(const QString &wurf); // as stored
    QStringList getJungtierNummern(const QString &wurf);
    int countJungtiere(const QString &wurf);
    QStringList getJungtierIdsByAbnehmer(const QString &abnehmer);
    int countAbgabenOfAbnehmer(const QString &abnehmer);
    QStringList getVerfuegbareJungtierIds();
    QStringList getVerfuegbareJungtierTexts();
    QStringList getJungtierEx1List(); // "EX1$$$TID"
    QList<int> getJungtierAbgabeJahre();
    QList<int> getJungtierTodJahre();
    QList<int> getWurfCounts(const QString &wurf);
    double countTotgeburten();
    QString getWurfStaerkeText(const QString &wurf);

    // Pedigree children (keys of geneal1.dbf as stored) and re-pointing of parent keys
    QStringList getMutterKinderIds(const QString &mother, const QString &father, const QString &own);
    QStringList getVaterKinderIds(const QString &parent, bool isMother, const QString &partner);
    QStringList getFremdtierMutterKinderIds(const QString &mother, const QString &father);
    QStringList getFremdtierVaterKinderIds(const QString &parent, bool isMother);
    void replaceElternId(const QString &newId, const QString &oldId);        // new key first
    void replaceElternIdTrimmed(const QString &oldId, const QString &newId); // old key first

    // Buyer, reservation and young-weighing records that the litters need
    QString getAbnehmerName(const QString &id); // null when no buyer has the key
    void delReservierung(const QString &id);
    void delJungWaagenOfTier(const QString &id);

    // Foreign-bred, guest and emergency animals; lookups
    // Foreign-bred animals ("u" keys). Keys "as stored" keep their blank padding.
    QString addFremdtier(const FREMDTIER_ &animal); // null when no key is free
    void modFremdtier(const QString &key, const FREMDTIER_ &animal);
    void delFremdtier(const QString &key);
    QString getFremdtierName(const QString &key);      // null when absent
    QString getFremdtierIdByName(const QString &name); // as stored, null when absent
    bool isFremdtierIdUsed(const QString &key);
    bool hasFremdtierId(const QString &key);
    void addFremdtierDaten(const FREMDTIERDATEN_ &dates);
    FREMDTIERDATEN_ getFremdtierDaten(const QString &key);
    void modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates);
    void addFremdtierColor(const QString &key, const COLOR_ &colour);
    COLOR_ getFremdtierColor(const QString &key);
    void modFremdtierColor(const QString &key, const COLOR_ &colour);
    bool delFremdtierColor(const QString &key);
    bool isTierTot(const QString &key); // any animal key
    FREMDTIER_ getTierAsFremdtier(const QString &key);
    ABSTAMMUNG_ getFremdtierAbstammungRecord(const QString &key);
    QStringList getFremdtierIdsSameName(const QString &key);
    QString findFremdtierByNameGeb(const FREMDTIER_ &animal);
    QStringList getFremdtierIdsByHerkunft(const QString &herkunft);
    // Pairs of animal key and origin key.
    QStringList findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder);
    QStringList findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder);
    QString findHerkunftIdByClan(const QString &clan);
    QString getFremdtierListText(const QString &key);      // "Name, *Kennel* - u12"; null when absent
    QString getFremdtierListTextShort(const QString &key); // "Name, *Kennel*"; null when absent
    QStringList getFremdtierMaennchenTexts();
    QStringList getFremdtierWeibchenTexts();
    QString getFremdtierHtml(const QString &key, const QString &caption); // empty when absent
    QStringList getHerkunftNames();
    static QString convertGenCodeNotation(const QString &code);

    // Guest and emergency animals ("g" keys)
    QString addNottier(const FREMDTIER_ &animal); // null when no key is free
    FREMDTIER_ getNottier(const QString &key);    // id "nf" when absent
    QString getNottierName(const QString &key);   // null when absent
    bool hasNottierId(const QString &key);
    void modNottier(const QString &key, const FREMDTIER_ &animal);
    void delNottier(const QString &key);
    QStringList getNottierMaennchenTexts();
    QStringList getNottierWeibchenTexts();
    void addNottierDaten(const NOTTIERDATEN_ &stay);
    NOTTIERDATEN_ getNottierDaten(const QString &key);
    void modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay);
    void addNottierColor(const QString &key, const COLORDATA_ &colour);
    COLORDATA_ getNottierColor(const QString &key);
    void modNottierColor(const QString &key, const COLORDATA_ &colour);
    void delNottierColor(const QString &key);

    // Any animal key: "u" foreign-bred, containing "j" young, otherwise stock.
    bool isValidTierId(const QString &key);
    QString getTierName(const QString &key); // the key itself when no name is found
    QString getTierNameMitJung(const QString &key);
    QString getTierSex(const QString &key);
    QString getTierIdByName(const QString &name);
    ABSTAMMUNG_ getTierInfoRecord(const QString &key);
    QString getTierColorNames(const QString &key);
    COLOR_ getTierColor(const QString &key);
    QString getTierElternText(const QString &key); // mother, "§§", father
    bool countTierEltern(const QString &key);

    // Wildcard searches: "*" at the start and/or end of the pattern. Sex filter
    // 0 all, 1 males, 2 females. Criteria 0 name, 1 studbook number, 3 breed, 4 colour.
    SUCHTREFFER_ searchStammtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchFremdtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchJungtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchStammColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchFremdtierColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchJungtierColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchStammExtras(const QString &pattern, int sex);

    // Pedigree boxes and the foreign ancestors that go with a deleted stock animal
    enum class ParentRole { Mother, Father };
    AHNENBOX_ getAhnenBox(const QString &key);         // name, breed/colour, sex
    AHNENBOX_ getAhnenElternPair(const QString &key);  // mother key, father key
    const QStringList &getFremdeVorfahren(const QString &key);
    void collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey);
    bool isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey);

    // Parent pairs that have litters
    PAARE_ getErfolgreichePaare();

    // Photo rows (npho.dbf): paths are stored relative to the picture folder.
    void addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    QList<PHOTO_> getPhotoList(const QString &id); // full paths, rows in tag order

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

    // Stock animals
    QList<StammListRow> stammListRows(const QString &onlyId);
    xbase::Table *findStamm(const QString &id); // basis.dbf on the animal's row, or nullptr
    xbase::Table *selectAndFind(TableId id, const QString &tag, const QString &field, const QString &key);
    void advanceStudbookRule(const QString &code, const QDate &birth);
    void copyRowToCurrent(const xbase::Table &row, bool loading);
    void deleteStammExtras(const QString &id);
    bool writeStammColor(const QString &id, const COLOR_ &colour);
    void setCurrentColour(const QString &id, const COLOR_ &colour, const QString &skin);
    void reloadNameLists(bool females);
    QStringList namesBySex(const QStringList &sexWords, const std::function<bool(int status)> &wanted, bool ids);
    QStringList idsByKey(const QString &tag, const QString &field, const QString &key);
    static void fillColourTexts(COLOR_ &colour, bool reduced);
    // Slots 0 to 6 of the current row of a colour table.
    static COLOR_ readColourColumns(const xbase::Table &row);
    // FARBE, RASSE, ZEICHNUNG, FCODE, RCODE and ZCODE, in that order.
    static void writeColourColumns(rows::FieldWriter &w, const COLOR_ &colour);
    STAMMTIER_ m_currentStamm;
    COLOR_ m_currentColor;

    // Litters and young animals
    // Visits in tag order every row whose key in the tag is the key filled to
    // the field's width; the tag stays selected. Returns the number of rows.
    int forEachKeyRow(TableId id, const QString &tag, const QString &field, const QString &key,
                      const std::function<void(xbase::Table &)> &visit);
    void forEachRow(TableId id, const std::function<void(xbase::Table &)> &visit); // in the selected order
    bool markDeleted(TableId id);                                                    // the current row
    void packTouched(const QList<TableId> &touched);
    void dropYoungOfWurf(const QString &wurf, QList<TableId> &touched);
    void dropYoungRow(bool withWeighings, QList<TableId> &touched);
    bool dropReservierung(const QString &id);
    bool dropJungtierColor(const QString &id);
    void dropJungWaagen(const QString &id);
    void writeJungtier(const QString &id, const std::function<void(rows::FieldWriter &)> &fill);
    QString buyerDesignation(const QString &storedKey);
    COLORDATA_ readJungtierColor(const QString &id, bool reduced);
    QList<int> jungtierJahre(const QString &dateField);
    void repointParents(TableId id, const QStringList &parentFields, const QString &newId,
                        const std::function<bool(const QString &stored)> &matches);

    // Foreign-bred, guest and emergency animals; lookups
    struct NameSearch
    {
        TableId table;
        QString first;          // compared field of criterion 0
        QString second;         // compared field of criterion 1
        QString key;            // key column of a hit, as stored
        QString detail;         // detail column of a hit
        bool simplifiedDetail;  // else as stored
        QString tag;            // selected before every search
        QString beginsWithTag;  // selected before a begins-with search
    };
    SUCHTREFFER_ searchNames(const NameSearch &search, const QString &text, int sex, int criterion);
    QList<std::pair<QString, QString>> matchingColourRows(TableId id, const QString &text, int criterion);
    // Hits among the colour rows of a table whose animal, looked up by its key
    // for name and sex, passes the sex filter.
    SUCHTREFFER_ colourRowHits(TableId id, const QString &pattern, int sex, int criterion,
                               const std::function<std::pair<QString, QString>(const QString &)> &nameAndSex);
    static bool passesSexFilter(const QString &sex, int filter);
    QString fremdtierListText(const xbase::Table &row, bool withKey);
    QStringList fremdtierTexts(const QString &sexLetter);
    QStringList nottierTexts(const QString &sexLetter);
    // Foreign-bred and guest animals share these; the tables differ, and the
    // guest tables keep memos, which a pack compresses.
    QString animalName(TableId id, const QString &key); // null when absent
    bool hasAnimalKey(TableId id, const QString &key);
    // Overwrites the key's row: head writes the leading columns, then come the
    // breeding kind (0 to 2 only), the parents when given and the colour, as a
    // memo or as text.
    void modAnimalRow(TableId id, const QString &key, const FREMDTIER_ &animal, const QString &colourField,
                      bool colourAsMemo, const std::function<void(rows::FieldWriter &)> &head);
    // The key's animal row, then its dates and colour rows; nothing when the animal has no row.
    void delAnimalRows(TableId animals, TableId dates, TableId colours, const QString &key, bool compressMemo);
    // Deletes and packs the key's row; false when there is none or it stays.
    bool dropKeyRow(TableId id, const QString &tag, const QString &field, const QString &key, bool compressMemo);
    // The columns of a stay after its key, the plain texts in the order given.
    static void writeStayColumns(rows::FieldWriter &w, const NOTTIERDATEN_ &stay, const QString &picture,
                                 const std::array<std::pair<const char *, const QString *>, 4> &plain);
    QString tierColumnMitJung(const QString &key, const QString &field);
    bool knownParents(const QString &key, QString &mother, QString &father);
    void addFremdenVorfahr(const QString &parent, ParentRole role, const QString &deletedKey);
    QStringList m_fremdeVorfahren;
    QSet<QString> m_vorfahrenVisited;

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
