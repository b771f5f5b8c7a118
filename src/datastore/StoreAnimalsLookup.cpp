/*
 * Answers questions about any animal key by handing it to the group that holds it. AnimalKey
 * decides whether a key is foreign-bred or young, and the rest go to the stock group. Names, sex,
 * colours and info records come from StoreForeign, StoreLitters or StoreStock, and parent checks
 * read through parentrows and isValidTierId. knownParents is the shared path for parents, while
 * countTierEltern reads them on its own.
 */
#include "StoreAnimals.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "ParentRows.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "TableRows.h"
#include "WURF_.h"

using Id = store::TableId;

namespace {
// columnMitJung fits keys to this width before it classifies and looks them up.
constexpr int LookupKeyWidth = 7;
constexpr int NameCode = 1;
constexpr int ColourNamesCode = 10;

// getTierElternText puts these two characters between mother and father.
QString parentsSeparator() { return QStringLiteral("\u00a7\u00a7"); }
} // namespace

bool StoreAnimals::isValidTierId(const QString &key)
{
    // Empty keys and "n" are rejected before the parent rows are asked.
    return !key.isEmpty() && key != QLatin1String("n") && parentrows::hasTierId(m_core, key);
}

QString StoreAnimals::getTierName(const QString &key)
{
    // Any key that is not foreign-bred, young ones included, is read from the stock group. An
    // empty name falls back to the key.
    if (AnimalKey::isForeign(key))
        return m_foreign.getFremdtierName(key);
    const QString name = m_stock.getStammField(key, NameCode);
    return name.isEmpty() ? key : name;
}

// Name or sex column of any animal, young animals included; null when absent.
QString StoreAnimals::columnMitJung(const QString &key, const QString &field)
{
    // The padded key is used for the young and foreign tests as well as for the lookups.
    const QString padded = rows::fitKey(key, LookupKeyWidth);
    if (AnimalKey::isYoung(padded)) {
        const JUNGTIER_ young = m_litters.getJungtier(padded);
        // For a young animal, any field other than NAME gives its sex.
        return field == col::NAME ? young.name : young.sex;
    }
    const xbase::Table *row = AnimalKey::isForeign(padded)
        ? m_core.selectAndFind(Id::Genealani, tag::ID, col::ID, padded)
        : m_stock.findStamm(padded);
    return row ? rows::text(*row, field) : QString();
}

QString StoreAnimals::getTierNameMitJung(const QString &key) { return columnMitJung(key, col::NAME); }

QString StoreAnimals::getTierSex(const QString &key) { return columnMitJung(key, col::SEX); }

// Foreign-bred animals are listed as "Name, *Kennel* - u12": such a text gives
// back the key after its last "- ".
QString StoreAnimals::getTierIdByName(const QString &name)
{
    const xbase::Table *basis = m_core.table(Id::Basis);
    // A name that does not fit the NAME column of Basis ends the search at once, before the
    // foreign group is asked. When Basis is not open, this check is skipped.
    if (basis && !rows::fits(*basis, col::NAME, name))
        return QString();
    if (const xbase::Table *row = m_core.findKey(Id::Basis, tag::NAME, col::NAME, name))
        return rows::stored(*row, col::ID);
    const QString foreignId = m_foreign.getFremdtierIdByName(name);
    if (!foreignId.isNull())
        return foreignId;
    const QString simple = name.simplified();
    // Example: "Rex, *Kennel* - u12" yields "u12" after its last "- ", and that key is returned
    // only when the foreign group knows it. Without a "- ", the simplified name is tried once
    // more.
    const qsizetype dash = simple.lastIndexOf(QLatin1String("- "));
    if (dash < 0)
        return m_foreign.getFremdtierIdByName(simple);
    const QString candidate = simple.mid(dash + 2);
    return m_foreign.hasFremdtierId(candidate) ? candidate : QString();
}

ABSTAMMUNG_ StoreAnimals::getTierInfoRecord(const QString &key)
{
    ABSTAMMUNG_ record;
    record.id = key;
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = m_foreign.getFremdtier(key);
        record.name = animal.name;
        record.sex = animal.sex;
        record.colorNames = m_foreign.getFremdtierColor(key).namesText;
        return record;
    }
    // Young keys are not foreign, so they take the stock path here.
    const STAMMTIER_ animal = m_stock.getStammtier(key);
    record.name = animal.name;
    record.sex = animal.sex;
    record.colorNames = m_stock.getStammColorNames(key);
    return record;
}

QString StoreAnimals::getTierColorNames(const QString &key)
{
    if (AnimalKey::isForeign(key))
        return m_foreign.getFremdtierColor(key).namesText;
    return m_stock.getStammField(key, ColourNamesCode);
}

COLOR_ StoreAnimals::getTierColor(const QString &key)
{
    if (AnimalKey::isForeign(key))
        return m_foreign.getFremdtierColor(key);
    return m_stock.getStammColor(key, false);
}

// The parents of any animal as far as they name existing animals (else null);
// false when the animal itself is unknown.
bool StoreAnimals::knownParents(const QString &key, QString &mother, QString &father)
{
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = m_foreign.getFremdtier(key);
        mother = animal.mother;
        father = animal.father;
    } else if (AnimalKey::isYoung(key)) {
        // A young animal's parents are those of its litter.
        const WURF_ litter = m_litters.getWurf(AnimalKey::litterOf(key));
        mother = litter.mother;
        father = litter.father;
    } else if (parentrows::hasTierId(m_core, key)) {
        const ELTERN_ parents = parentrows::get(m_core, key);
        mother = parents.mother;
        father = parents.father;
    } else {
        return false;
    }
    // Parents that are not valid keys are reset to null, and the result is still true.
    if (!isValidTierId(mother))
        mother = QString();
    if (!isValidTierId(father))
        father = QString();
    return true;
}

QString StoreAnimals::getTierElternText(const QString &key)
{
    QString mother, father;
    if (!knownParents(key, mother, father))
        return QStringLiteral("");
    // Example: mother "0001" and an unknown father give "0001" followed by the separator and
    // nothing after it.
    return mother + parentsSeparator() + father;
}

bool StoreAnimals::countTierEltern(const QString &key)
{
    // Unlike knownParents, every key needs a parent row first, foreign ones included. The result
    // is true when at least one parent is a valid key.
    if (!parentrows::hasTierId(m_core, key))
        return false;
    QString mother, father;
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = m_foreign.getFremdtier(key);
        mother = animal.mother;
        father = animal.father;
    } else {
        const ELTERN_ parents = parentrows::get(m_core, key);
        mother = parents.mother;
        father = parents.father;
    }
    return isValidTierId(mother) || isValidTierId(father);
}
