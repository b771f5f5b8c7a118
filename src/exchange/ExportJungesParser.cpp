/*
 * Builds the exchange text of a young from an own litter. The constructor places the header and
 * the base-data block made from fieldValues in front of the section blocks that
 * ExchangeSectionTable gathers, and passes no stock animal. The young's key is trimmed once and
 * used for every lookup. fieldValues also supplies the rows the export dialog shows.
 */
#include "ExportJungesParser.h"

#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "ExchangeBlocks.h"
#include "ExchangePedigree.h"
#include "ExchangeSectionTable.h"
#include "ExchangeWeights.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreParentSource.h"
#include "StoreStockNames.h"
#include "StringTables.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

using namespace ExchangeBlocks;

namespace {
// The origin of the own breeding; the first origin of a database the program made.
QString ownBreeding()
{
    // The origin is looked up by the own-breeding name, and a blank result falls back to "1".
    const QString id = ObjectDataStore::instance().addresses().getHerkunftIdByName(MyBreeding).trimmed();
    return id.isEmpty() ? QStringLiteral("1") : id;
}
} // namespace

ExportJungesParser::ExportJungesParser(const QString &youngId, QList<int> fields, QList<int> sections,
                                       QList<int> levels)
    : m_addresses(levels)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString key = youngId.trimmed();
    // The breeder field's text depends on the levels in m_addresses. m_addresses is already built
    // here, because the member list initialises it.
    m_text = header() + stamm(fieldValues(key, m_addresses), fields, store.stockNames().countStammtiere());
    m_text += ExchangeSectionTable::blocks(true, sections, {key, nullptr, m_addresses});
}

QString ExportJungesParser::pedigreeBlock(const ExportSubject &subject)
{
    StoreParentSource parents;
    return ExchangePedigree(parents, subject.addresses, true).block(subject.key);
}

QString ExportJungesParser::weightBlock(const ExportSubject &subject)
{
    const JUNGTIER_ young = ObjectDataStore::instance().litters().getJungtier(subject.key);
    return block(ExchangeSection::Weight, ExchangeWeights::youngEntries(subject.key, young));
}

QStringList ExportJungesParser::fieldValues(const QString &youngId, ExchangeAddressText &addresses)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString litterId = AnimalKey::litterOf(youngId);
    const WURF_ litter = store.litters().getWurf(litterId);
    const JUNGTIER_ young = store.litters().getJungtier(youngId);
    // The clan comes from the program info rather than an origin, and the birth date is the
    // litter's. The birth weight is the young's weighing on the day stored in ex1, the same day
    // youngEntries names as birth weight.
    return {young.name,
            store.info().getInfo(QStringLiteral("CLAN_MAN")),
            young.sex,
            litter.dateText,
            addresses.breederText(ownBreeding(), true),
            colourText(store.litters().getJungtierColor(youngId)),
            young.colorAdd,
            store.litters().getWurfText(youngId).remark,
            store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(youngId, young.ex1)).gramm,
            store.litters().getWurfStaerkeText(litterId)};
}

#include "moc_ExportJungesParser.cpp"
