/*
 * Builds the small pedigree boxes and parent pairs for an animal key, and gathers the foreign
 * ancestors that only a given animal still points to. Keys starting with 'u' are read from the
 * Genealani table; other keys go through getStammtier or the Geneal1 table. An empty key or "n"
 * gives a blank result. getFremdeVorfahren clears the two shared members m_fremdeVorfahren and
 * m_vorfahrenVisited, then walks upward through addFremdenVorfahr and collectFremdeVorfahren, and
 * isFremdtierReferenced decides where the walk stops. The returned reference is to a member, so
 * each new call overwrites it.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
constexpr int KeyWidth = 7;

// An empty key or "n" counts as no animal, so the lookups below are skipped.
bool isNoAnimal(const QString &key)
{
    return key.isEmpty() || key == QLatin1String("n");
}

// Both constructor strings and the sex are empty, so a failed lookup yields blanks rather than
// leftover values.
AHNENBOX_ emptyBox()
{
    AHNENBOX_ box(QStringLiteral(""), QStringLiteral(""));
    box.setSex(QStringLiteral(""));
    return box;
}
} // namespace

AHNENBOX_ ObjectDataStore::getAhnenBox(const QString &key)
{
    AHNENBOX_ box = emptyBox();
    if (isNoAnimal(key))
        return box;
    // fitKey brings the key to the seven-character width that the ID lookups and the colour calls
    // are given.
    const QString padded = rows::fitKey(key, KeyWidth);
    // Foreign animals take name and sex from their Genealani row and colour from
    // getFremdtierColor. If the row is missing, the blank box is returned.
    if (key.startsWith(QLatin1Char('u'))) {
        const xbase::Table *row = selectAndFind(Id::Genealani, IdTag, IdField, padded);
        if (!row)
            return box;
        box.setName(rows::text(*row, QStringLiteral("NAME")));
        box.setSex(rows::text(*row, QStringLiteral("SEX")));
        box.setColor(getFremdtierColor(padded).namesText);
        return box;
    }
    const STAMMTIER_ animal = getStammtier(padded);
    box.setName(animal.name);
    box.setColor(getStammColor(padded, false).namesText);
    box.setSex(animal.sex);
    return box;
}

AHNENBOX_ ObjectDataStore::getAhnenElternPair(const QString &key)
{
    AHNENBOX_ pair = emptyBox();
    if (isNoAnimal(key))
        return pair;
    const bool foreign = key.startsWith(QLatin1Char('u'));
    // The key goes to the lookup unpadded, unlike in getAhnenBox. first holds the mother (MID or
    // M) and second the father (PID or V).
    const xbase::Table *row = selectAndFind(foreign ? Id::Genealani : Id::Geneal1, IdTag, IdField, key);
    if (!row)
        return pair;
    pair.first = rows::text(*row, foreign ? QStringLiteral("MID") : QStringLiteral("M"));
    pair.second = rows::text(*row, foreign ? QStringLiteral("PID") : QStringLiteral("V"));
    return pair;
}

// The candidates are gathered before anything is deleted. Every key is visited
// once, so that data in which an animal is its own ancestor cannot loop.
const QStringList &ObjectDataStore::getFremdeVorfahren(const QString &key)
{
    m_fremdeVorfahren.clear();
    m_vorfahrenVisited.clear();
    const ELTERN_ parents = getEltern(key);
    addFremdenVorfahr(parents.mother.trimmed(), ParentRole::Mother, key);
    addFremdenVorfahr(parents.father.trimmed(), ParentRole::Father, key);
    return m_fremdeVorfahren;
}

void ObjectDataStore::collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey)
{
    const FREMDTIER_ animal = getFremdtier(foreignKey);
    addFremdenVorfahr(animal.mother, ParentRole::Mother, deletedKey);
    addFremdenVorfahr(animal.father, ParentRole::Father, deletedKey);
}

// Only 'u' keys are followed. The key goes into the visited set before the reference check, so a
// referenced ancestor is not checked again, and its own ancestors are not walked. Mother lines are
// explored depth first, before the father line.
void ObjectDataStore::addFremdenVorfahr(const QString &parent, ParentRole role, const QString &deletedKey)
{
    if (!parent.startsWith(QLatin1Char('u')) || m_vorfahrenVisited.contains(parent))
        return;
    m_vorfahrenVisited.insert(parent);
    if (isFremdtierReferenced(parent, role, deletedKey))
        return;
    m_fremdeVorfahren.append(parent);
    collectFremdeVorfahren(parent, deletedKey);
}

// An ancestor counts as referenced if any Genealani or Litter row names it in the MID or PID
// column. It also counts if any Geneal1 row other than the deleted animal's own row names it as M
// or V.
bool ObjectDataStore::isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey)
{
    const bool mother = role == ParentRole::Mother;
    const QString foreignField = mother ? QStringLiteral("MID") : QStringLiteral("PID");
    const QString foreignTag = foreignField + QStringLiteral(" TAG");
    const xbase::Table *foreign = table(Id::Genealani);
    if (foreign && rows::hasKey(*foreign, foreignTag, foreignField, key))
        return true;
    const xbase::Table *litters = table(Id::Litter);
    if (litters && rows::hasKey(*litters, foreignTag, foreignField, key))
        return true;
    // The deleted animal's own parent row does not count.
    const QString deleted = rows::fitKey(deletedKey, KeyWidth);
    bool referenced = false;
    forEachKeyRow(Id::Geneal1, mother ? QStringLiteral("MAM TAG") : QStringLiteral("PAP TAG"),
                  mother ? QStringLiteral("M") : QStringLiteral("V"), key, [&](xbase::Table &row) {
                      // Once one row matches, the || keeps referenced true for the remaining rows.
                      referenced = referenced || rows::stored(row, IdField) != deleted;
                  });
    return referenced;
}
