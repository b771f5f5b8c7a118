#include "ParentsRecord.h"

#include "AnimalKey.h"
#include "ObjectDataStore.h"
#include "ELTERN_.h"
#include "StoreForeign.h"
#include "StorePedigree.h"

namespace {
QString parentOrUnknown(const QString &key)
{
    return key.isEmpty() ? QStringLiteral("n") : key;
}
} // namespace

ParentsRecord::ParentsRecord(const QString &animalId) : animalId(animalId)
{
    load(animalId);
}

ParentsRecord::ParentsRecord(const QString &mother, const QString &father) : animalId(QStringLiteral(""))
{
    eltern = {QStringLiteral(""), parentOrUnknown(mother), parentOrUnknown(father)};
}

ParentsRecord::ParentsRecord(const QString &mother, const QString &father, const QString &animalId)
    : animalId(animalId)
{
    eltern = {animalId, parentOrUnknown(mother), parentOrUnknown(father)};
    save();
}

void ParentsRecord::reload(const QString &id)
{
    load(id);
    animalId = id;
}

void ParentsRecord::load(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AnimalKey::isForeign(id)) {
        fremdtier = store.foreign().getFremdtier(id);
        if (fremdtier.id == QLatin1String("nf")) {
            eltern.mother = eltern.father = QStringLiteral("n");
        } else {
            eltern = {fremdtier.id, fremdtier.mother, fremdtier.father};
        }
        return;
    }
    eltern = store.pedigree().getEltern(id);
    if (eltern.id == ObjectDataStore::tr("Nix")) {
        eltern = {id, QStringLiteral("n"), QStringLiteral("n")};
        // Without a key the row could never be found again.
        if (!id.trimmed().isEmpty())
            store.pedigree().addEltern(eltern);
    }
}

void ParentsRecord::setEltern(const QString &mother, const QString &father)
{
    eltern = {QStringLiteral(""), parentOrUnknown(mother), parentOrUnknown(father)};
}

bool ParentsRecord::save()
{
    // setEltern() empties the parents' own key: the row written is always the animal's.
    if (animalId.trimmed().isEmpty())
        return false;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AnimalKey::isForeign(animalId)) {
        fremdtier.mother = eltern.mother;
        fremdtier.father = eltern.father;
        return store.pedigree().setFremdtierEltern(animalId, fremdtier);
    }
    ELTERN_ row = eltern;
    row.id = animalId;
    return store.pedigree().modEltern(row);
}
