/*
 * Reads and writes pedigree links across three tables: Geneal1 holds stock animals' parents in M
 * and V, Genealani holds foreign animals' parents in MID and PID, and Litter holds mothers and
 * fathers in MID and PID. It fills pedigree boxes and parent pairs, and it gathers the foreign
 * ancestors that nothing else refers to when a stock animal goes. It also lists the parent pairs
 * that have litters. getFremdeVorfahren, addFremdenVorfahr and collectFremdeVorfahren share
 * m_fremdeVorfahren and m_vorfahrenVisited, which getFremdeVorfahren clears at the start of each
 * call.
 */
#include "StorePedigree.h"

#include "AHNENBOX_.h"
#include "AnimalKey.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "KeyRedirection.h"
#include "PAARE_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreForeign.h"
#include "TableRows.h"
#include "StoreAnimals.h"

using Id = store::TableId;

namespace {
// Keys are fitted to this width before lookups by ID and before comparison with stored IDs.
constexpr int KeyWidth = 7;

// An empty key or "n" means that no animal is linked.
bool isNoAnimal(const QString &key) { return key.isEmpty() || key == QLatin1String("n"); }

AHNENBOX_ emptyBox()
{
    // Every box handed out starts from empty, non-null strings, sex included.
    AHNENBOX_ box(QStringLiteral(""), QStringLiteral(""));
    box.setSex(QStringLiteral(""));
    return box;
}
} // namespace

StorePedigree::StorePedigree(StoreCore &core, StoreStock &stock, StoreForeign &foreign, StoreAnimals &animals)
    : m_core(core), m_stock(stock), m_foreign(foreign), m_animals(animals)
{
}

// Pedigree links
bool StorePedigree::setFremdtierEltern(const QString &key, const FREMDTIER_ &animal)
{
    // Within a failed change the row may be one that was taken back: the failure is told already.
    if (!m_core.table(Id::Genealani) || m_core.transactionFailed())
        return false;
    // A missing row is reported to the user and gives false.
    if (!m_core.hasKey(Id::Genealani, tag::ID, col::ID, key)) {
        m_core.inform(QStringLiteral("Huch..."), tr("Datensatz nicht gefunden!"));
        return false;
    }
    return m_core.writeKeyRow(Id::Genealani, tag::ID, col::ID, key, [&](rows::FieldWriter &w) {
        w.textIfSet(col::MID, animal.mother).textIfSet(col::PID, animal.father);
    });
}
QStringList StorePedigree::redirectTierKey(const QString &oldKey, const QString &newKey)
{
    return KeyRedirection(m_core).redirect(oldKey, newKey);
}

// Pedigree boxes, foreign ancestors and successful pairs
AHNENBOX_ StorePedigree::getAhnenBox(const QString &key)
{
    AHNENBOX_ box = emptyBox();
    if (isNoAnimal(key))
        return box;
    const QString padded = rows::fitKey(key, KeyWidth);
    // The foreign test is made on the key as given, the lookups on the padded key.
    if (AnimalKey::isForeign(key)) {
        const xbase::Table *row = m_core.selectAndFind(Id::Genealani, tag::ID, col::ID, padded);
        if (!row)
            return box;
        box.setName(rows::text(*row, col::NAME));
        box.setSex(rows::text(*row, col::SEX));
        box.setColor(m_foreign.getFremdtierColor(padded).namesText);
        return box;
    }
    const STAMMTIER_ animal = m_stock.getStammtier(padded);
    box.setName(animal.name);
    box.setColor(m_stock.getStammColor(padded, false).namesText);
    box.setSex(animal.sex);
    return box;
}

AHNENBOX_ StorePedigree::getAhnenElternPair(const QString &key)
{
    AHNENBOX_ pair = emptyBox();
    if (isNoAnimal(key))
        return pair;
    const bool foreign = AnimalKey::isForeign(key);
    // Here the key is looked up as given, without padding. first is the mother and second the
    // father, read from MID/PID for a foreign animal and from M/V otherwise.
    const xbase::Table *row = m_core.selectAndFind(foreign ? Id::Genealani : Id::Geneal1, tag::ID, col::ID, key);
    if (!row)
        return pair;
    pair.first = rows::text(*row, foreign ? col::MID : col::M);
    pair.second = rows::text(*row, foreign ? col::PID : col::V);
    return pair;
}

// The candidates are gathered before anything is deleted. Every key is visited
// once, so that data in which an animal is its own ancestor cannot loop.
const QStringList &StorePedigree::getFremdeVorfahren(const QString &key)
{
    m_fremdeVorfahren.clear();
    m_vorfahrenVisited.clear();
    const ELTERN_ parents = getEltern(key);
    addFremdenVorfahr(parents.mother.trimmed(), ParentRole::Mother, key);
    addFremdenVorfahr(parents.father.trimmed(), ParentRole::Father, key);
    return m_fremdeVorfahren;
}

void StorePedigree::collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey)
{
    const FREMDTIER_ animal = m_foreign.getFremdtier(foreignKey);
    addFremdenVorfahr(animal.mother, ParentRole::Mother, deletedKey);
    addFremdenVorfahr(animal.father, ParentRole::Father, deletedKey);
}

void StorePedigree::addFremdenVorfahr(const QString &parent, ParentRole role, const QString &deletedKey)
{
    // A non-foreign parent ends the branch. The key is marked visited before the reference test,
    // so a key already found to be referenced is not tested again.
    if (!AnimalKey::isForeign(parent) || m_vorfahrenVisited.contains(parent))
        return;
    m_vorfahrenVisited.insert(parent);
    // A referenced ancestor stays, and its own ancestors are not followed. An unreferenced one is
    // listed, and then its parents are examined in turn, the mother line before the father line.
    if (isFremdtierReferenced(parent, role, deletedKey))
        return;
    m_fremdeVorfahren.append(parent);
    collectFremdeVorfahren(parent, deletedKey);
}

bool StorePedigree::isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey)
{
    const bool mother = role == ParentRole::Mother;
    const QString &foreignField = mother ? col::MID : col::PID;
    const QString &foreignTag = mother ? tag::MID : tag::PID;
    // Any foreign animal's row or litter row naming the key in the role's column counts as a
    // reference.
    if (m_core.hasKey(Id::Genealani, foreignTag, foreignField, key))
        return true;
    if (m_core.hasKey(Id::Litter, foreignTag, foreignField, key))
        return true;
    // The deleted animal's own parent row does not count.
    const QString deleted = rows::fitKey(deletedKey, KeyWidth);
    bool referenced = false;
    // In Geneal1, every row naming the key counts except the deleted animal's own, compared on its
    // padded ID.
    m_core.forEachKeyRow(Id::Geneal1, mother ? tag::MAM : tag::PAP, mother ? col::M : col::V, key,
                         [&](xbase::Table &row) { referenced = referenced || rows::stored(row, col::ID) != deleted; });
    return referenced;
}

PAARE_ StorePedigree::getErfolgreichePaare()
{
    PAARE_ pairs;
    xbase::Table *litters = m_core.table(Id::Litter);
    if (!litters)
        return pairs;
    // The ART tag is selected before the walk, and only the first row of each mother and father
    // combination is kept; the "%%" identity serves only this check.
    litters->selectTag(litters->tagIndex(tag::ART));
    QList<std::pair<QString, QString>> parents; // stored keys, first litter of each pair first
    QSet<QString> seen;
    m_core.forEachRow(Id::Litter, [&](xbase::Table &row) {
        const QString mother = rows::stored(row, col::MID);
        const QString father = rows::stored(row, col::PID);
        const QString identity = mother + QStringLiteral("%%") + father;
        if (seen.contains(identity))
            return;
        seen.insert(identity);
        parents.append({mother, father});
    });
    const QString und = tr(" und ");
    // Each pair is stored both ways. Example: mother M named A and father F named B give "A und B"
    // mapped to "M%F" and "B und A" mapped to "F%M". The maps are keyed by text, while the lists
    // keep every pair.
    for (const auto &[mother, father] : parents) {
        const QString motherName = m_animals.getTierName(mother);
        const QString fatherName = m_animals.getTierName(father);
        const QString motherFirst = motherName + und + fatherName;
        const QString fatherFirst = fatherName + und + motherName;
        const QString motherKeys = mother + QLatin1Char('%') + father;
        const QString fatherKeys = father + QLatin1Char('%') + mother;
        pairs.motherFirst.insert(motherFirst, motherKeys);
        pairs.motherFirstTexts.append(motherFirst);
        pairs.motherFirstKeys.append(motherKeys);
        pairs.fatherFirst.insert(fatherFirst, fatherKeys);
        pairs.fatherFirstTexts.append(fatherFirst);
        pairs.fatherFirstKeys.append(fatherKeys);
    }
    return pairs;
}
