#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreCashBook.h"
#include "StoreColourTerms.h"
#include "StoreExport.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ABSTAMMUNG_.h"
#include "AHNENBOX_.h"
#include "AbgabeRecords.h"
#include "AbnehmerRecords.h"
#include "AbstammungRecords.h"
#include "AddressRows.h"
#include "AhnenRecords.h"
#include "AngebotRows.h"
#include "AnimalRows.h"
#include "ArztRecords.h"
#include "BestandRecords.h"
#include "BuchungRecords.h"
#include "BeckenRecords.h"
#include "BeckenTierRecords.h"
#include "BemerkungRecords.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourTexts.h"
#include "DatabaseExport.h"
#include "ELTERN_.h"
#include "ElternRecords.h"
#include "ExtraAdresseRecords.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "KeyRedirection.h"
#include "NAMEIDLISTEN_.h"
#include "FremdtierLists.h"
#include "FremdtierRecords.h"
#include "GenCodeNotation.h"
#include "HERKUNFT_.h"
#include "HerkunftRecords.h"
#include "HerkunftTierRecords.h"
#include "JUNGTIER_.h"
#include "JungtierLists.h"
#include "JungtierRecords.h"
#include "NOTTIERDATEN_.h"
#include "NachfrageRecords.h"
#include "NottierRecords.h"
#include "PAARE_.h"
#include "PartnerKeys.h"
#include "PostenRecords.h"
#include "PropRecords.h"
#include "ReservierungRecords.h"
#include "RuecknahmeRecords.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "SUCHTREFFER_.h"
#include "SearchRecords.h"
#include "SingletonRegistry.h"
#include "StammColorRecords.h"
#include "StammExtraRecords.h"
#include "StammLists.h"
#include "StammRecords.h"
#include "StoreCore.h"
#include "TierLookup.h"
#include "TodRecords.h"
#include "VerpaarungRecords.h"
#include "WURFTEXT_.h"
#include "VerfuegbarJungtierRow.h"
#include "WURF_.h"
#include "WurfRecords.h"
#include "ABGABE_.h"
#include "IMPORTZEILE_.h"
#include "TOD_.h"
#include "ZuchtgruppeRecords.h"
#include "ZuchtpaarRecords.h"
// Husbandry, health, calendar and colour-term records
#include "DiaryRecords.h"
#include "CalendarRecords.h"
#include "FavoritRecords.h"
#include "JungWaageRecords.h"
#include "KrankheitRecords.h"
#include "NotizRecords.h"
#include "PhotoRecords.h"
#include "TerminRecords.h"
#include "TranslationRecords.h"
#include "TrophyRecords.h"
#include "WaageRecords.h"

#include <utility>

ObjectDataStore &ObjectDataStore::instance()
{
    return registeredInstance<ObjectDataStore>([] { return new ObjectDataStore; });
}

ObjectDataStore::ObjectDataStore()
    : m_core(std::make_unique<StoreCore>()), m_addresses(std::make_unique<AddressRows>(*m_core)),
      m_props(std::make_unique<PropRecords>(*m_core)),
      m_herkunft(std::make_unique<HerkunftRecords>(*m_core, *m_addresses)),
      m_herkunftTiere(std::make_unique<HerkunftTierRecords>(*m_core)),
      m_abnehmer(std::make_unique<AbnehmerRecords>(*m_core, *m_addresses)),
      m_extraAdressen(std::make_unique<ExtraAdresseRecords>(*m_core, *m_addresses)),
      m_aerzte(std::make_unique<ArztRecords>(*m_core, *m_addresses)),
      m_partner(std::make_unique<PartnerKeys>(*m_aerzte, *m_extraAdressen, *m_herkunft)),
      m_einnahmen(std::make_unique<BuchungRecords>(*m_core, TableId::Einbu, IdCounter::Einnahme)),
      m_ausgaben(std::make_unique<BuchungRecords>(*m_core, TableId::Ausbu, IdCounter::Ausgabe)),
      m_bestand(std::make_unique<BestandRecords>(*m_core)),
      m_posten(std::make_unique<PostenRecords>(*m_core, *m_bestand, *m_einnahmen, *m_ausgaben)),
      m_eltern(std::make_unique<ElternRecords>(*m_core)),
      m_stammExtras(std::make_unique<StammExtraRecords>(*m_core)),
      m_stammColors(std::make_unique<StammColorRecords>(*m_core, *m_stammExtras)),
      m_stamm(std::make_unique<StammRecords>(*m_core, *m_herkunft, *m_eltern, *m_stammColors, *m_stammExtras)),
      m_stammLists(std::make_unique<StammLists>(*m_core, *m_stamm, *m_stammColors, *m_herkunft)),
      m_jungtiere(std::make_unique<JungtierRecords>(*m_core, *m_abnehmer, *m_stammExtras)),
      m_jungtierLists(std::make_unique<JungtierLists>(*m_core, *m_jungtiere)),
      m_wuerfe(std::make_unique<WurfRecords>(*m_core, *m_stamm, *m_jungtiere)),
      m_animalRows(std::make_unique<AnimalRows>(*m_core)),
      m_fremdtiere(std::make_unique<FremdtierRecords>(*m_core, *m_animalRows, *m_herkunft, *m_stammExtras)),
      m_fremdtierLists(std::make_unique<FremdtierLists>(*m_core, *m_fremdtiere, *m_herkunft)),
      m_nottiere(std::make_unique<NottierRecords>(*m_core, *m_animalRows, *m_herkunft, *m_stammExtras)),
      m_lookup(std::make_unique<TierLookup>(*m_core, *m_eltern, *m_stamm, *m_stammColors, *m_fremdtiere, *m_jungtiere,
                                            *m_wuerfe)),
      m_ahnen(std::make_unique<AhnenRecords>(*m_core, *m_eltern, *m_stamm, *m_stammColors, *m_fremdtiere, *m_lookup)),
      m_search(std::make_unique<SearchRecords>(*m_core, *m_stamm, *m_fremdtiere, *m_jungtiere)),
      m_abstammung(std::make_unique<AbstammungRecords>(*m_stamm, *m_fremdtierLists)),
      m_export(std::make_unique<DatabaseExport>(*m_core)),
      m_abgaben(std::make_unique<AbgabeRecords>(*m_core, *m_stamm, *m_jungtiere, *m_jungtierLists)),
      m_tode(std::make_unique<TodRecords>(*m_core, *m_stamm)),
      m_nachfragen(std::make_unique<NachfrageRecords>(*m_core)),
      m_reservierungen(std::make_unique<ReservierungRecords>(*m_core)),
      m_ruecknahmen(std::make_unique<RuecknahmeRecords>(*m_core)),
      m_angebot(std::make_unique<AngebotRows>(AngebotRows::Sources{
          *m_core, *m_jungtiere, *m_jungtierLists, *m_stamm, *m_stammLists, *m_stammColors, *m_stammExtras,
          *m_eltern, *m_wuerfe, *m_lookup, *m_abnehmer, *m_reservierungen, *m_nachfragen, *m_ruecknahmen})),
      m_becken(std::make_unique<BeckenRecords>(*m_core)),
      m_beckenTiere(std::make_unique<BeckenTierRecords>(*m_core, *m_stammColors, *m_jungtiere, *m_wuerfe)),
      m_bemerkungen(std::make_unique<BemerkungRecords>(*m_core)),
      m_zuchtpaare(std::make_unique<ZuchtpaarRecords>(*m_core, *m_bemerkungen, *m_stamm)),
      m_verpaarungen(std::make_unique<VerpaarungRecords>(*m_core)),
      m_zuchtgruppen(std::make_unique<ZuchtgruppeRecords>(*m_core)),
      m_krankheiten(std::make_unique<KrankheitRecords>(*m_core)), m_waagen(std::make_unique<WaageRecords>(*m_core)),
      m_jungWaagen(std::make_unique<JungWaageRecords>(*m_core)),
      m_photos(std::make_unique<PhotoRecords>(*m_core, *m_stamm)), m_trophies(std::make_unique<TrophyRecords>(*m_core)),
      m_termine(std::make_unique<TerminRecords>(*m_core)), m_notizen(std::make_unique<NotizRecords>(*m_core)),
      m_translations(std::make_unique<TranslationRecords>(*m_core)), m_diary(std::make_unique<DiaryRecords>(*m_core)),
      m_favoriten(std::make_unique<FavoritRecords>(*m_core)), m_calendar(std::make_unique<CalendarRecords>(*m_core)),
      m_speciesName(tr("Cavia aperea f. porcellus"))
{
    m_groupInfo = std::make_unique<StoreInfo>(*this);
    m_groupAddresses = std::make_unique<StoreAddresses>(*this);
    m_groupCashBook = std::make_unique<StoreCashBook>(*this);
    m_groupStock = std::make_unique<StoreStock>(*this);
    m_groupLitters = std::make_unique<StoreLitters>(*this);
    m_groupPedigree = std::make_unique<StorePedigree>(*this);
    m_groupForeign = std::make_unique<StoreForeign>(*this);
    m_groupAnimals = std::make_unique<StoreAnimals>(*this);
    m_groupSales = std::make_unique<StoreSales>(*this);
    m_groupCages = std::make_unique<StoreCages>(*this);
    m_groupBreeding = std::make_unique<StoreBreeding>(*this);
    m_groupHusbandry = std::make_unique<StoreHusbandry>(*this);
    m_groupCalendar = std::make_unique<StoreCalendar>(*this);
    m_groupColourTerms = std::make_unique<StoreColourTerms>(*this);
    m_groupExports = std::make_unique<StoreExport>(*this);
    m_core->setWrittenHook([this](TableGroup group) { noteWritten(group); });
}

void ObjectDataStore::noteWritten(TableGroup group)
{
    if (m_changedGroups.contains(group))
        return;
    if (m_changedGroups.isEmpty())
        QMetaObject::invokeMethod(this, &ObjectDataStore::sendRecordsChanged, Qt::QueuedConnection);
    m_changedGroups.append(group);
}

void ObjectDataStore::sendRecordsChanged()
{
    const QList<TableGroup> groups = std::exchange(m_changedGroups, {});
    if (groups.contains(TableGroup::Stamm))
        m_stamm->reloadCurrent();
    for (const TableGroup group : groups)
        emit recordsChanged(group);
    emit recordsChangedDone();
}

quint64 ObjectDataStore::failedWrites() const { return m_core->failedWrites(); }

ObjectDataStore::~ObjectDataStore() = default;

StoreInfo &ObjectDataStore::info() { return *m_groupInfo; }
StoreAddresses &ObjectDataStore::addresses() { return *m_groupAddresses; }
StoreCashBook &ObjectDataStore::cashBook() { return *m_groupCashBook; }
StoreStock &ObjectDataStore::stock() { return *m_groupStock; }
StoreLitters &ObjectDataStore::litters() { return *m_groupLitters; }
StorePedigree &ObjectDataStore::pedigree() { return *m_groupPedigree; }
StoreForeign &ObjectDataStore::foreign() { return *m_groupForeign; }
StoreAnimals &ObjectDataStore::animals() { return *m_groupAnimals; }
StoreSales &ObjectDataStore::sales() { return *m_groupSales; }
StoreCages &ObjectDataStore::cages() { return *m_groupCages; }
StoreBreeding &ObjectDataStore::breeding() { return *m_groupBreeding; }
StoreHusbandry &ObjectDataStore::husbandry() { return *m_groupHusbandry; }
StoreCalendar &ObjectDataStore::calendar() { return *m_groupCalendar; }
StoreColourTerms &ObjectDataStore::colourTerms() { return *m_groupColourTerms; }
StoreExport &ObjectDataStore::exports() { return *m_groupExports; }

void ObjectDataStore::setReporter(StoreReporter *reporter) { m_core->setReporter(reporter); }
bool ObjectDataStore::isOpen(TableId id) const { return m_core->handle(id) != nullptr; }
void ObjectDataStore::beginBulkWrite() { m_core->beginBulk(); }
void ObjectDataStore::beginTransaction()
{
    if (m_transactionsEnabled)
        m_core->beginTransaction();
}
bool ObjectDataStore::endTransaction(bool keep) { return !m_transactionsEnabled || m_core->endTransaction(keep); }
bool ObjectDataStore::transactionFailed() const { return m_core->transactionFailed(); }
bool ObjectDataStore::inTransaction() const { return m_core->inTransaction(); }
void ObjectDataStore::whenCommitted(std::function<void()> action) { m_core->whenCommitted(std::move(action)); }
bool ObjectDataStore::endBulkWrite() { return m_core->endBulk(); }
QString ObjectDataStore::getDefaultSpecies() const { return m_core->defaultSpecies(); }

// Info table and properties
void StoreInfo::setInfo(const QString &key, const QString &value, bool) { m_store.m_core->setInfo(key, value); }
QString StoreInfo::getInfo(const QString &key) { return m_store.m_core->info(key); }
bool StoreInfo::hasTierId(const QString &key) { return m_store.m_eltern->hasTierId(key); }
QString StoreInfo::getProp(const QString &key) { return m_store.m_props->get(key); }
void StoreInfo::setProp(const QString &key, const QString &value) { m_store.m_props->set(key, value); }

// Origins and address memos
QString StoreAddresses::getHerkunftIdByName(const QString &designation) { return m_store.m_herkunft->idByName(designation); }
QString StoreAddresses::getHerkunftNameLike(const QString &designation)
{
    return m_store.m_herkunft->designationLike(designation);
}
QString StoreAddresses::addHerkunft(const HERKUNFT_ &origin, bool designationOnly)
{
    return m_store.m_herkunft->add(origin, designationOnly);
}
void StoreAddresses::addAdressMemo(const QString &key, const QString &text) { m_store.m_addresses->addMemo(key, text); }
void StoreAddresses::modAdressMemo(const QString &key, const QString &text) { m_store.m_addresses->modMemo(key, text); }
QString StoreAddresses::getAdressMemo(const QString &key) { return m_store.m_addresses->memo(key); }
HERKUNFT_ StoreAddresses::getHerkunft(const QString &key) { return m_store.m_herkunft->get(key); }
QString StoreAddresses::getHerkunftClan(const QString &key) { return m_store.m_herkunft->clan(key); }
QStringList StoreAddresses::getHerkunftNames() { return m_store.m_herkunft->names(); }
QString StoreForeign::findHerkunftIdByClan(const QString &clan) { return m_store.m_herkunft->idByClan(clan); }

// Pedigree links
ELTERN_ StorePedigree::getEltern(const QString &key) { return m_store.m_eltern->get(key); }
bool StorePedigree::addEltern(const ELTERN_ &parents) { return m_store.m_eltern->add(parents); }
bool StorePedigree::modEltern(const ELTERN_ &parents) { return m_store.m_eltern->mod(parents); }
bool StorePedigree::setFremdtierEltern(const QString &key, const FREMDTIER_ &animal)
{
    return m_store.m_fremdtiere->setEltern(key, animal);
}
QStringList StorePedigree::getMutterKinderIds(const QString &mother, const QString &father, const QString &own)
{
    return m_store.m_eltern->motherChildren(mother, father, own);
}
QStringList StorePedigree::getVaterKinderIds(const QString &parent, bool isMother, const QString &partner)
{
    return m_store.m_eltern->fatherChildren(parent, isMother, partner);
}
QStringList StorePedigree::getKinderIds(const QString &parent, bool isMother)
{
    return m_store.m_eltern->children(parent, isMother);
}
QStringList StorePedigree::getFremdtierMutterKinderIds(const QString &mother, const QString &father)
{
    return m_store.m_eltern->foreignMotherChildren(mother, father);
}
QStringList StorePedigree::getFremdtierVaterKinderIds(const QString &parent, bool isMother)
{
    return m_store.m_eltern->foreignFatherChildren(parent, isMother);
}
void StorePedigree::replaceElternId(const QString &newId, const QString &oldId) { m_store.m_eltern->replaceId(newId, oldId); }
QStringList StorePedigree::redirectTierKey(const QString &oldKey, const QString &newKey)
{
    return KeyRedirection(*m_store.m_core).redirect(oldKey, newKey);
}
void StorePedigree::replaceElternIdTrimmed(const QString &oldId, const QString &newId)
{
    m_store.m_eltern->replaceIdTrimmed(oldId, newId);
}

// Stock animals
QString StoreStock::addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent)
{
    return m_store.m_stamm->add(animal, colour, makeCurrent);
}
STAMMTIER_ StoreStock::getStammtier(const QString &id) { return m_store.m_stamm->get(id); }
void StoreStock::modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour) { m_store.m_stamm->mod(animal, colour); }
bool StoreStock::delStammtier(const QString &id) { return m_store.m_stamm->del(id); }
QString StoreStock::getStammField(const QString &id, int code) { return m_store.m_stamm->field(id, code); }
void StoreStock::setStammField(const QString &id, const QString &value, int code)
{
    m_store.m_stamm->setField(id, value, code);
}
int StoreStock::getStammSubStatus(const QString &id) { return m_store.m_stamm->subStatus(id); }
QList<int> StoreStock::getStammPixList(const QString &id) { return m_store.m_stamm->pixList(id); }
QString StoreStock::getStammCode(const QString &id) { return m_store.m_stamm->code(id); }
void StoreStock::setStammLinie(const QString &id, const QString &linie) { m_store.m_stamm->setLinie(id, linie); }
bool StoreStock::clearBeckenInStamm(const QString &becken) { return m_store.m_stamm->clearBecken(becken); }
ABSTAMMUNG_ StoreStock::getStammAbstammungRecord(const QString &id) { return m_store.m_stamm->abstammung(id); }
QString StoreStock::getStammPicturePath(const QString &id) { return m_store.m_stamm->picturePath(id); }

// The current animal
bool StoreStock::loadCurrentStammtier(const QString &id) { return m_store.m_stamm->loadCurrent(id); }
void StoreStock::loadCurrentStammColor(const QString &id) { m_store.m_stammColors->loadCurrent(id); }
const STAMMTIER_ &StoreStock::getCurrentStammtier() const { return m_store.m_stamm->current(); }
const COLOR_ &StoreStock::getCurrentStammColor() const { return m_store.m_stammColors->current(); }
void StoreStock::clearCurrentStammtier() { m_store.m_stamm->clearCurrent(); }
void StoreStock::clearCurrentStammColor() { m_store.m_stammColors->clearCurrent(); }
void StoreStock::setCurrentStammField(const QString &value, int code) { m_store.m_stamm->setCurrentField(value, code); }
bool StoreStock::delCurrentStammtier() { return m_store.m_stamm->delCurrent(); }
void StoreStock::setCurrentStammPix(int photoRow, int slot) { m_store.m_stamm->setCurrentPix(photoRow, slot); }
void StoreStock::setCurrentStammPixText(const QString &text) { m_store.m_stamm->setCurrentPixText(text); }
bool StoreStock::hasCurrentStammZuchtpaar(bool male) { return m_store.m_stamm->currentHasZuchtpaar(male); }
bool StoreStock::hasCurrentStammWurf(bool male) { return m_store.m_stamm->currentHasWurf(male); }

// Stock names, queries and HTML blocks
const QStringList &ObjectDataStore::zuchtWeibchenList() const { return m_stammLists->zuchtWeibchen(); }
const QStringList &ObjectDataStore::zuchtMaennchenList() const { return m_stammLists->zuchtMaennchen(); }
const QStringList &ObjectDataStore::weibchenList() const { return m_stammLists->weibchen(); }
const QStringList &ObjectDataStore::maennchenList() const { return m_stammLists->maennchen(); }
void StoreStock::reloadWeibchenLists() { m_store.m_stammLists->reload(true); }
void StoreStock::reloadMaennchenLists() { m_store.m_stammLists->reload(false); }
NAMEIDLISTEN_ StoreStock::getStammNameIds(bool females) { return m_store.m_stammLists->nameIds(females); }
QStringList StoreStock::getStammNamesInStock() { return m_store.m_stammLists->namesInStock(); }
QStringList StoreStock::getStammNamesStatusBelow3() { return m_store.m_stammLists->namesStatusBelow3(); }
QStringList StoreStock::getStammNamesForContract() { return m_store.m_stammLists->namesForContract(); }
QStringList StoreStock::getFormerMaennchenNames() { return m_store.m_stammLists->formerMaennchenNames(); }
QStringList StoreStock::getFormerWeibchenNames() { return m_store.m_stammLists->formerWeibchenNames(); }
QStringList StoreStock::getZuchtWeibchenIds() { return m_store.m_stammLists->zuchtWeibchenIds(); }
QStringList StoreStock::getAngebotStammIds() { return m_store.m_stammLists->angebotIds(); }
QStringList StoreStock::getStammIdsByHerkunft(const QString &herkunft)
{
    return m_store.m_stammLists->idsByHerkunft(herkunft);
}
QStringList StoreStock::getStammIdsByAbnehmer(const QString &abnehmer)
{
    return m_store.m_stammLists->idsByAbnehmer(abnehmer);
}
QString StoreStock::getStammIdByName(const QString &name) { return m_store.m_stammLists->idByName(name); }
bool StoreStock::hasStammName(const QString &name) { return m_store.m_stammLists->hasName(name); }
int StoreStock::countStammtiere() { return m_store.m_stammLists->count(); }
QString StoreStock::getStammHtml(const QString &id, const QString &caption)
{
    return m_store.m_stammLists->html(id, caption);
}
QString StoreStock::getZuchtStammHtml(const QString &gruppe) { return m_store.m_stammLists->zuchtStammHtml(gruppe); }
QString StoreStock::getZuchttierStatistikHtml() { return m_store.m_stammLists->zuchttierStatistikHtml(); }

// Stock colour rows and extra data
void StoreStock::addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent)
{
    m_store.m_stammColors->add(id, colour, makeCurrent);
}
COLOR_ StoreStock::getStammColor(const QString &id, bool reduced) { return m_store.m_stammColors->get(id, reduced); }
COLOR_ StoreStock::getStammColorPlain(const QString &id) { return m_store.m_stammColors->getPlain(id); }
QString StoreStock::getStammColorNames(const QString &id) { return m_store.m_stammColors->names(id); }
void StoreStock::modStammColor(const QString &id, const COLOR_ &colour) { m_store.m_stammColors->mod(id, colour); }
void StoreStock::modStammColorPlain(const QString &id, const COLOR_ &colour)
{
    m_store.m_stammColors->modPlain(id, colour);
}
bool StoreStock::delStammColor(const QString &id) { return m_store.m_stammColors->del(id); }
void StoreStock::addStammExtra(const STAMMEXTRA_ &extra) { m_store.m_stammExtras->add(extra); }
STAMMEXTRA_ StoreStock::getStammExtra(const QString &id) { return m_store.m_stammExtras->get(id); }
void StoreStock::modStammExtra(const STAMMEXTRA_ &extra) { m_store.m_stammExtras->mod(extra); }

// Colour and gene-code texts
QString ObjectDataStore::getSpeciesText(const QString &species) { return ColourTexts::species(species); }
QString ObjectDataStore::getColorNamesText(const QString &rasse, const QString &farbe, const QString &zeichnung)
{
    return ColourTexts::names(rasse, farbe, zeichnung);
}
QString ObjectDataStore::getColorCodesText(const QString &rcode, const QString &fcode, const QString &skin)
{
    return ColourTexts::codes(rcode, fcode, skin);
}
QString ObjectDataStore::getColorCodesTextAlt(const QString &rcode, const QString &fcode, const QString &skin)
{
    return ColourTexts::codesReduced(rcode, fcode, skin);
}
QString ObjectDataStore::splitColorCode(const QString &code, int kind) { return ColourTexts::split(code, kind); }
QString ObjectDataStore::sortColorCodeTokens(const QString &tokens) { return ColourTexts::sortTokens(tokens); }
QString ObjectDataStore::convertGenCodeNotation(const QString &code) { return ::convertGenCodeNotation(code); }

// Litters
bool StoreLitters::hasWurfId(const QString &id) { return m_store.m_wuerfe->hasId(id); }
QString StoreLitters::addWurf(const WURF_ &litter) { return m_store.m_wuerfe->add(litter); }
void StoreLitters::modWurf(const WURF_ &litter) { m_store.m_wuerfe->mod(litter); }
WURF_ StoreLitters::getWurf(const QString &id) { return m_store.m_wuerfe->get(id); }
QStringList StoreLitters::getWurfIds(const QString &animal, bool asFather)
{
    return m_store.m_wuerfe->ids(animal, asFather);
}
QStringList StoreLitters::getWurfIdsOfStamm(const QString &animal) { return m_store.m_wuerfe->idsOfStamm(animal); }
QStringList StoreLitters::getWurfIdsOfPaar(const QString &mother, const QString &father)
{
    return m_store.m_wuerfe->idsOfPaar(mother, father);
}
QList<WURF_> StoreLitters::getWurfRows() { return m_store.m_wuerfe->all(); }
QDate StoreLitters::getLastWurfDate(const QString &mother) { return m_store.m_wuerfe->lastDate(mother); }
QList<int> StoreLitters::getWurfJahre(const QString &mother) { return m_store.m_wuerfe->jahre(mother); }
void StoreLitters::delWurf(const QString &id) { m_store.m_wuerfe->del(id); }
int StoreLitters::delWurfeOfStamm(const QString &animal) { return m_store.m_wuerfe->delOfStamm(animal); }
void StoreLitters::addWurfText(const WURFTEXT_ &text) { m_store.m_wuerfe->addText(text); }
void StoreLitters::modWurfText(const WURFTEXT_ &text) { m_store.m_wuerfe->modText(text); }
WURFTEXT_ StoreLitters::getWurfText(const QString &id) { return m_store.m_wuerfe->text(id); }
void StoreLitters::setWurfBemerkung(const QString &id, const QString &remark, const QString &picture)
{
    m_store.m_wuerfe->setBemerkung(id, remark, picture);
}

// Young animals
void StoreLitters::addJungtier(const JUNGTIER_ &young) { m_store.m_jungtiere->add(young); }
JUNGTIER_ StoreLitters::getJungtier(const QString &id) { return m_store.m_jungtiere->get(id); }
void StoreLitters::modJungtier(const QString &id, const JUNGTIER_ &young) { m_store.m_jungtiere->mod(id, young); }
void StoreLitters::modJungtierFromStamm(const QString &id, const JUNGTIER_ &young)
{
    m_store.m_jungtiere->modFromStamm(id, young);
}
void StoreLitters::delJungtier(const QString &id) { m_store.m_jungtiere->del(id); }
void StoreLitters::setJungtierStamm(const QString &id, const QString &stammId, const QString &name)
{
    m_store.m_jungtiere->setStamm(id, stammId, name);
}
void StoreLitters::setJungtierTod(const QString &id, const TOD_ &death) { m_store.m_jungtiere->setTod(id, death); }
void StoreLitters::setJungtierBecken(const QString &id, const QString &becken)
{
    m_store.m_jungtiere->setBecken(id, becken);
}
void StoreLitters::setJungtierAbgabe(const QString &id, const ABGABE_ &handOver)
{
    m_store.m_jungtiere->setAbgabe(id, handOver);
}
void StoreLitters::clearJungtierAbgabe(const QString &id) { m_store.m_jungtiere->clearAbgabe(id); }
void StoreLitters::setJungtierEx1(const QString &id, const QString &text) { m_store.m_jungtiere->setEx1(id, text); }
void StoreLitters::setJungtierEx2(const QString &id, const QString &text) { m_store.m_jungtiere->setEx2(id, text); }
void StoreLitters::setJungtierCode(const QString &id, const QString &text) { m_store.m_jungtiere->setCode(id, text); }
QStringList StoreLitters::getJungtierEltern(const QString &id) { return m_store.m_jungtiere->eltern(id); }
void StoreLitters::addJungtierColor(const QString &id, const COLOR_ &colour) { m_store.m_jungtiere->addColor(id, colour); }
void StoreLitters::modJungtierColor(const QString &id, const COLOR_ &colour) { m_store.m_jungtiere->modColor(id, colour); }
COLORDATA_ StoreLitters::getJungtierColor(const QString &id)
{
    return m_store.m_jungtiere->color(id, ColourTexts::reducedBySetting());
}
COLORDATA_ StoreLitters::getJungtierColorPlain(const QString &id) { return m_store.m_jungtiere->color(id, false); }
bool StoreLitters::delJungtierColor(const QString &id) { return m_store.m_jungtiere->delColor(id); }
QStringList StoreLitters::getJungtierIds(const QString &wurf) { return m_store.m_jungtierLists->ids(wurf); }
QStringList StoreLitters::getJungtierNummern(const QString &wurf) { return m_store.m_jungtierLists->nummern(wurf); }
int StoreLitters::countJungtiere(const QString &wurf) { return m_store.m_jungtierLists->count(wurf); }
QStringList StoreLitters::getJungtierIdsByAbnehmer(const QString &abnehmer)
{
    return m_store.m_jungtierLists->idsByAbnehmer(abnehmer);
}
int StoreLitters::countAbgabenOfAbnehmer(const QString &abnehmer)
{
    return m_store.m_jungtierLists->countAbgabenOfAbnehmer(abnehmer);
}
QStringList StoreLitters::getVerfuegbareJungtierIds() { return m_store.m_jungtierLists->verfuegbareIds(); }
QStringList StoreLitters::getVerfuegbareJungtierTexts() { return m_store.m_jungtierLists->verfuegbareTexts(); }
QList<VerfuegbarJungtierRow> StoreLitters::getVerfuegbareJungtierRows() { return m_store.m_jungtierLists->verfuegbareRows(); }
QStringList StoreLitters::getJungtierEx1List() { return m_store.m_jungtierLists->ex1List(); }
QList<int> StoreLitters::getJungtierAbgabeJahre() { return m_store.m_jungtierLists->abgabeJahre(); }
QList<int> StoreLitters::getJungtierTodJahre() { return m_store.m_jungtierLists->todJahre(); }
QList<JUNGTIER_> StoreLitters::getJungtierRows() { return m_store.m_jungtierLists->allRows(); }
QList<int> StoreLitters::getWurfCounts(const QString &wurf) { return m_store.m_jungtierLists->wurfCounts(wurf); }
double StoreLitters::countTotgeburten() { return m_store.m_jungtierLists->countTotgeburten(); }
QString StoreLitters::getWurfStaerkeText(const QString &wurf) { return m_store.m_jungtierLists->wurfStaerkeText(wurf); }

// Buyers, reservations and young weighings
QString StoreAddresses::getAbnehmerName(const QString &id) { return m_store.m_abnehmer->name(id); }
void StoreSales::delReservierung(const QString &id) { m_store.m_jungtiere->delReservierung(id); }
void StoreHusbandry::delJungWaagenOfTier(const QString &id) { m_store.m_jungtiere->delWaagen(id); }

// Foreign-bred animals
FREMDTIER_ StoreForeign::getFremdtier(const QString &key) { return m_store.m_fremdtiere->get(key); }
QString StoreForeign::addFremdtier(const FREMDTIER_ &animal) { return m_store.m_fremdtiere->add(animal); }
void StoreForeign::modFremdtier(const QString &key, const FREMDTIER_ &animal) { m_store.m_fremdtiere->mod(key, animal); }
void StoreForeign::delFremdtier(const QString &key) { m_store.m_fremdtiere->del(key); }
QString StoreForeign::getFremdtierName(const QString &key) { return m_store.m_fremdtiere->name(key); }
QString StoreForeign::getFremdtierIdByName(const QString &name) { return m_store.m_fremdtiere->idByName(name); }
bool StoreForeign::isFremdtierIdUsed(const QString &key) { return m_store.m_fremdtiere->has(key); }
bool StoreForeign::hasFremdtierId(const QString &key) { return m_store.m_fremdtiere->has(key); }
void StoreForeign::addFremdtierDaten(const FREMDTIERDATEN_ &dates) { m_store.m_fremdtiere->addDaten(dates); }
FREMDTIERDATEN_ StoreForeign::getFremdtierDaten(const QString &key) { return m_store.m_fremdtiere->daten(key); }
void StoreForeign::modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates)
{
    m_store.m_fremdtiere->modDaten(key, dates);
}
void StoreForeign::addFremdtierColor(const QString &key, const COLOR_ &colour)
{
    m_store.m_fremdtiere->addColor(key, colour);
}
COLOR_ StoreForeign::getFremdtierColor(const QString &key) { return m_store.m_fremdtiere->color(key); }
void StoreForeign::modFremdtierColor(const QString &key, const COLOR_ &colour)
{
    m_store.m_fremdtiere->modColor(key, colour);
}
bool StoreForeign::delFremdtierColor(const QString &key) { return m_store.m_fremdtiere->delColor(key); }
bool StoreForeign::isTierTot(const QString &key) { return m_store.m_fremdtiere->isTierTot(key); }
FREMDTIER_ StoreForeign::getTierAsFremdtier(const QString &key) { return m_store.m_lookup->asFremdtier(key); }
ABSTAMMUNG_ StoreForeign::getFremdtierAbstammungRecord(const QString &key)
{
    return m_store.m_fremdtierLists->abstammung(key);
}
QStringList StoreForeign::getFremdtierIdsSameName(const QString &key) { return m_store.m_fremdtierLists->idsSameName(key); }
QString StoreForeign::findFremdtierByNameGeb(const FREMDTIER_ &animal)
{
    return m_store.m_fremdtierLists->findByNameGeb(animal);
}
QStringList StoreForeign::getFremdtierIdsByHerkunft(const QString &herkunft)
{
    return m_store.m_fremdtierLists->idsByHerkunft(herkunft);
}
QStringList StoreForeign::findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    return m_store.m_fremdtierLists->foreignDuplicates(row, breeder);
}
QStringList StoreForeign::findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    return m_store.m_fremdtierLists->stockDuplicates(row, breeder);
}
ImportMatchIndex StoreForeign::getImportMatchIndex() { return m_store.m_fremdtierLists->matchIndex(); }
QList<QStringList> StoreForeign::getFremdtierManagerRows(bool females)
{
    return m_store.m_fremdtierLists->managerRows(females);
}
QString StoreForeign::getFremdtierListText(const QString &key) { return m_store.m_fremdtierLists->listText(key, true); }
QString StoreForeign::getFremdtierListTextShort(const QString &key)
{
    return m_store.m_fremdtierLists->listText(key, false);
}
QStringList StoreForeign::getFremdtierMaennchenTexts() { return m_store.m_fremdtierLists->texts(true); }
QStringList StoreForeign::getFremdtierWeibchenTexts() { return m_store.m_fremdtierLists->texts(false); }
QString StoreForeign::getFremdtierHtml(const QString &key, const QString &caption)
{
    return m_store.m_fremdtierLists->html(key, caption);
}

// Guest and emergency animals
QString StoreForeign::addNottier(const FREMDTIER_ &animal) { return m_store.m_nottiere->add(animal); }
FREMDTIER_ StoreForeign::getNottier(const QString &key) { return m_store.m_nottiere->get(key); }
QString StoreForeign::getNottierName(const QString &key) { return m_store.m_nottiere->name(key); }
QStringList StoreForeign::getNottierIds() { return m_store.m_nottiere->ids(); }
bool StoreForeign::hasNottierId(const QString &key) { return m_store.m_nottiere->has(key); }
void StoreForeign::modNottier(const QString &key, const FREMDTIER_ &animal) { m_store.m_nottiere->mod(key, animal); }
void StoreForeign::delNottier(const QString &key) { m_store.m_nottiere->del(key); }
QStringList StoreForeign::getNottierMaennchenTexts() { return m_store.m_nottiere->texts(true); }
QStringList StoreForeign::getNottierWeibchenTexts() { return m_store.m_nottiere->texts(false); }
void StoreForeign::addNottierDaten(const NOTTIERDATEN_ &stay) { m_store.m_nottiere->addDaten(stay); }
NOTTIERDATEN_ StoreForeign::getNottierDaten(const QString &key) { return m_store.m_nottiere->daten(key); }
void StoreForeign::modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay)
{
    m_store.m_nottiere->modDaten(key, stay);
}
void StoreForeign::addNottierColor(const QString &key, const COLORDATA_ &colour)
{
    m_store.m_nottiere->addColor(key, colour);
}
COLORDATA_ StoreForeign::getNottierColor(const QString &key) { return m_store.m_nottiere->color(key); }
void StoreForeign::modNottierColor(const QString &key, const COLORDATA_ &colour)
{
    m_store.m_nottiere->modColor(key, colour);
}
void StoreForeign::delNottierColor(const QString &key) { m_store.m_nottiere->delColor(key); }

// Any animal key
bool StoreAnimals::isValidTierId(const QString &key) { return m_store.m_lookup->isValidId(key); }
QString StoreAnimals::getTierName(const QString &key) { return m_store.m_lookup->name(key); }
QString StoreAnimals::getTierNameMitJung(const QString &key) { return m_store.m_lookup->nameMitJung(key); }
QString StoreAnimals::getTierSex(const QString &key) { return m_store.m_lookup->sex(key); }
QString StoreAnimals::getTierIdByName(const QString &name) { return m_store.m_lookup->idByName(name); }
ABSTAMMUNG_ StoreAnimals::getTierInfoRecord(const QString &key) { return m_store.m_lookup->infoRecord(key); }
QString StoreAnimals::getTierColorNames(const QString &key) { return m_store.m_lookup->colorNames(key); }
COLOR_ StoreAnimals::getTierColor(const QString &key) { return m_store.m_lookup->color(key); }
QString StoreAnimals::getTierElternText(const QString &key) { return m_store.m_lookup->elternText(key); }
bool StoreAnimals::countTierEltern(const QString &key) { return m_store.m_lookup->countEltern(key); }

// Wildcard searches
SUCHTREFFER_ StoreAnimals::searchStammtiere(const QString &pattern, int sex, int criterion)
{
    return m_store.m_search->stammtiere(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchFremdtiere(const QString &pattern, int sex, int criterion)
{
    return m_store.m_search->fremdtiere(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchJungtiere(const QString &pattern, int sex, int criterion)
{
    return m_store.m_search->jungtiere(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchStammColors(const QString &pattern, int sex, int criterion)
{
    return m_store.m_search->stammColors(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchFremdtierColors(const QString &pattern, int sex, int criterion)
{
    return m_store.m_search->fremdtierColors(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchJungtierColors(const QString &pattern, int sex, int criterion)
{
    return m_store.m_search->jungtierColors(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchStammExtras(const QString &pattern, int sex)
{
    return m_store.m_search->stammExtras(pattern, sex);
}

// Pedigree boxes, foreign ancestors and successful pairs
AHNENBOX_ StorePedigree::getAhnenBox(const QString &key) { return m_store.m_ahnen->box(key); }
AHNENBOX_ StorePedigree::getAhnenElternPair(const QString &key) { return m_store.m_ahnen->elternPair(key); }
const QStringList &StorePedigree::getFremdeVorfahren(const QString &key) { return m_store.m_ahnen->fremdeVorfahren(key); }
void StorePedigree::collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey)
{
    m_store.m_ahnen->collectFremdeVorfahren(foreignKey, deletedKey);
}
bool StorePedigree::isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey)
{
    return m_store.m_ahnen->isFremdtierReferenced(key, role, deletedKey);
}
PAARE_ StorePedigree::getErfolgreichePaare() { return m_store.m_ahnen->erfolgreichePaare(); }
