#include "ObjectDataStore.h"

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
void ObjectDataStore::whenCommitted(std::function<void()> action) { m_core->whenCommitted(std::move(action)); }
bool ObjectDataStore::endBulkWrite() { return m_core->endBulk(); }
QString ObjectDataStore::getDefaultSpecies() const { return m_core->defaultSpecies(); }

// Info table and properties
void ObjectDataStore::setInfo(const QString &key, const QString &value, bool) { m_core->setInfo(key, value); }
QString ObjectDataStore::getInfo(const QString &key) { return m_core->info(key); }
bool ObjectDataStore::hasTierId(const QString &key) { return m_eltern->hasTierId(key); }
QString ObjectDataStore::getProp(const QString &key) { return m_props->get(key); }
void ObjectDataStore::setProp(const QString &key, const QString &value) { m_props->set(key, value); }

// Origins and address memos
QString ObjectDataStore::getHerkunftIdByName(const QString &designation) { return m_herkunft->idByName(designation); }
QString ObjectDataStore::getHerkunftNameLike(const QString &designation)
{
    return m_herkunft->designationLike(designation);
}
QString ObjectDataStore::addHerkunft(const HERKUNFT_ &origin, bool designationOnly)
{
    return m_herkunft->add(origin, designationOnly);
}
void ObjectDataStore::addAdressMemo(const QString &key, const QString &text) { m_addresses->addMemo(key, text); }
void ObjectDataStore::modAdressMemo(const QString &key, const QString &text) { m_addresses->modMemo(key, text); }
QString ObjectDataStore::getAdressMemo(const QString &key) { return m_addresses->memo(key); }
HERKUNFT_ ObjectDataStore::getHerkunft(const QString &key) { return m_herkunft->get(key); }
QString ObjectDataStore::getHerkunftClan(const QString &key) { return m_herkunft->clan(key); }
QStringList ObjectDataStore::getHerkunftNames() { return m_herkunft->names(); }
QString ObjectDataStore::findHerkunftIdByClan(const QString &clan) { return m_herkunft->idByClan(clan); }

// Pedigree links
ELTERN_ ObjectDataStore::getEltern(const QString &key) { return m_eltern->get(key); }
bool ObjectDataStore::addEltern(const ELTERN_ &parents) { return m_eltern->add(parents); }
bool ObjectDataStore::modEltern(const ELTERN_ &parents) { return m_eltern->mod(parents); }
bool ObjectDataStore::setFremdtierEltern(const QString &key, const FREMDTIER_ &animal)
{
    return m_fremdtiere->setEltern(key, animal);
}
QStringList ObjectDataStore::getMutterKinderIds(const QString &mother, const QString &father, const QString &own)
{
    return m_eltern->motherChildren(mother, father, own);
}
QStringList ObjectDataStore::getVaterKinderIds(const QString &parent, bool isMother, const QString &partner)
{
    return m_eltern->fatherChildren(parent, isMother, partner);
}
QStringList ObjectDataStore::getKinderIds(const QString &parent, bool isMother)
{
    return m_eltern->children(parent, isMother);
}
QStringList ObjectDataStore::getFremdtierMutterKinderIds(const QString &mother, const QString &father)
{
    return m_eltern->foreignMotherChildren(mother, father);
}
QStringList ObjectDataStore::getFremdtierVaterKinderIds(const QString &parent, bool isMother)
{
    return m_eltern->foreignFatherChildren(parent, isMother);
}
void ObjectDataStore::replaceElternId(const QString &newId, const QString &oldId) { m_eltern->replaceId(newId, oldId); }
QStringList ObjectDataStore::redirectTierKey(const QString &oldKey, const QString &newKey)
{
    return KeyRedirection(*m_core).redirect(oldKey, newKey);
}
void ObjectDataStore::replaceElternIdTrimmed(const QString &oldId, const QString &newId)
{
    m_eltern->replaceIdTrimmed(oldId, newId);
}

// Stock animals
QString ObjectDataStore::addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent)
{
    return m_stamm->add(animal, colour, makeCurrent);
}
STAMMTIER_ ObjectDataStore::getStammtier(const QString &id) { return m_stamm->get(id); }
void ObjectDataStore::modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour) { m_stamm->mod(animal, colour); }
bool ObjectDataStore::delStammtier(const QString &id) { return m_stamm->del(id); }
QString ObjectDataStore::getStammField(const QString &id, int code) { return m_stamm->field(id, code); }
void ObjectDataStore::setStammField(const QString &id, const QString &value, int code)
{
    m_stamm->setField(id, value, code);
}
int ObjectDataStore::getStammSubStatus(const QString &id) { return m_stamm->subStatus(id); }
QList<int> ObjectDataStore::getStammPixList(const QString &id) { return m_stamm->pixList(id); }
QString ObjectDataStore::getStammCode(const QString &id) { return m_stamm->code(id); }
void ObjectDataStore::setStammLinie(const QString &id, const QString &linie) { m_stamm->setLinie(id, linie); }
bool ObjectDataStore::clearBeckenInStamm(const QString &becken) { return m_stamm->clearBecken(becken); }
ABSTAMMUNG_ ObjectDataStore::getStammAbstammungRecord(const QString &id) { return m_stamm->abstammung(id); }
QString ObjectDataStore::getStammPicturePath(const QString &id) { return m_stamm->picturePath(id); }

// The current animal
bool ObjectDataStore::loadCurrentStammtier(const QString &id) { return m_stamm->loadCurrent(id); }
void ObjectDataStore::loadCurrentStammColor(const QString &id) { m_stammColors->loadCurrent(id); }
const STAMMTIER_ &ObjectDataStore::getCurrentStammtier() const { return m_stamm->current(); }
const COLOR_ &ObjectDataStore::getCurrentStammColor() const { return m_stammColors->current(); }
void ObjectDataStore::clearCurrentStammtier() { m_stamm->clearCurrent(); }
void ObjectDataStore::clearCurrentStammColor() { m_stammColors->clearCurrent(); }
void ObjectDataStore::setCurrentStammField(const QString &value, int code) { m_stamm->setCurrentField(value, code); }
bool ObjectDataStore::delCurrentStammtier() { return m_stamm->delCurrent(); }
void ObjectDataStore::setCurrentStammPix(int photoRow, int slot) { m_stamm->setCurrentPix(photoRow, slot); }
void ObjectDataStore::setCurrentStammPixText(const QString &text) { m_stamm->setCurrentPixText(text); }
bool ObjectDataStore::hasCurrentStammZuchtpaar(bool male) { return m_stamm->currentHasZuchtpaar(male); }
bool ObjectDataStore::hasCurrentStammWurf(bool male) { return m_stamm->currentHasWurf(male); }

// Stock names, queries and HTML blocks
const QStringList &ObjectDataStore::zuchtWeibchenList() const { return m_stammLists->zuchtWeibchen(); }
const QStringList &ObjectDataStore::zuchtMaennchenList() const { return m_stammLists->zuchtMaennchen(); }
const QStringList &ObjectDataStore::weibchenList() const { return m_stammLists->weibchen(); }
const QStringList &ObjectDataStore::maennchenList() const { return m_stammLists->maennchen(); }
void ObjectDataStore::reloadWeibchenLists() { m_stammLists->reload(true); }
void ObjectDataStore::reloadMaennchenLists() { m_stammLists->reload(false); }
NAMEIDLISTEN_ ObjectDataStore::getStammNameIds(bool females) { return m_stammLists->nameIds(females); }
QStringList ObjectDataStore::getStammNamesInStock() { return m_stammLists->namesInStock(); }
QStringList ObjectDataStore::getStammNamesStatusBelow3() { return m_stammLists->namesStatusBelow3(); }
QStringList ObjectDataStore::getStammNamesForContract() { return m_stammLists->namesForContract(); }
QStringList ObjectDataStore::getFormerMaennchenNames() { return m_stammLists->formerMaennchenNames(); }
QStringList ObjectDataStore::getFormerWeibchenNames() { return m_stammLists->formerWeibchenNames(); }
QStringList ObjectDataStore::getZuchtWeibchenIds() { return m_stammLists->zuchtWeibchenIds(); }
QStringList ObjectDataStore::getAngebotStammIds() { return m_stammLists->angebotIds(); }
QStringList ObjectDataStore::getStammIdsByHerkunft(const QString &herkunft)
{
    return m_stammLists->idsByHerkunft(herkunft);
}
QStringList ObjectDataStore::getStammIdsByAbnehmer(const QString &abnehmer)
{
    return m_stammLists->idsByAbnehmer(abnehmer);
}
QString ObjectDataStore::getStammIdByName(const QString &name) { return m_stammLists->idByName(name); }
bool ObjectDataStore::hasStammName(const QString &name) { return m_stammLists->hasName(name); }
int ObjectDataStore::countStammtiere() { return m_stammLists->count(); }
QString ObjectDataStore::getStammHtml(const QString &id, const QString &caption)
{
    return m_stammLists->html(id, caption);
}
QString ObjectDataStore::getZuchtStammHtml(const QString &gruppe) { return m_stammLists->zuchtStammHtml(gruppe); }
QString ObjectDataStore::getZuchttierStatistikHtml() { return m_stammLists->zuchttierStatistikHtml(); }

// Stock colour rows and extra data
void ObjectDataStore::addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent)
{
    m_stammColors->add(id, colour, makeCurrent);
}
COLOR_ ObjectDataStore::getStammColor(const QString &id, bool reduced) { return m_stammColors->get(id, reduced); }
COLOR_ ObjectDataStore::getStammColorPlain(const QString &id) { return m_stammColors->getPlain(id); }
QString ObjectDataStore::getStammColorNames(const QString &id) { return m_stammColors->names(id); }
void ObjectDataStore::modStammColor(const QString &id, const COLOR_ &colour) { m_stammColors->mod(id, colour); }
void ObjectDataStore::modStammColorPlain(const QString &id, const COLOR_ &colour)
{
    m_stammColors->modPlain(id, colour);
}
bool ObjectDataStore::delStammColor(const QString &id) { return m_stammColors->del(id); }
void ObjectDataStore::addStammExtra(const STAMMEXTRA_ &extra) { m_stammExtras->add(extra); }
STAMMEXTRA_ ObjectDataStore::getStammExtra(const QString &id) { return m_stammExtras->get(id); }
void ObjectDataStore::modStammExtra(const STAMMEXTRA_ &extra) { m_stammExtras->mod(extra); }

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
bool ObjectDataStore::hasWurfId(const QString &id) { return m_wuerfe->hasId(id); }
QString ObjectDataStore::addWurf(const WURF_ &litter) { return m_wuerfe->add(litter); }
void ObjectDataStore::modWurf(const WURF_ &litter) { m_wuerfe->mod(litter); }
WURF_ ObjectDataStore::getWurf(const QString &id) { return m_wuerfe->get(id); }
QStringList ObjectDataStore::getWurfIds(const QString &animal, bool asFather)
{
    return m_wuerfe->ids(animal, asFather);
}
QStringList ObjectDataStore::getWurfIdsOfStamm(const QString &animal) { return m_wuerfe->idsOfStamm(animal); }
QStringList ObjectDataStore::getWurfIdsOfPaar(const QString &mother, const QString &father)
{
    return m_wuerfe->idsOfPaar(mother, father);
}
QList<WURF_> ObjectDataStore::getWurfRows() { return m_wuerfe->all(); }
QDate ObjectDataStore::getLastWurfDate(const QString &mother) { return m_wuerfe->lastDate(mother); }
QList<int> ObjectDataStore::getWurfJahre(const QString &mother) { return m_wuerfe->jahre(mother); }
void ObjectDataStore::delWurf(const QString &id) { m_wuerfe->del(id); }
int ObjectDataStore::delWurfeOfStamm(const QString &animal) { return m_wuerfe->delOfStamm(animal); }
void ObjectDataStore::addWurfText(const WURFTEXT_ &text) { m_wuerfe->addText(text); }
void ObjectDataStore::modWurfText(const WURFTEXT_ &text) { m_wuerfe->modText(text); }
WURFTEXT_ ObjectDataStore::getWurfText(const QString &id) { return m_wuerfe->text(id); }
void ObjectDataStore::setWurfBemerkung(const QString &id, const QString &remark, const QString &picture)
{
    m_wuerfe->setBemerkung(id, remark, picture);
}

// Young animals
void ObjectDataStore::addJungtier(const JUNGTIER_ &young) { m_jungtiere->add(young); }
JUNGTIER_ ObjectDataStore::getJungtier(const QString &id) { return m_jungtiere->get(id); }
void ObjectDataStore::modJungtier(const QString &id, const JUNGTIER_ &young) { m_jungtiere->mod(id, young); }
void ObjectDataStore::modJungtierFromStamm(const QString &id, const JUNGTIER_ &young)
{
    m_jungtiere->modFromStamm(id, young);
}
void ObjectDataStore::delJungtier(const QString &id) { m_jungtiere->del(id); }
void ObjectDataStore::setJungtierStamm(const QString &id, const QString &stammId, const QString &name)
{
    m_jungtiere->setStamm(id, stammId, name);
}
void ObjectDataStore::setJungtierTod(const QString &id, const TOD_ &death) { m_jungtiere->setTod(id, death); }
void ObjectDataStore::setJungtierBecken(const QString &id, const QString &becken)
{
    m_jungtiere->setBecken(id, becken);
}
void ObjectDataStore::setJungtierAbgabe(const QString &id, const ABGABE_ &handOver)
{
    m_jungtiere->setAbgabe(id, handOver);
}
void ObjectDataStore::clearJungtierAbgabe(const QString &id) { m_jungtiere->clearAbgabe(id); }
void ObjectDataStore::setJungtierEx1(const QString &id, const QString &text) { m_jungtiere->setEx1(id, text); }
void ObjectDataStore::setJungtierEx2(const QString &id, const QString &text) { m_jungtiere->setEx2(id, text); }
void ObjectDataStore::setJungtierCode(const QString &id, const QString &text) { m_jungtiere->setCode(id, text); }
QStringList ObjectDataStore::getJungtierEltern(const QString &id) { return m_jungtiere->eltern(id); }
void ObjectDataStore::addJungtierColor(const QString &id, const COLOR_ &colour) { m_jungtiere->addColor(id, colour); }
void ObjectDataStore::modJungtierColor(const QString &id, const COLOR_ &colour) { m_jungtiere->modColor(id, colour); }
COLORDATA_ ObjectDataStore::getJungtierColor(const QString &id)
{
    return m_jungtiere->color(id, ColourTexts::reducedBySetting());
}
COLORDATA_ ObjectDataStore::getJungtierColorPlain(const QString &id) { return m_jungtiere->color(id, false); }
bool ObjectDataStore::delJungtierColor(const QString &id) { return m_jungtiere->delColor(id); }
QStringList ObjectDataStore::getJungtierIds(const QString &wurf) { return m_jungtierLists->ids(wurf); }
QStringList ObjectDataStore::getJungtierNummern(const QString &wurf) { return m_jungtierLists->nummern(wurf); }
int ObjectDataStore::countJungtiere(const QString &wurf) { return m_jungtierLists->count(wurf); }
QStringList ObjectDataStore::getJungtierIdsByAbnehmer(const QString &abnehmer)
{
    return m_jungtierLists->idsByAbnehmer(abnehmer);
}
int ObjectDataStore::countAbgabenOfAbnehmer(const QString &abnehmer)
{
    return m_jungtierLists->countAbgabenOfAbnehmer(abnehmer);
}
QStringList ObjectDataStore::getVerfuegbareJungtierIds() { return m_jungtierLists->verfuegbareIds(); }
QStringList ObjectDataStore::getVerfuegbareJungtierTexts() { return m_jungtierLists->verfuegbareTexts(); }
QList<VerfuegbarJungtierRow> ObjectDataStore::getVerfuegbareJungtierRows() { return m_jungtierLists->verfuegbareRows(); }
QStringList ObjectDataStore::getJungtierEx1List() { return m_jungtierLists->ex1List(); }
QList<int> ObjectDataStore::getJungtierAbgabeJahre() { return m_jungtierLists->abgabeJahre(); }
QList<int> ObjectDataStore::getJungtierTodJahre() { return m_jungtierLists->todJahre(); }
QList<JUNGTIER_> ObjectDataStore::getJungtierRows() { return m_jungtierLists->allRows(); }
QList<int> ObjectDataStore::getWurfCounts(const QString &wurf) { return m_jungtierLists->wurfCounts(wurf); }
double ObjectDataStore::countTotgeburten() { return m_jungtierLists->countTotgeburten(); }
QString ObjectDataStore::getWurfStaerkeText(const QString &wurf) { return m_jungtierLists->wurfStaerkeText(wurf); }

// Buyers, reservations and young weighings
QString ObjectDataStore::getAbnehmerName(const QString &id) { return m_abnehmer->name(id); }
void ObjectDataStore::delReservierung(const QString &id) { m_jungtiere->delReservierung(id); }
void ObjectDataStore::delJungWaagenOfTier(const QString &id) { m_jungtiere->delWaagen(id); }

// Foreign-bred animals
FREMDTIER_ ObjectDataStore::getFremdtier(const QString &key) { return m_fremdtiere->get(key); }
QString ObjectDataStore::addFremdtier(const FREMDTIER_ &animal) { return m_fremdtiere->add(animal); }
void ObjectDataStore::modFremdtier(const QString &key, const FREMDTIER_ &animal) { m_fremdtiere->mod(key, animal); }
void ObjectDataStore::delFremdtier(const QString &key) { m_fremdtiere->del(key); }
QString ObjectDataStore::getFremdtierName(const QString &key) { return m_fremdtiere->name(key); }
QString ObjectDataStore::getFremdtierIdByName(const QString &name) { return m_fremdtiere->idByName(name); }
bool ObjectDataStore::isFremdtierIdUsed(const QString &key) { return m_fremdtiere->has(key); }
bool ObjectDataStore::hasFremdtierId(const QString &key) { return m_fremdtiere->has(key); }
void ObjectDataStore::addFremdtierDaten(const FREMDTIERDATEN_ &dates) { m_fremdtiere->addDaten(dates); }
FREMDTIERDATEN_ ObjectDataStore::getFremdtierDaten(const QString &key) { return m_fremdtiere->daten(key); }
void ObjectDataStore::modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates)
{
    m_fremdtiere->modDaten(key, dates);
}
void ObjectDataStore::addFremdtierColor(const QString &key, const COLOR_ &colour)
{
    m_fremdtiere->addColor(key, colour);
}
COLOR_ ObjectDataStore::getFremdtierColor(const QString &key) { return m_fremdtiere->color(key); }
void ObjectDataStore::modFremdtierColor(const QString &key, const COLOR_ &colour)
{
    m_fremdtiere->modColor(key, colour);
}
bool ObjectDataStore::delFremdtierColor(const QString &key) { return m_fremdtiere->delColor(key); }
bool ObjectDataStore::isTierTot(const QString &key) { return m_fremdtiere->isTierTot(key); }
FREMDTIER_ ObjectDataStore::getTierAsFremdtier(const QString &key) { return m_lookup->asFremdtier(key); }
ABSTAMMUNG_ ObjectDataStore::getFremdtierAbstammungRecord(const QString &key)
{
    return m_fremdtierLists->abstammung(key);
}
QStringList ObjectDataStore::getFremdtierIdsSameName(const QString &key) { return m_fremdtierLists->idsSameName(key); }
QString ObjectDataStore::findFremdtierByNameGeb(const FREMDTIER_ &animal)
{
    return m_fremdtierLists->findByNameGeb(animal);
}
QStringList ObjectDataStore::getFremdtierIdsByHerkunft(const QString &herkunft)
{
    return m_fremdtierLists->idsByHerkunft(herkunft);
}
QStringList ObjectDataStore::findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    return m_fremdtierLists->foreignDuplicates(row, breeder);
}
QStringList ObjectDataStore::findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    return m_fremdtierLists->stockDuplicates(row, breeder);
}
ImportMatchIndex ObjectDataStore::getImportMatchIndex() { return m_fremdtierLists->matchIndex(); }
QList<QStringList> ObjectDataStore::getFremdtierManagerRows(bool females)
{
    return m_fremdtierLists->managerRows(females);
}
QString ObjectDataStore::getFremdtierListText(const QString &key) { return m_fremdtierLists->listText(key, true); }
QString ObjectDataStore::getFremdtierListTextShort(const QString &key)
{
    return m_fremdtierLists->listText(key, false);
}
QStringList ObjectDataStore::getFremdtierMaennchenTexts() { return m_fremdtierLists->texts(true); }
QStringList ObjectDataStore::getFremdtierWeibchenTexts() { return m_fremdtierLists->texts(false); }
QString ObjectDataStore::getFremdtierHtml(const QString &key, const QString &caption)
{
    return m_fremdtierLists->html(key, caption);
}

// Guest and emergency animals
QString ObjectDataStore::addNottier(const FREMDTIER_ &animal) { return m_nottiere->add(animal); }
FREMDTIER_ ObjectDataStore::getNottier(const QString &key) { return m_nottiere->get(key); }
QString ObjectDataStore::getNottierName(const QString &key) { return m_nottiere->name(key); }
QStringList ObjectDataStore::getNottierIds() { return m_nottiere->ids(); }
bool ObjectDataStore::hasNottierId(const QString &key) { return m_nottiere->has(key); }
void ObjectDataStore::modNottier(const QString &key, const FREMDTIER_ &animal) { m_nottiere->mod(key, animal); }
void ObjectDataStore::delNottier(const QString &key) { m_nottiere->del(key); }
QStringList ObjectDataStore::getNottierMaennchenTexts() { return m_nottiere->texts(true); }
QStringList ObjectDataStore::getNottierWeibchenTexts() { return m_nottiere->texts(false); }
void ObjectDataStore::addNottierDaten(const NOTTIERDATEN_ &stay) { m_nottiere->addDaten(stay); }
NOTTIERDATEN_ ObjectDataStore::getNottierDaten(const QString &key) { return m_nottiere->daten(key); }
void ObjectDataStore::modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay)
{
    m_nottiere->modDaten(key, stay);
}
void ObjectDataStore::addNottierColor(const QString &key, const COLORDATA_ &colour)
{
    m_nottiere->addColor(key, colour);
}
COLORDATA_ ObjectDataStore::getNottierColor(const QString &key) { return m_nottiere->color(key); }
void ObjectDataStore::modNottierColor(const QString &key, const COLORDATA_ &colour)
{
    m_nottiere->modColor(key, colour);
}
void ObjectDataStore::delNottierColor(const QString &key) { m_nottiere->delColor(key); }

// Any animal key
bool ObjectDataStore::isValidTierId(const QString &key) { return m_lookup->isValidId(key); }
QString ObjectDataStore::getTierName(const QString &key) { return m_lookup->name(key); }
QString ObjectDataStore::getTierNameMitJung(const QString &key) { return m_lookup->nameMitJung(key); }
QString ObjectDataStore::getTierSex(const QString &key) { return m_lookup->sex(key); }
QString ObjectDataStore::getTierIdByName(const QString &name) { return m_lookup->idByName(name); }
ABSTAMMUNG_ ObjectDataStore::getTierInfoRecord(const QString &key) { return m_lookup->infoRecord(key); }
QString ObjectDataStore::getTierColorNames(const QString &key) { return m_lookup->colorNames(key); }
COLOR_ ObjectDataStore::getTierColor(const QString &key) { return m_lookup->color(key); }
QString ObjectDataStore::getTierElternText(const QString &key) { return m_lookup->elternText(key); }
bool ObjectDataStore::countTierEltern(const QString &key) { return m_lookup->countEltern(key); }

// Wildcard searches
SUCHTREFFER_ ObjectDataStore::searchStammtiere(const QString &pattern, int sex, int criterion)
{
    return m_search->stammtiere(pattern, sex, criterion);
}
SUCHTREFFER_ ObjectDataStore::searchFremdtiere(const QString &pattern, int sex, int criterion)
{
    return m_search->fremdtiere(pattern, sex, criterion);
}
SUCHTREFFER_ ObjectDataStore::searchJungtiere(const QString &pattern, int sex, int criterion)
{
    return m_search->jungtiere(pattern, sex, criterion);
}
SUCHTREFFER_ ObjectDataStore::searchStammColors(const QString &pattern, int sex, int criterion)
{
    return m_search->stammColors(pattern, sex, criterion);
}
SUCHTREFFER_ ObjectDataStore::searchFremdtierColors(const QString &pattern, int sex, int criterion)
{
    return m_search->fremdtierColors(pattern, sex, criterion);
}
SUCHTREFFER_ ObjectDataStore::searchJungtierColors(const QString &pattern, int sex, int criterion)
{
    return m_search->jungtierColors(pattern, sex, criterion);
}
SUCHTREFFER_ ObjectDataStore::searchStammExtras(const QString &pattern, int sex)
{
    return m_search->stammExtras(pattern, sex);
}

// Pedigree boxes, foreign ancestors and successful pairs
AHNENBOX_ ObjectDataStore::getAhnenBox(const QString &key) { return m_ahnen->box(key); }
AHNENBOX_ ObjectDataStore::getAhnenElternPair(const QString &key) { return m_ahnen->elternPair(key); }
const QStringList &ObjectDataStore::getFremdeVorfahren(const QString &key) { return m_ahnen->fremdeVorfahren(key); }
void ObjectDataStore::collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey)
{
    m_ahnen->collectFremdeVorfahren(foreignKey, deletedKey);
}
bool ObjectDataStore::isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey)
{
    return m_ahnen->isFremdtierReferenced(key, role, deletedKey);
}
PAARE_ ObjectDataStore::getErfolgreichePaare() { return m_ahnen->erfolgreichePaare(); }
