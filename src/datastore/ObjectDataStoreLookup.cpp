/*
 * Resolves an animal key to its name, sex, colour, parents or pedigree record by the key's form. A
 * key starting with 'u' goes to the Fremdtier lookups, a key containing 'j' goes to the Jungtier
 * or Wurf lookups, and any other key goes to the Stamm lookups; where both tests run, the 'u' test
 * comes first. isValidTierId filters parent keys so that "n", empty and unknown keys become null.
 * getTierIdByName works the other way, from a displayed name back to a key.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString NameField = QStringLiteral("NAME");
const QString SexField = QStringLiteral("SEX");
constexpr int KeyWidth = 7;
constexpr int NameCode = 1;
constexpr int ColourNamesCode = 10;

bool isForeignKey(const QString &key)
{
    return key.startsWith(QLatin1Char('u'));
}

bool isYoungKey(const QString &key)
{
    return key.contains(QLatin1Char('j'));
}

QString parentsSeparator()
{
    // Two section signs join mother and father in getTierElternText, for example "12§§u3".
    return QStringLiteral("\u00a7\u00a7");
}
} // namespace

bool ObjectDataStore::isValidTierId(const QString &key)
{
    // Empty keys and "n" are rejected before the store lookup; "n" is what addNottier writes for a
    // missing parent.
    return !key.isEmpty() && key != QLatin1String("n") && hasTierId(key);
}

QString ObjectDataStore::getTierName(const QString &key)
{
    if (isForeignKey(key))
        return getFremdtierName(key);
    // The name column is read from the Stamm row; an empty name falls back to the key itself.
    const QString name = getStammField(key, NameCode);
    return name.isEmpty() ? key : name;
}

// Name or sex column of any animal, young animals included; null when absent.
QString ObjectDataStore::tierColumnMitJung(const QString &key, const QString &field)
{
    // The key is fitted to KeyWidth before the young and foreign tests, so both tests and the
    // lookups see the fitted key.
    const QString padded = rows::fitKey(key, KeyWidth);
    if (isYoungKey(padded)) {
        const JUNGTIER_ young = getJungtier(padded);
        // Any field other than NAME yields the young animal's sex.
        return field == NameField ? young.name : young.sex;
    }
    // Foreign rows are found in Genealani through ID TAG and others through findStamm; a missing
    // row gives a null string.
    const xbase::Table *row = isForeignKey(padded) ? selectAndFind(Id::Genealani, IdTag, IdField, padded)
                                                   : findStamm(padded);
    return row ? rows::text(*row, field) : QString();
}

QString ObjectDataStore::getTierNameMitJung(const QString &key)
{
    return tierColumnMitJung(key, NameField);
}

QString ObjectDataStore::getTierSex(const QString &key)
{
    return tierColumnMitJung(key, SexField);
}

// Foreign-bred animals are listed as "Name, *Kennel* - u12": such a text gives
// back the key after its last "- ".
QString ObjectDataStore::getTierIdByName(const QString &name)
{
    // Tries an exact NAME TAG match in Basis first, then the Fremdtier name lookup, and only then
    // parses the text.
    xbase::Table *basis = table(Id::Basis);
    if (basis && rows::gotoKey(*basis, QStringLiteral("NAME TAG"), NameField, name))
        return rows::stored(*basis, IdField);
    const QString foreignId = getFremdtierIdByName(name);
    if (!foreignId.isNull())
        return foreignId;
    const QString simple = name.simplified();
    const qsizetype dash = simple.lastIndexOf(QLatin1String("- "));
    // Without "- " in the text, the Fremdtier lookup is tried once more with the simplified name.
    if (dash < 0)
        return getFremdtierIdByName(simple);
    // For example, "Rex, *Kennel* - u12" gives "u12", which is returned only when that Fremdtier
    // id exists; otherwise the result is null.
    const QString candidate = simple.mid(dash + 2);
    return hasFremdtierId(candidate) ? candidate : QString();
}

ABSTAMMUNG_ ObjectDataStore::getTierInfoRecord(const QString &key)
{
    ABSTAMMUNG_ record;
    // The id is set to the given key even when no animal is found under it.
    record.id = key;
    if (isForeignKey(key)) {
        const FREMDTIER_ animal = getFremdtier(key);
        record.name = animal.name;
        record.sex = animal.sex;
        record.colorNames = getFremdtierColor(key).namesText;
        return record;
    }
    const STAMMTIER_ animal = getStammtier(key);
    record.name = animal.name;
    record.sex = animal.sex;
    record.colorNames = getStammColorNames(key);
    return record;
}

QString ObjectDataStore::getTierColorNames(const QString &key)
{
    if (isForeignKey(key))
        return getFremdtierColor(key).namesText;
    return getStammField(key, ColourNamesCode);
}

COLOR_ ObjectDataStore::getTierColor(const QString &key)
{
    if (isForeignKey(key))
        return getFremdtierColor(key);
    return getStammColor(key, false);
}

// The parents of any animal as far as they name existing animals (else null);
// false when the animal itself is unknown.
bool ObjectDataStore::knownParents(const QString &key, QString &mother, QString &father)
{
    if (isForeignKey(key)) {
        const FREMDTIER_ animal = getFremdtier(key);
        mother = animal.mother;
        father = animal.father;
    } else if (isYoungKey(key)) {
        const WURF_ litter = getWurf(key.left(key.indexOf(QLatin1Char('j'))));
        mother = litter.mother;
        father = litter.father;
    } else if (hasTierId(key)) {
        const ELTERN_ parents = getEltern(key);
        mother = parents.mother;
        father = parents.father;
    } else {
        return false;
    }
    // Parents that are empty, "n" or unknown are cleared to null, but the call still returns true.
    if (!isValidTierId(mother))
        mother = QString();
    if (!isValidTierId(father))
        father = QString();
    return true;
}

QString ObjectDataStore::getTierElternText(const QString &key)
{
    QString mother, father;
    // An unknown animal gives ""; a known animal with no valid parent gives just the separator.
    if (!knownParents(key, mother, father))
        return QStringLiteral("");
    return mother + parentsSeparator() + father;
}

bool ObjectDataStore::countTierEltern(const QString &key)
{
    // Has no young-key branch: any key that passes hasTierId and does not start with 'u' reads its
    // parents through getEltern. Returns true when at least one parent is valid.
    if (!hasTierId(key))
        return false;
    QString mother, father;
    if (isForeignKey(key)) {
        const FREMDTIER_ animal = getFremdtier(key);
        mother = animal.mother;
        father = animal.father;
    } else {
        const ELTERN_ parents = getEltern(key);
        mother = parents.mother;
        father = parents.father;
    }
    return isValidTierId(mother) || isValidTierId(father);
}
