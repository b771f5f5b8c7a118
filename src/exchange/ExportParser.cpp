/*
 * Builds the exchange text of a stock animal. The constructor loads the animal once, writes the
 * header and the base-data block from fieldValues, and lets ExchangeSectionTable append the chosen
 * section blocks. It hands the table the animal's ID, a pointer to the loaded animal and the
 * address levels. Each static writer reads the store and wraps its entries with block under its
 * section's tag. litterBlock and weightBlock dereference the stock animal, while the others use
 * only the key, and writeChild supplies the child rows of a litter entry.
 */
#include "ExportParser.h"

#include "ADRESSE_.h"
#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ExchangeBlocks.h"
#include "ExchangeFormat.h"
#include "ExchangePedigree.h"
#include "ExchangeSectionTable.h"
#include "ExchangeWeights.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreParentSource.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TROPHY_.h"
#include "WAAGE_.h"
#include "WURF_.h"

using namespace ExchangeBlocks;

ExportParser::ExportParser(const QString &animalId, QList<int> fields, QList<int> sections, QList<int> levels)
    : m_addresses(levels)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ animal = store.stock().getStammtier(animalId);
    m_text = header() + stamm(fieldValues(animal, m_addresses), fields, store.stockNames().countStammtiere());
    // The subject points at the local animal, so every section writer must finish within this
    // constructor.
    m_text += ExchangeSectionTable::blocks(false, sections, {animalId, &animal, m_addresses});
}

QStringList ExportParser::fieldValues(const STAMMTIER_ &animal, ExchangeAddressText &addresses)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    return QStringList{animal.name,
                       store.addresses().getHerkunftClan(animal.herkunft),
                       animal.sex,
                       animal.birthText,
                       addresses.breederText(animal.herkunft, false),
                       colourText(store.stock().getStammColor(animal.id, false)),
                       animal.code,
                       store.husbandry().getBemerkung(animal.id)} +
           birthWeightAndLitterSize(animal);
}

// Returns the last two fields: birth weight, then litter size.
QStringList ExportParser::birthWeightAndLitterSize(const STAMMTIER_ &animal)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString youngKey = animal.wid.trimmed();
    // An animal without a young key was not born in the own breeding. Its birth weight is its own
    // weighing on its birth day, and its litter size is the stored zl text. Without a birth date,
    // the weight stays empty and no lookup is made for an empty day.
    if (youngKey.isEmpty()) {
        const QString birthDay = engineDate(animal.birth);
        const QString weight = birthDay.isEmpty() ? QString() : store.husbandry().getWaageOfDate(animal.id, birthDay).gramm;
        return {weight, animal.zl};
    }
    const JUNGTIER_ young = store.litters().getJungtier(youngKey);
    const QString weight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(youngKey, young.ex1)).gramm;
    // A young key that fails isYoung still yields the weight but gives no litter size.
    const QString size = AnimalKey::isYoung(youngKey) ? store.litters().getWurfStaerkeText(AnimalKey::litterOf(youngKey)) : QString();
    return {weight, size};
}

QString ExportParser::litterBlock(const ExportSubject &subject)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ &animal = *subject.stock;
    // For a female, the partner in each litter is the father, and for any other sex it is the
    // mother.
    const bool mother = SexWords::isFemale(animal.sex);
    QString entries;
    for (const QString &litterId : store.litters().getWurfIds(animal.id, !mother)) {
        const WURF_ litter = store.litters().getWurf(litterId);
        const QString partner = (mother ? litter.father : litter.mother).trimmed();
        const STAMMTIER_ coParent = store.stock().getStammtier(partner);
        const COLOR_ colour = store.stock().getStammColor(partner, false);
        // The co-parent's six parts are joined with ExchangeFormat::PartJoin, then kept on one
        // line by noBreaks.
        const QString coParentText =
            QStringList{coParent.name, coParent.clan, coParent.sex, coParent.birthText,
                        subject.addresses.breederText(coParent.herkunft, false), colourText(colour)}
                .join(ExchangeFormat::PartJoin);
        // A litter without a positive julian day passes an invalid date to engineDate.
        entries += QLatin1String("   <w>\n       <date>") + engineDate(litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate()) +
                   QLatin1String("\n       <coparent>") + noBreaks(coParentText) + QLatin1Char('\n') +
                   writeChild(litterId, subject.addresses);
    }
    return block(ExchangeSection::Litter, entries);
}

QString ExportParser::pedigreeBlock(const ExportSubject &subject)
{
    StoreParentSource parents;
    return ExchangePedigree(parents, subject.addresses, false).block(subject.key);
}

QString ExportParser::writeChild(const QString &litterId, const ExchangeAddressText &addresses)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QString rows;
    for (const QString &storedKey : store.litters().getJungtierIds(litterId)) {
        const QString key = storedKey.trimmed();
        const JUNGTIER_ young = store.litters().getJungtier(key);
        // A young with a blank buyer name gets an empty address instead of a lookup.
        const ADRESSE_ buyer = young.abnehmer.trimmed().isEmpty() ? ADRESSE_() : store.addresses().getAbnehmerByName(young.abnehmer);
        // Each child row is the tag and a field end, then the eight fields from rowFields, then a
        // newline.
        rows += QLatin1String("         <child>") + ExchangeFormat::FieldEnd +
                rowFields({oneLine(young.name), oneLine(young.sex), colourText(store.litters().getJungtierColor(key)),
                            oneLine(young.colorAdd), addresses.buyerText(buyer), engineDate(young.handOver),
                            engineDate(young.death), oneLine(young.cause)}) +
                QLatin1Char('\n');
    }
    return rows;
}

QString ExportParser::illnessBlock(const ExportSubject &subject)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QString entries;
    // Illnesses are found by the key alone, so this writer works without a stock animal.
    for (const KRANKHEIT_ &illness : store.husbandry().getKrankheitenOfTier(subject.key)) {
        entries += QLatin1String("  <ill>\n    <date>") + oneLine(illness.dateText) + QLatin1String("\n    <bem>") +
                   oneLine(noBreaks(illness.bem)) + QLatin1String("\n    <arzt>") +
                   oneLine(store.addresses().getArztName(illness.azid)) + QLatin1String("\n    <med>") + oneLine(illness.med) +
                   QLatin1Char('\n');
    }
    // With no illnesses, block receives an empty entry text.
    return block(ExchangeSection::Krank, entries);
}

QString ExportParser::weightBlock(const ExportSubject &subject)
{
    const STAMMTIER_ &animal = *subject.stock;
    QString entries;
    const QString youngKey = animal.wid.trimmed();
    // An animal from the own breeding lists its weighings as a young first and its own after them,
    // both in one block.
    if (!youngKey.isEmpty())
        entries += ExchangeWeights::youngEntries(youngKey, ObjectDataStore::instance().litters().getJungtier(youngKey));
    entries += ExchangeWeights::ownEntries(animal.id);
    return block(ExchangeSection::Weight, entries);
}

QString ExportParser::prizeBlock(const ExportSubject &subject)
{
    QString entries;
    for (const TROPHY_ &result : ObjectDataStore::instance().husbandry().getTrophyList(subject.key)) {
        // Each result writes these eight tags in a fixed order, and every value is kept on one
        // line.
        entries += QLatin1String("  <prizee>\n    <date>") + engineDate(result.date) +
                   QLatin1String("\n    <platz>") + oneLine(result.platz) + QLatin1String("\n    <preis>") +
                   oneLine(result.extra) + QLatin1String("\n    <praed>") + oneLine(result.ausz) +
                   QLatin1String("\n    <veranung>") + oneLine(result.verort) + QLatin1String("\n    <veraner>") +
                   oneLine(result.veran) + QLatin1String("\n    <richter>") + oneLine(result.juroren) +
                   QLatin1String("\n    <bem>") + oneLine(result.komment) + QLatin1Char('\n');
    }
    return block(ExchangeSection::Prausz, entries);
}

#include "moc_ExportParser.cpp"
