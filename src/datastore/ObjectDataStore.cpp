#include "ObjectDataStore.h"

#include "AbnehmerRecords.h"
#include "AddressRows.h"
#include "ArztRecords.h"
#include "ExtraAdresseRecords.h"
#include "HerkunftRecords.h"
#include "HerkunftTierRecords.h"
#include "PartnerKeys.h"
#include "StoreCore.h"
#include "SingletonRegistry.h"

namespace {
std::unique_ptr<ObjectDataStore> &holder()
{
    static std::unique_ptr<ObjectDataStore> store;
    return store;
}
} // namespace

ObjectDataStore &ObjectDataStore::instance()
{
    if (!holder()) {
        holder().reset(new ObjectDataStore);
        SingletonRegistry::add([] { holder().reset(); });
    }
    return *holder();
}

// The groups are built in the order of their dependencies.
ObjectDataStore::ObjectDataStore()
    : m_core(std::make_unique<StoreCore>()),
      m_addresses(std::make_unique<AddressRows>(*m_core)),
      m_herkunft(std::make_unique<HerkunftRecords>(*m_core, *m_addresses)),
      m_herkunftTiere(std::make_unique<HerkunftTierRecords>(*m_core)),
      m_abnehmer(std::make_unique<AbnehmerRecords>(*m_core, *m_addresses)),
      m_extraAdressen(std::make_unique<ExtraAdresseRecords>(*m_core, *m_addresses)),
      m_aerzte(std::make_unique<ArztRecords>(*m_core, *m_addresses)),
      m_partner(std::make_unique<PartnerKeys>(*m_aerzte, *m_extraAdressen, *m_herkunft)),
      m_speciesName(tr("Cavia aperea f. porcellus"))
{
}

ObjectDataStore::~ObjectDataStore() = default;

void ObjectDataStore::setReporter(StoreReporter *reporter) { m_core->setReporter(reporter); }
bool ObjectDataStore::isOpen(TableId id) const { return m_core->handle(id) != nullptr; }
QString ObjectDataStore::getDefaultSpecies() const { return m_core->defaultSpecies(); }

xbase::Table *ObjectDataStore::table(TableId id) { return m_core->table(id); }
xbase::Table *ObjectDataStore::handle(TableId id) const { return m_core->handle(id); }
void ObjectDataStore::openGroup(TableGroup group) { m_core->openGroup(group); }
bool ObjectDataStore::appendRow(TableId id, const std::function<void(rows::FieldWriter &)> &fill) { return m_core->appendRow(id, fill); }
bool ObjectDataStore::writeRow(TableId id, const std::function<void(rows::FieldWriter &)> &fill) { return m_core->writeRow(id, fill); }
bool ObjectDataStore::packTable(TableId id, bool compressMemo) { return m_core->packTable(id, compressMemo); }
void ObjectDataStore::reportWriteFailure(TableId id, const QString &detail) { m_core->reportWriteFailure(id, detail); }
void ObjectDataStore::warn(const QString &title, const QString &text) { m_core->warn(title, text); }
void ObjectDataStore::inform(const QString &title, const QString &text) { m_core->inform(title, text); }
QString ObjectDataStore::datePicture() { return StoreCore::datePicture(); }
Result<QString> ObjectDataStore::appendWithNewKey(IdCounter counter, const std::function<void(rows::FieldWriter &)> &fill)
{
    return m_core->appendWithNewKey(counter, fill);
}

// Origins and address memos
QString ObjectDataStore::getHerkunftIdByName(const QString &designation) { return m_herkunft->idByName(designation); }
QString ObjectDataStore::addHerkunft(const HERKUNFT_ &origin, bool designationOnly) { return m_herkunft->add(origin, designationOnly); }
void ObjectDataStore::addAdressMemo(const QString &key, const QString &text) { m_addresses->addMemo(key, text); }
void ObjectDataStore::modAdressMemo(const QString &key, const QString &text) { m_addresses->modMemo(key, text); }
QString ObjectDataStore::getAdressMemo(const QString &key) { return m_addresses->memo(key); }
HERKUNFT_ ObjectDataStore::getHerkunft(const QString &key) { return m_herkunft->get(key); }
QString ObjectDataStore::getHerkunftClan(const QString &key) { return m_herkunft->clan(key); }
QStringList ObjectDataStore::getHerkunftNames() { return m_herkunft->names(); }
QString ObjectDataStore::findHerkunftIdByClan(const QString &clan) { return m_herkunft->idByClan(clan); }
