/*
 * Builds the single store: the constructor makes StoreCore, then each record group on it, handing
 * every group references to the groups it reads, so a group must exist before any group that takes
 * it. The core's written hook feeds noteWritten, which gathers the changed table groups and queues
 * one sendRecordsChanged per burst. That call reloads the current stock animal when Stamm changed,
 * then emits recordsChanged for each group and finally recordsChangedDone. The remaining members
 * forward to the core, a group or a static text helper; transaction begin and end reach the core
 * only while transactions are enabled.
 */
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
#include "StoreSalesRows.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "AddressRows.h"
#include "ColourTexts.h"
#include "DatabaseExport.h"
#include "GenCodeNotation.h"
#include "SingletonRegistry.h"
#include "PendingSettings.h"
#include "StoreCore.h"

#include <utility>

ObjectDataStore &ObjectDataStore::instance()
{
    // The private constructor is reached only through this factory.
    return registeredInstance<ObjectDataStore>([] { return new ObjectDataStore; });
}

// The initializer list runs in the header's declaration order, not in the order written, so each
// member here must be declared after every member it takes; m_core comes first.
ObjectDataStore::ObjectDataStore()
    : m_core(std::make_unique<StoreCore>()), m_addresses(std::make_unique<AddressRows>(*m_core)),
      m_groupAddresses(std::make_unique<StoreAddresses>(*m_core, *m_addresses)),
      m_groupStock(std::make_unique<StoreStock>(*m_core, *m_groupAddresses)),
      m_groupStockNames(std::make_unique<StoreStockNames>(*m_core, *m_groupStock, *m_groupAddresses)),
      m_groupLitters(std::make_unique<StoreLitters>(*m_core, *m_groupAddresses, *m_groupStock)),
      m_export(std::make_unique<DatabaseExport>(*m_core)),
      m_pendingSettings(std::make_unique<PendingSettings>(*m_core)),
      m_speciesName(tr("Cavia aperea f. porcellus"))
{
    // The other groups are made in the body, where statements run as written. m_groupBreeding is
    // declared before m_groupHusbandry yet takes it, so in the initializer list it would get a
    // reference to an object not yet made.
    m_groupInfo = std::make_unique<StoreInfo>(*m_core);
    m_groupCashBook = std::make_unique<StoreCashBook>(*m_core);
    m_groupForeign = std::make_unique<StoreForeign>(*m_core, *m_groupAddresses, *m_groupStock);
    m_groupAnimals = std::make_unique<StoreAnimals>(*m_core, *m_groupStock, *m_groupForeign, *m_groupLitters);
    m_groupPedigree = std::make_unique<StorePedigree>(*m_core, *m_groupStock, *m_groupForeign, *m_groupAnimals);
    m_groupSales = std::make_unique<StoreSales>(*m_core, *m_groupAddresses, *m_groupStock, *m_groupLitters);
    m_groupSalesRows = std::make_unique<StoreSalesRows>(*m_core, *m_groupLitters, *m_groupStock, *m_groupStockNames,
                                                        *m_groupAnimals, *m_groupAddresses, *m_groupSales);
    m_groupCages = std::make_unique<StoreCages>(*m_core, *m_groupStock, *m_groupLitters);
    m_groupHusbandry = std::make_unique<StoreHusbandry>(*m_core, *m_groupStock);
    m_groupBreeding = std::make_unique<StoreBreeding>(*m_core, *m_groupHusbandry, *m_groupStock);
    m_groupCalendar = std::make_unique<StoreCalendar>(*m_core, *m_groupAddresses, *m_groupLitters, *m_groupForeign,
                                                      *m_groupAnimals);
    m_groupColourTerms = std::make_unique<StoreColourTerms>(*m_core);
    m_groupExports = std::make_unique<StoreExport>(*m_groupStock, *m_groupForeign, *m_export);
    // Set last, once every group exists; from here on, each write the core reports reaches
    // noteWritten with its group.
    m_core->setWrittenHook([this](TableGroup group) { noteWritten(group); });
}

void ObjectDataStore::noteWritten(TableGroup group)
{
    // A group already waiting is not added twice, so each group goes out once per burst.
    if (m_changedGroups.contains(group))
        return;
    // Only the first group of a burst queues the call, which runs when control returns to the
    // event loop. For example, writes to groups A, B and A give one call carrying A and B.
    if (m_changedGroups.isEmpty())
        QMetaObject::invokeMethod(this, &ObjectDataStore::sendRecordsChanged, Qt::QueuedConnection);
    m_changedGroups.append(group);
}

void ObjectDataStore::sendRecordsChanged()
{
    // The list is taken and emptied before any signal, so writes made by a slot start a new burst
    // and queue another call.
    const QList<TableGroup> groups = std::exchange(m_changedGroups, {});
    // The current stock animal is reloaded before the signals, so their receivers read it fresh.
    if (groups.contains(TableGroup::Stamm))
        m_groupStock->reloadCurrentStammtier();
    for (const TableGroup group : groups)
        emit recordsChanged(group);
    emit recordsChangedDone();
}

quint64 ObjectDataStore::failedWrites() const { return m_core->failedWrites(); }
QString ObjectDataStore::failureText() const { return m_core->failureText(); }

// Defaulted here, where every group type is complete as std::unique_ptr requires. Members are
// destroyed in reverse declaration order, so the groups go before m_core.
ObjectDataStore::~ObjectDataStore() = default;

StoreInfo &ObjectDataStore::info() { return *m_groupInfo; }
StoreAddresses &ObjectDataStore::addresses() { return *m_groupAddresses; }
StoreCashBook &ObjectDataStore::cashBook() { return *m_groupCashBook; }
StoreStock &ObjectDataStore::stock() { return *m_groupStock; }
StoreStockNames &ObjectDataStore::stockNames() { return *m_groupStockNames; }
StoreLitters &ObjectDataStore::litters() { return *m_groupLitters; }
StorePedigree &ObjectDataStore::pedigree() { return *m_groupPedigree; }
StoreForeign &ObjectDataStore::foreign() { return *m_groupForeign; }
StoreAnimals &ObjectDataStore::animals() { return *m_groupAnimals; }
StoreSales &ObjectDataStore::sales() { return *m_groupSales; }
StoreSalesRows &ObjectDataStore::salesRows() { return *m_groupSalesRows; }
StoreCages &ObjectDataStore::cages() { return *m_groupCages; }
StoreBreeding &ObjectDataStore::breeding() { return *m_groupBreeding; }
StoreHusbandry &ObjectDataStore::husbandry() { return *m_groupHusbandry; }
StoreCalendar &ObjectDataStore::calendar() { return *m_groupCalendar; }
StoreColourTerms &ObjectDataStore::colourTerms() { return *m_groupColourTerms; }
StoreExport &ObjectDataStore::exports() { return *m_groupExports; }

void ObjectDataStore::setReporter(StoreReporter *reporter) { m_core->setReporter(reporter); }
StoreReporter *ObjectDataStore::reporter() const { return m_core->reporter(); }
// A table counts as open when the core holds a handle for it.
bool ObjectDataStore::isOpen(TableId id) const { return m_core->handle(id) != nullptr; }
void ObjectDataStore::beginBulkWrite() { m_core->beginBulk(); }
void ObjectDataStore::beginTransaction()
{
    if (m_transactionsEnabled)
        m_core->beginTransaction();
}
// With transactions off, the end reports success at once and keep is ignored.
bool ObjectDataStore::endTransaction(bool keep) { return !m_transactionsEnabled || m_core->endTransaction(keep); }
// These two ask the core even with transactions off.
bool ObjectDataStore::transactionFailed() const { return m_core->transactionFailed(); }
bool ObjectDataStore::inTransaction() const { return m_core->inTransaction(); }
void ObjectDataStore::whenCommitted(std::function<void()> action) { m_core->whenCommitted(std::move(action)); }
void ObjectDataStore::writeSettings(const SettingsChange &change) { m_pendingSettings->write(change); }
bool ObjectDataStore::endBulkWrite() { return m_core->endBulk(); }
QString ObjectDataStore::getDefaultSpecies() const { return m_core->defaultSpecies(); }

// Stock names
const QStringList &ObjectDataStore::zuchtWeibchenList() const { return m_groupStockNames->zuchtWeibchen(); }
const QStringList &ObjectDataStore::zuchtMaennchenList() const { return m_groupStockNames->zuchtMaennchen(); }
const QStringList &ObjectDataStore::weibchenList() const { return m_groupStockNames->weibchen(); }
const QStringList &ObjectDataStore::maennchenList() const { return m_groupStockNames->maennchen(); }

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
// The global qualifier reaches the free function, not this member of the same name.
QString ObjectDataStore::convertGenCodeNotation(const QString &code) { return ::convertGenCodeNotation(code); }

// Keys of the export without their prefix
QString ObjectDataStore::stripFremdtierPrefix(const QString &text)
{
    // Each strip passes its own prefix letter to the same helper.
    return DatabaseExport::stripPrefix(text, QLatin1Char('u'));
}
QString ObjectDataStore::stripNottierPrefix(const QString &text)
{
    return DatabaseExport::stripPrefix(text, QLatin1Char('g'));
}
QString ObjectDataStore::stripVerpaarungPrefix(const QString &text)
{
    return DatabaseExport::stripPrefix(text, QLatin1Char('F'));
}

QString ObjectDataStore::awardTextKey(const QString &animal) { return StoreHusbandry::awardTextKey(animal); }

#include "moc_ObjectDataStore.cpp"
