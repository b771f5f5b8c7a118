/*
 * Loads, edits and saves one animal's parents, going to the store's foreign part or pedigree part
 * by whether the key is foreign. Loading turns a missing row into parents "n": a foreign lookup
 * signals it with id "nf", getEltern with the translated "Nix". save writes back to the same kind
 * of row and refuses an empty or blank animal key.
 */
#include "ParentsRecord.h"

#include "AnimalKey.h"
#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "StorePedigree.h"

namespace {
QString parentOrUnknown(const QString &key)
{
    // An empty parent key is stored as "n"; any other text, blanks included, is kept.
    return key.isEmpty() ? QStringLiteral("n") : key;
}
} // namespace

ELTERN_ parentsRow(const QString &animalId, const QString &mother, const QString &father)
{
    return {animalId, parentOrUnknown(mother), parentOrUnknown(father)};
}

ParentsRecord::ParentsRecord(ObjectDataStore &store, const QString &animalId) : animalId(animalId), m_store(store)
{
    load(animalId);
}

ParentsRecord::ParentsRecord(ObjectDataStore &store, const QString &mother, const QString &father)
    : eltern(parentsRow(QStringLiteral(""), mother, father)), animalId(QStringLiteral("")), m_store(store)
{
}

void ParentsRecord::reload(const QString &id)
{
    load(id);
    animalId = id;
}

void ParentsRecord::load(const QString &id)
{
    if (AnimalKey::isForeign(id)) {
        fremdtier = m_store.foreign().getFremdtier(id);
        // "nf" marks a foreign animal that was not found: only the parents are reset, and
        // eltern.id keeps its previous value.
        if (fremdtier.id == QLatin1String("nf")) {
            eltern.mother = eltern.father = QStringLiteral("n");
        } else {
            eltern = {fremdtier.id, fremdtier.mother, fremdtier.father};
        }
        return;
    }
    eltern = m_store.pedigree().getEltern(id);
    // Matches the "Nix" that parentrows::get sets, since both are translated in the
    // ObjectDataStore context.
    if (eltern.id == ObjectDataStore::tr("Nix"))
        eltern = parentsRow(id, QString(), QString());
}

void ParentsRecord::setEltern(const QString &mother, const QString &father)
{
    // The pair's own id is emptied; save() writes under animalId instead.
    eltern = parentsRow(QStringLiteral(""), mother, father);
}

bool ParentsRecord::save()
{
    // setEltern() empties the parents' own key: the row written is always the animal's.
    if (animalId.trimmed().isEmpty())
        return false;
    if (AnimalKey::isForeign(animalId)) {
        // Only the parents change, and every other field of the earlier loaded fremdtier is
        // written back as loaded.
        fremdtier.mother = eltern.mother;
        fremdtier.father = eltern.father;
        return m_store.pedigree().setFremdtierEltern(animalId, fremdtier);
    }
    ELTERN_ row = eltern;
    row.id = animalId;
    return m_store.pedigree().modEltern(row); // adds the row when the animal has none
}
