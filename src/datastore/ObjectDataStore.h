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

class AbgabeRecords;
class AbnehmerRecords;
class AbstammungRecords;
class AddressRows;
class AngebotRows;
class AhnenRecords;
class AnimalRows;
class ArztRecords;
class BestandRecords;
class BuchungRecords;
class DatabaseExport;
class BeckenRecords;
class BeckenTierRecords;
class BemerkungRecords;
class ElternRecords;
class ExtraAdresseRecords;
class FremdtierLists;
class FremdtierRecords;
class HerkunftRecords;
class ImportMatchIndex;
class HerkunftTierRecords;
class JungtierLists;
class JungtierRecords;
class NachfrageRecords;
class NottierRecords;
class PartnerKeys;
class PostenRecords;
class PropRecords;
class ReservierungRecords;
class RuecknahmeRecords;
class SearchRecords;
class StammColorRecords;
class StammExtraRecords;
class StammLists;
class StammRecords;
class StoreCore;
class StoreReporter;
class TierLookup;
class TodRecords;
class VerpaarungRecords;
class WurfRecords;
class ZuchtgruppeRecords;
class ZuchtpaarRecords;
// Husbandry, health, calendar and colour-term records
class DiaryRecords;
class FavoritRecords;
class JungWaageRecords;
class KrankheitRecords;
class NotizRecords;
class PhotoRecords;
class TerminRecords;
class CalendarRecords;
class TranslationRecords;
class TrophyRecords;
class WaageRecords;

// The one door to the data: every record operation of the program is a member
// here, and each forwards in one line to the record group of its tables, built
// on the shared StoreCore (see there for how a group is made). The life cycle of
// the database is the store's own.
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
    // Writes that failed since the program started, each reported once. A window
    // compares the count before and after its writes to learn whether they all
    // reached the tables.
    quint64 failedWrites() const;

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
    // A bulk write (see BulkWrite): row writes leave the index files until the outermost ends.
    void beginBulkWrite();
    bool endBulkWrite(); // false when an index file could not be written (reported)
    // A transaction (see StoreTransaction): the writes up to the outermost end
    // reach the tables whole or not at all.
    void beginTransaction();
    bool endTransaction(bool keep); // false: taken back (a failure was reported)
    bool transactionFailed() const;
    // Runs once the outermost transaction is kept, at once when none runs; never when it is taken back.
    void whenCommitted(std::function<void()> action);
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

    // Info table and properties
    void setInfo(const QString &key, const QString &value, bool flag = false);
    QString getInfo(const QString &key); // null when the key is absent
    bool hasTierId(const QString &key);
    QString getProp(const QString &key);
    void setProp(const QString &key, const QString &value);

    // Origins
    QString getHerkunftIdByName(const QString &designation); // the ID as stored
    // The stored designation that names the same origin apart from letter case; null when none.
    QString getHerkunftNameLike(const QString &designation);
    QString addHerkunft(const HERKUNFT_ &origin, bool designationOnly);
    void addAdressMemo(const QString &key, const QString &text); // overwrites an existing memo
    void modAdressMemo(const QString &key, const QString &text); // adds a missing memo
    QString getAdressMemo(const QString &key);                   // empty when absent
    HERKUNFT_ getHerkunft(const QString &key);
    QString getHerkunftClan(const QString &key);

    // Origins, bought animals, buyers, other addresses, vets and partner keys
    void modHerkunft(const HERKUNFT_ &origin);
    // Only the town and contact columns (ORT, TELP, TELD, FAX, MAIL, HTTP) of the origin of member 1.
    void modHerkunftContacts(const HERKUNFT_ &origin);
    bool delHerkunft(const QString &key);
    HERKUNFT_ getHerkunftByName(const QString &designation);
    // Every origin in designation order, long e-mail and web addresses from their memos.
    QList<HERKUNFT_> getHerkunftList();
    QStringList getHerkunftAddressLines(const QString &designation);
    QString getHerkunftAddressText(const QString &key, bool html);
    QString getHerkunftName(const QString &key);
    QString getHerkunftFullName(const QString &key);
    QString getHerkunftClanByName(const QString &designation);
    void setHerkunftClan(const HERKUNFT_ &origin);
    void addHerkunftTier(const HERKUNFTTIER_ &bought);
    void modHerkunftTier(const HERKUNFTTIER_ &bought);
    void setHerkunftTierHerkunft(const HERKUNFTTIER_ &bought);
    HERKUNFTTIER_ getHerkunftTier(const QString &animal);
    // Every purchase in the order of the day it was obtained (undated first), without remarks.
    QList<HERKUNFTTIER_> getHerkunftTierRows();
    bool hasHerkunftTier(const QString &animal);
    QList<int> getHerkunftTierYears();
    bool hasAdressMemo(const QString &key);
    bool hasAbnehmerName(const QString &designation);
    QString addAbnehmer(const ADRESSE_ &buyer, bool designationOnly);
    void modAbnehmer(const ADRESSE_ &buyer);
    bool delAbnehmer(const QString &id);
    ADRESSE_ getAbnehmer(const QString &id);
    ADRESSE_ getAbnehmerByName(const QString &designation);
    QList<ADRESSE_> getAbnehmerList(); // every buyer in designation order, empty designations too
    QString getAbnehmerIdByName(const QString &designation);
    QStringList getAbnehmerNames();
    NAMEIDLISTEN_ getStammNameIds(bool females); // every female (else every other) stock animal, by name
    NAMEIDLISTEN_ getAbnehmerNameIds(); // the non-empty designations and their IDs
    QStringList getAbnehmerAddressLines(const QString &designation);
    QString getAbnehmerAddressText(const QString &id, bool html);
    QStringList getAbnehmerNameAddress(const QString &id, bool html);
    QString addExtraAdresse(const ADRESSE_ &address, bool designationOnly);
    void modExtraAdresse(const ADRESSE_ &address);
    bool delExtraAdresse(const QString &id);
    ADRESSE_ getExtraAdresseByName(const QString &designation);
    QList<ADRESSE_> getExtraAdresseList(); // every other address in designation order, empty ones too
    QString getExtraAdresseName(const QString &id);
    QString getExtraAdresseIdByName(const QString &designation);
    QStringList getExtraAdresseNames();
    QStringList getExtraAdresseRawNames();
    QString addArzt(const ADRESSE_ &vet);
    void modArzt(const ADRESSE_ &vet);
    bool delArzt(const QString &id); // its illness records stay, naming no vet
    ADRESSE_ getArzt(const QString &id);
    ADRESSE_ getArztByName(const QString &designation);
    QString getArztName(const QString &id);
    QString getArztIdByName(const QString &designation);
    QStringList getArztNames();
    QString getPartnerName(const QString &key);
    QString getPartnerId(const QString &designation, int kind); // kind 1 vet, 2 other address, else origin

    // Cash book: articles, stock and bookings
    QString addPosten(const POSTEN_ &article);
    POSTEN_ getPosten(const QString &id);
    bool hasPosten(const QString &id);
    void modPosten(const POSTEN_ &article);
    void delPosten(const QString &id);
    QStringList getPostenIds();
    QList<POSTEN_> getPostenRows(); // every article in ID order, without its description
    QStringList getPostenNamesOfKat(const QString &category);
    QString getPostenSuffix(const QString &designation);
    QString getPostenIdByName(const QString &designation, const QString &category);
    POSTEN_ getPostenByName(const QString &designation, const QString &category);
    QString addEinnahme(const EINNAHME_ &booking);
    EINNAHME_ getEinnahme(const QString &id);
    // Bookings in date order, without remark, whose stored date (CCYYMMDD) starts with the prefix; all for none.
    QList<EINNAHME_> getEinnahmeRows(const QString &datePrefix = QString());
    bool hasEinnahme(const QString &id);
    void modEinnahme(const EINNAHME_ &booking);
    void delEinnahme(const QString &id);
    void delEinnahmenOfPosten(const QString &article);
    QString addAusgabe(const AUSGABE_ &booking);
    AUSGABE_ getAusgabe(const QString &id);
    QList<AUSGABE_> getAusgabeRows(const QString &datePrefix = QString()); // as getEinnahmeRows
    bool hasAusgabe(const QString &id);
    void modAusgabe(const AUSGABE_ &booking);
    void delAusgabe(const QString &id);
    void delAusgabenOfPosten(const QString &article);
    void addBestand(const BESTAND_ &stock);
    BESTAND_ getBestand(const QString &article);
    QList<BESTAND_> getBestandRows(); // every stock row in article ID order, without comment
    void setBestandDesc(const BESTAND_ &stock);
    void setBestandNach(const BESTAND_ &stock); // NACH of the record's ID
    void setBestandAmounts(const BESTAND_ &stock); // MENGE and WERT of the record's ID
    void delBestand(const QString &article);
    void reduceBestand(const EINNAHME_ &booking);
    void reduceBestand(const AUSGABE_ &booking);
    void increaseBestand(const EINNAHME_ &booking);
    void increaseBestand(const AUSGABE_ &booking);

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
    const STAMMTIER_ &getCurrentStammtier() const;
    const COLOR_ &getCurrentStammColor() const;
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
    // Status standard, breeding, handed over, and on offer (a contract is made before the hand-over).
    QStringList getStammNamesForContract();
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
    // Without colours the colour texts stay empty: a list that shows neither
    // colour column need not read the colour table.
    QList<StammListRow> getStammListRows(bool withColours = true);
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
    // Every litter in the order of its ID tag, for the lists that group litters.
    QList<WURF_> getWurfRows();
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
    // The young's defects remark, castration value, extras row and remark row.
    void delJungtierExtras(const QString &id);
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
    // The same young in the order of their litters, with their colour texts.
    QList<VerfuegbarJungtierRow> getVerfuegbareJungtierRows();
    // Every young in the order of its litter key, with its columns only: the
    // buyer key as stored, no remark, no colour texts.
    QList<JUNGTIER_> getJungtierRows();
    QStringList getJungtierEx1List(); // "EX1$$$TID"
    QList<int> getJungtierAbgabeJahre();
    QList<int> getJungtierTodJahre();
    QList<int> getWurfCounts(const QString &wurf);
    double countTotgeburten();
    QString getWurfStaerkeText(const QString &wurf);

    // Pedigree children (keys of geneal1.dbf as stored) and re-pointing of parent keys
    QStringList getMutterKinderIds(const QString &mother, const QString &father, const QString &own);
    QStringList getVaterKinderIds(const QString &parent, bool isMother, const QString &partner);
    // Every pedigree link naming the parent, young animals and unknown keys included.
    QStringList getKinderIds(const QString &parent, bool isMother);
    QStringList getFremdtierMutterKinderIds(const QString &mother, const QString &father);
    QStringList getFremdtierVaterKinderIds(const QString &parent, bool isMother);
    void replaceElternId(const QString &newId, const QString &oldId);        // new key first
    void replaceElternIdTrimmed(const QString &oldId, const QString &newId); // old key first
    // Every column holding an animal key (parents, litters, matings, guest
    // animals' parents) moves from the old key to the new one; the keys of
    // animals that would have become their own parent, which get "n" there.
    QStringList redirectTierKey(const QString &oldKey, const QString &newKey);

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
    // The same checks for many imported animals: the tables read once.
    ImportMatchIndex getImportMatchIndex();
    QString getFremdtierListText(const QString &key);      // "Name, *Kennel* - u12"; null when absent
    QString getFremdtierListTextShort(const QString &key); // "Name, *Kennel*"; null when absent
    QStringList getFremdtierMaennchenTexts();
    QStringList getFremdtierWeibchenTexts();
    // The manager's rows: name, breeder's kennel name, colour names, key.
    QList<QStringList> getFremdtierManagerRows(bool females);
    QString getFremdtierHtml(const QString &key, const QString &caption); // empty when absent
    QStringList getHerkunftNames();
    static QString convertGenCodeNotation(const QString &code);

    // Guest and emergency animals ("g" keys)
    QString addNottier(const FREMDTIER_ &animal); // null when no key is free
    FREMDTIER_ getNottier(const QString &key);    // id "nf" when absent
    QString getNottierName(const QString &key);   // null when absent
    QStringList getNottierIds();                  // every guest and emergency animal, in ID order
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
    using ParentRole = store::ParentRole;
    AHNENBOX_ getAhnenBox(const QString &key);         // name, breed/colour, sex
    AHNENBOX_ getAhnenElternPair(const QString &key);  // mother key, father key
    const QStringList &getFremdeVorfahren(const QString &key);
    void collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey);
    bool isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey);

    // Parent pairs that have litters
    PAARE_ getErfolgreichePaare();

    // Husbandry, health, calendar and colour-term records: illnesses, weighings,
    // photos, show results, appointments, notes, colour terms, diary, favourites.
    void addKrankheit(const KRANKHEIT_ &illness);
    KRANKHEIT_ getKrankheit(const QString &id);
    QList<KRANKHEIT_> getKrankheitenOfTier(const QString &animal); // each with its date
    void modKrankheit(const KRANKHEIT_ &illness); // an unknown ID changes nothing
    void delKrankheit(const QString &id);         // with its treatment period
    void delKrankheitenOfTier(const QString &animal); // each table packed once
    void addMedikation(const MEDIKATION_ &treatment);
    MEDIKATION_ getMedikation(const QString &illness); // the end date is not read back
    void modMedikation(const MEDIKATION_ &treatment);  // appends when the illness has none
    void delMedikation(const QString &illness);
    // The treatments still running after the day, by animal, each with its last day.
    QList<MEDIKATION_> getLaufendeMedikationen(const QDate &day);

    QString addWaage(const WAAGE_ &weighing); // the new ID; null when it could not be stored
    bool hasWaage(const QString &id);
    WAAGE_ getWaage(const QString &id);
    void modWaage(const WAAGE_ &weighing); // the animal stays; appends when absent
    WAAGE_ getWaageOfDate(const QString &animal, const QString &dayText); // "dd.MM.yyyy"
    QList<WAAGE_> getWaagenOfTier(const QString &animal); // IDs as stored
    void delWaage(const QString &id);
    void delWaagenOfTier(const QString &animal);
    void addJungWaageDaten(const JUNGWAAGEDATEN_ &dates);
    JUNGWAAGEDATEN_ getJungWaageDaten(const QString &litter);
    void modJungWaageDaten(const JUNGWAAGEDATEN_ &dates);
    void addJungWaage(const JUNGWAAGE_ &weight);
    JUNGWAAGE_ getJungWaage(const QString &id);
    void modJungWaage(const JUNGWAAGE_ &weight);
    void delJungWaage(const QString &id);
    QList<JUNGWAAGE_> getJungWaagenOfTier(const QString &young);
    void delJungWaagen(const QStringList &ids); // one pack for all of them

    // Photo rows (npho.dbf): paths are stored relative to the picture folder.
    void addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    void setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    void setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot);
    QList<PHOTO_> getPhotoList(const QString &id); // full paths, rows in tag order
    // The last readers of the animal tables, and the whole-database export
    QString getStammStatusText(const QString &id); // not translated; empty for code 5 and up
    ABSTAMMUNG_ getTierAbstammungRecord(const QString &key);
    QList<int> getWurfYears();                // 1971 to 2199, ascending
    WURFTEXT_ getWurfTextRaw(const QString &id); // the picture as stored
    bool writeExternalDatabase(); // asks for the file; false when cancelled or failed (then reported)
    static QString stripFremdtierPrefix(const QString &text);
    static QString stripNottierPrefix(const QString &text);
    static QString stripVerpaarungPrefix(const QString &text);
    // Hand-overs and deaths of stock animals
    bool hasAbgabe(const QString &id);
    void addAbgabe(const ABGABE_ &handOver); // overwrites the animal's row when it has one
    void modAbgabe(const QString &id, const ABGABE_ &handOver, bool markHandedOver);
    bool delAbgabe(const QString &id);
    ABGABE_ getAbgabe(const QString &key, bool byAnimal); // by buyer: the first in buyer-key order
    // Every stock hand-over in the order of its day (undated first), without remarks.
    QList<ABGABE_> getAllAbgaben();
    QList<ABGABE_> getAbgabenOfAbnehmer(const QString &buyer); // every stock hand-over row of the buyer
    QString getAbgabePreis(const QString &id);            // of a young too
    void setAbgabePreis(const QString &id, const QString &price);
    QList<int> getAbgabeYears();
    void addTod(const TOD_ &death); // keeps a death the animal already has
    TOD_ getTod(const QString &id);
    void modTod(const QString &id, const TOD_ &death);
    bool delTod(const QString &id);
    QList<int> getTodYears(int filter); // 0 leaves out females, 1 males, -1 nothing

    // Requests and reservations. IDs "as stored" keep their blank padding.
    QString addNachfrage(const NACHFRAGE_ &request); // null when it could not be stored
    NACHFRAGE_ getNachfrage(const QString &id);
    // Every request with its buyer's designation, in the order of the request IDs.
    QList<NachfrageRow> getNachfrageRows();
    // The same for the requests of one buyer.
    QList<NachfrageRow> getNachfrageRowsOfAbnehmer(const QString &buyer);
    void modNachfrage(const QString &id, const NACHFRAGE_ &request);
    void setNachfrageStatus(const QString &id, const QString &status);
    QString getNachfrageIdByStatus(const QString &status); // as stored; null for a blank status
    int countNachfragen(const QString &buyer);
    void delNachfrage(const QString &id);
    void delNachfrageByStatus(const QString &status);
    void addReservierung(const RESERVIERUNG_ &reservation);
    void modReservierung(const RESERVIERUNG_ &reservation); // appends when the animal has no row
    RESERVIERUNG_ getReservierung(const QString &id);
    void setReservierungArt(const QString &id, const QString &payment);
    int countReservierungen(const QString &buyer);
    QStringList getReservierteTiereOfAbnehmer(const QString &buyer);
    QStringList getReservierteTiere();
    // The order book's animals on offer: the young that are neither in the stock,
    // handed over nor dead, then the stock animals of status "5".
    QList<AngebotRow> getAngebotRows();
    // The same without the parents, as the search for a request's animals compares them.
    // Young animals in the same order; stock animals in the order of the status tag.
    QList<AngebotRow> getAngebotSuchRows();
    // One animal's line of that list, on offer or not; an empty key when the animal does not exist.
    AngebotRow getAngebotRow(const QString &key);
    // The lines of the reserved animals (RES not 0), all of them or a buyer's,
    // in the order of getReservierteTiere and getReservierteTiereOfAbnehmer.
    QList<AngebotRow> getReservierungRows();
    QList<AngebotRow> getReservierungRowsOfAbnehmer(const QString &buyer);
    // Hand-overs dated in the year (year 0: those without a date, of the young
    // only those whose buyer exists): young not taken into the stock in litter
    // order, then own animals of status 2 or 4 in date order.
    QList<AbgabeRow> getAbgabeRows(int year);
    // The hand-overs to the buyer: the young not taken into the stock, then the own animals.
    QList<AbgabeRow> getAbgabeRowsOfAbnehmer(const QString &buyer);
    // Per buyer ID (simplified): hand-overs, reservations and requests, as
    // countAbgabenOfAbnehmer, countReservierungen and countNachfragen count them.
    QHash<QString, AbnehmerCounts> getAbnehmerCounts();

    // Take-backs. Animal IDs "as stored" keep their blank padding.
    void addRuecknahme(const RUECKNAHME_ &takeBack);
    void modRuecknahme(const QString &id, const RUECKNAHME_ &takeBack);
    bool delRuecknahme(const QString &id);
    RUECKNAHME_ getRuecknahme(const QString &id);
    QList<RUECKNAHME_> getRuecknahmenOfTier(const QString &animal);
    RUECKNAHME_ getRuecknahmeOfTierAndAbnehmer(const QString &animal, const QString &buyer);
    QStringList getRuecknahmeTiereOfAbnehmer(const QString &buyer);
    bool hasRuecknahme(const QString &id);
    bool hasRuecknahmeOfTier(const QString &animal);

    // Cages
    QString addBecken(const BECKEN_ &cage); // null when it could not be stored
    BECKEN_ getBecken(const QString &id);
    QList<BECKEN_> getBeckenList(); // IDs as stored
    void modBecken(const BECKEN_ &cage);
    bool delBecken(const QString &id);
    void setBeckenCleaned(const QString &id, const QString &dayText);
    bool isBeckenCleaningDue(); // a cage without a next cleaning date is never due
    bool hasBeckenTiere(const QString &id);
    QString getBeckenName(const QString &id);
    QString getBeckenIdByName(const QString &designation);
    QStringList getBeckenNames();
    QStringList getBeckenIds();
    // Who lives in a cage: stock animals (not handed over or deceased), young
    // animals with the cage as their own, and the young still with their mother.
    // withGone: every stock animal naming the cage, handed over or deceased too.
    QList<BECKENTIER_> getBeckenStammtiere(const QString &id, bool withGone = false);
    QList<BECKENTIER_> getBeckenJungtiere(const QString &id);
    QList<BECKENTIER_> getMutterJungtiere(const QString &mother);
    int clearBeckenInJungtiere(const QString &id); // the young return to their mother

    // Breeding pairs. Flags: male for clear/delete, female for the ID list.
    QString addZuchtpaar(const ZUCHTPAAR_ &pair); // null when it could not be stored
    ZUCHTPAAR_ getZuchtpaar(const QString &id);
    void modZuchtpaar(const ZUCHTPAAR_ &pair);
    void delZuchtpaar(const QString &id);
    void setZuchtpaarWurf(const QString &id, const QString &wurf);
    // Only the animal's entries that link to the litter lose the link; false when a write failed.
    bool clearZuchtpaarWurf(const QString &animal, bool male, const QString &wurf);
    void delZuchtpaareOfTier(const QString &animal, bool male);
    void delZuchtpaareOfWurf(const QString &wurf);
    bool hasZuchtpaarForWurf(const QString &wurf);
    bool hasOpenZuchtpaar(const QString &female, const QDate &from);
    QStringList getZuchtpaarIds(const QString &animal, bool female); // as stored
    QStringList getZuchtpaarDates(const QString &animal);
    ZUCHTPAAR_ getLatestZuchtpaar(const QString &female);
    QList<ZUCHTPAAR_> getZuchtpaareForWurf(const WURF_ &litter);

    // Foreign litters and breeding groups
    QString addVerpaarung(const VERPAARUNG_ &litter); // null when it could not be stored
    VERPAARUNG_ getVerpaarung(const QString &id);
    void delVerpaarung(const QString &id);
    QString addZuchtgruppe(const ZUCHTGRUPPE_ &group); // null when it could not be stored
    ZUCHTGRUPPE_ getZuchtgruppeByName(const QString &designation);
    void modZuchtgruppe(const ZUCHTGRUPPE_ &group);
    void delZuchtgruppe(const QString &designation);
    QString getZuchtgruppeIdByName(const QString &designation);
    QString getZuchtgruppeName(const QString &id);
    QStringList getZuchtgruppeNames();
    NAMEIDLISTEN_ getZuchtgruppeNameIds(); // the designations and their IDs

    // Remark memos
    QString getBemerkung(const QString &id); // null when the ID has none
    QString getBemerkungRaw(const QString &id); // line breaks kept; null when the ID has none
    void setBemerkung(const QString &id, const QString &text);
    bool delBemerkung(const QString &id);
    QString getBemerkung2(const QString &id); // null when the ID has none
    QString getBemerkung2Raw(const QString &id); // line breaks kept; null when the ID has none
    void setBemerkung2(const QString &id, const QString &text);
    bool delBemerkung2(const QString &id); // else the first remark of the ID
    QStringList getPhotoPaths(const QString &id);  // stored names

    QString addTrophy(const TROPHY_ &result);
    QString findTrophyId(const QString &id);
    TROPHY_ getTrophy(const QString &id);
    void modTrophy(const TROPHY_ &result);
    bool delTrophy(const QString &id);
    QList<TROPHY_> getTrophyList(const QString &animal); // the animal's results in TID order, award text not among them
    // Every row of shf.dbf in date order with its animal (TID as stored), award texts included.
    QList<TROPHY_> getTrophiesByDate();
    // "abs" followed by an animal key gives its award text, whatever the key's length.
    static QString awardTextKey(const QString &animal);
    QString getTrophyKomment(const QString &animal);
    void setTrophyKomment(const TROPHY_ &result);

    QString addTermin(const TERMIN_ &appointment);
    TERMIN_ getTermin(const QString &id);
    void modTermin(const QString &id, const TERMIN_ &appointment);
    void delTermin(const QString &id);
    // The calendar's events of one category on the days from..to, names added,
    // found in one walk of the category's tables.
    QList<CalendarEvent> getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to);
    // The days from..to on which the category has an event; no names looked up.
    QSet<QDate> getCalendarDays(CalendarCategory category, const QDate &from, const QDate &to);
    QString addNotiz(const NOTIZ_ &note);
    NOTIZ_ getNotiz(const QString &chapter);
    void modNotiz(const QString &chapter, const NOTIZ_ &note);
    void delNotiz(const QString &chapter, const QString &book);
    QString getNotizId(const QString &chapter);
    QString getNotizChapter(const QString &id);
    NAMEIDLISTEN_ getNotizChaptersOfBook(const QString &book);
    QStringList getBook0NotizTexts();

    void addTranslation(const TRANSLATION_ &term);
    void setTranslationText(const QString &id, const QString &text, int code);
    QStringList getTranslationsOfKat(const QString &kat);
    QStringList getTranslationsOfGer(const QString &ger);
    QStringList getAgoutiTerms();
    QString getTranslationGen(const QString &name);
    QString getTranslationByO1(const QString &o1);
    QString getTranslationByGer(const QString &ger);
    QString getTranslationGer(const QString &name);
    int countTranslations();
    QList<TRANSLATION_> getTranslationRecords(); // hidden ones included, in stored order
    TRANSLATION_ getTranslationRecordByO1(const QString &o1); // a null ID when none

    QString addDiary(const QString &id, const DIARY_ &entry);
    DIARY_ getDiary(const QString &id);
    void delDiary(const QString &id);
    QString findDiaryId(const QString &id);
    QStringList getDiaryIdsOfAnimal(const QString &animal);
    void addFavorit(const COLOR_ &colour);
    COLOR_ getFavorit(const QString &name, bool byBreed);
    bool hasFavorit(const QString &name, bool byBreed);
    bool delFavorit(const QString &name, bool byBreed);
    QStringList getFavoritRassen();
    QStringList getFavoritFarben();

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
    QList<StammListRow> stammListRows(const QString &onlyId, bool withColours = true);
    void reindexRemaining();

    // In the order of their dependencies, which the constructor follows.
    std::unique_ptr<StoreCore> m_core;
    std::unique_ptr<AddressRows> m_addresses;
    std::unique_ptr<PropRecords> m_props;
    std::unique_ptr<HerkunftRecords> m_herkunft;
    std::unique_ptr<HerkunftTierRecords> m_herkunftTiere;
    std::unique_ptr<AbnehmerRecords> m_abnehmer;
    std::unique_ptr<ExtraAdresseRecords> m_extraAdressen;
    std::unique_ptr<ArztRecords> m_aerzte;
    std::unique_ptr<PartnerKeys> m_partner;
    std::unique_ptr<BuchungRecords> m_einnahmen;
    std::unique_ptr<BuchungRecords> m_ausgaben;
    std::unique_ptr<BestandRecords> m_bestand;
    std::unique_ptr<PostenRecords> m_posten;
    std::unique_ptr<ElternRecords> m_eltern;
    std::unique_ptr<StammExtraRecords> m_stammExtras;
    std::unique_ptr<StammColorRecords> m_stammColors;
    std::unique_ptr<StammRecords> m_stamm;
    std::unique_ptr<StammLists> m_stammLists;
    std::unique_ptr<JungtierRecords> m_jungtiere;
    std::unique_ptr<JungtierLists> m_jungtierLists;
    std::unique_ptr<WurfRecords> m_wuerfe;
    std::unique_ptr<AnimalRows> m_animalRows;
    std::unique_ptr<FremdtierRecords> m_fremdtiere;
    std::unique_ptr<FremdtierLists> m_fremdtierLists;
    std::unique_ptr<NottierRecords> m_nottiere;
    std::unique_ptr<TierLookup> m_lookup;
    std::unique_ptr<AhnenRecords> m_ahnen;
    std::unique_ptr<SearchRecords> m_search;
    std::unique_ptr<AbstammungRecords> m_abstammung;
    std::unique_ptr<DatabaseExport> m_export;
    std::unique_ptr<AbgabeRecords> m_abgaben;
    std::unique_ptr<TodRecords> m_tode;
    std::unique_ptr<NachfrageRecords> m_nachfragen;
    std::unique_ptr<ReservierungRecords> m_reservierungen;
    std::unique_ptr<RuecknahmeRecords> m_ruecknahmen;
    std::unique_ptr<AngebotRows> m_angebot;
    std::unique_ptr<BeckenRecords> m_becken;
    std::unique_ptr<BeckenTierRecords> m_beckenTiere;
    std::unique_ptr<BemerkungRecords> m_bemerkungen;
    std::unique_ptr<ZuchtpaarRecords> m_zuchtpaare;
    std::unique_ptr<VerpaarungRecords> m_verpaarungen;
    std::unique_ptr<ZuchtgruppeRecords> m_zuchtgruppen;
    // Husbandry, health, calendar and colour-term records
    std::unique_ptr<KrankheitRecords> m_krankheiten;
    std::unique_ptr<WaageRecords> m_waagen;
    std::unique_ptr<JungWaageRecords> m_jungWaagen;
    std::unique_ptr<PhotoRecords> m_photos;
    std::unique_ptr<TrophyRecords> m_trophies;
    std::unique_ptr<TerminRecords> m_termine;
    std::unique_ptr<NotizRecords> m_notizen;
    std::unique_ptr<TranslationRecords> m_translations;
    std::unique_ptr<DiaryRecords> m_diary;
    std::unique_ptr<FavoritRecords> m_favoriten;
    std::unique_ptr<CalendarRecords> m_calendar;

    QString m_speciesName;
    QList<TableGroup> m_changedGroups; // written since the last recordsChanged
    bool m_transactionsEnabled = true;
};
