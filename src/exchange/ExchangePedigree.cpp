/*
 * Writes the baum block of an exported animal. block clears the state and starts with the father,
 * then the mother. writeAhnen adds one row per known ancestor and recurses, while row, stockRow
 * and foreignRow fetch the ancestor's data from the store by kind of key. m_onPath tracks the
 * current line from the exported animal down, so a cycle stops, while an ancestor reached by two
 * lines still gets two rows.
 */
#include "ExchangePedigree.h"

#include "ABGABE_.h"
#include "AnimalKey.h"
#include "COLOR_.h"
#include "ExchangeAddressText.h"
#include "ExchangeBlocks.h"
#include "ExchangeFormat.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"

using namespace ExchangeBlocks;

ExchangePedigree::ExchangePedigree(ParentSource &parents, ExchangeAddressText &addresses, bool keepEmptyAddress)
    : m_parents(parents), m_addresses(addresses), m_keepEmptyAddress(keepEmptyAddress)
{
}

QString ExchangePedigree::block(const QString &animal)
{
    m_rows.clear();
    // The exported animal itself is on the path, so a pedigree naming it as its own ancestor stops
    // at once.
    m_onPath = {animal};
    const ParentSource::Parents parents = m_parents.parents(animal);
    writeAhnen(parents.father, QStringLiteral("v"));
    writeAhnen(parents.mother, QStringLiteral("m"));
    return ExchangeBlocks::block(ExchangeSection::Baum, m_rows, true);
}

void ExchangePedigree::writeAhnen(const QString &key, const QString &path)
{
    // The path length is the generation: "v" is the father, "vm" his mother, and a path longer
    // than the maximum ends the line.
    if (path.size() > ExchangeFormat::MaxPedigreeGenerations || !AnimalKey::isKnown(key) || m_onPath.contains(key))
        return;
    m_rows += row(key, path);
    // The key is pushed before the recursion and popped after it, so only the ancestors above this
    // row are checked, not other lines.
    m_onPath.append(key);
    const ParentSource::Parents parents = m_parents.parents(key);
    writeAhnen(parents.mother, path + QLatin1Char('m'));
    writeAhnen(parents.father, path + QLatin1Char('v'));
    m_onPath.removeLast();
}

QString ExchangePedigree::row(const QString &key, const QString &path)
{
    const QString fields = AnimalKey::isForeign(key) ? foreignRow(key) : stockRow(key);
    // A row reads the tag, then the path between field ends, then the animal's fields.
    return QLatin1String("   <bp>") + ExchangeFormat::FieldEnd + path + ExchangeFormat::FieldEnd + fields;
}

QString ExchangePedigree::stockRow(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ animal = store.stock().getStammtier(key);
    const COLOR_ colour = store.stock().getStammColor(key, false);
    // Name, kennel and breeder, birth, death, hand-over, colour, studbook number, awards.
    return rowFields({animal.name, breederPart(store.addresses().getHerkunftClan(animal.herkunft), animal.herkunft),
                       animal.birthText, store.sales().getTod(key).dateText, store.sales().getAbgabe(key, true).dateText,
                       colourText(colour), animal.code, store.husbandry().getTrophyKomment(ObjectDataStore::awardTextKey(key))}) +
           QLatin1Char('\n');
}

QString ExchangePedigree::foreignRow(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const FREMDTIER_ animal = store.foreign().getFremdtier(key);
    const FREMDTIERDATEN_ dates = store.foreign().getFremdtierDaten(key);
    // A foreign death or hand-over text counts as a date only when it starts with a digit;
    // anything else is written empty.
    const auto dated = [](const QString &text) { return !text.isEmpty() && text[0].isDigit() ? text : QString(); };
    return rowFields({animal.name, breederPart(animal.clanName, animal.clan), animal.birthText,
                       dated(dates.deathText), dated(dates.givenAwayText), colourText(store.foreign().getFremdtierColor(key)),
                       animal.color, dates.t3}) +
           QLatin1Char('\n');
}

QString ExchangePedigree::breederPart(const QString &clan, const QString &origin)
{
    // The clan stands before the origin's address text, joined like the address parts.
    return clan + ExchangeFormat::AddressJoin + m_addresses.breederText(origin, m_keepEmptyAddress);
}
