/*
 * Writes the pedigree rows of an import. Ancestors not yet in the folder become foreign-bred
 * animals, with their breeders found or created as origins, and then every row and the imported
 * animal are linked to their parents. askBreeders calls the sameBreeder callback beforehand, and
 * run takes its answers inside one store transaction. Rows find each other by path: a row's mother
 * and father are the rows whose path is its own plus "m" or "v". A parent already stored is kept,
 * and a link that would make an animal its own ancestor is refused; both cases are reported in the
 * outcome.
 */
#include "PedigreeAssignSave.h"

#include "AnimalKey.h"
#include "BaseImportSave.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "ExchangeColour.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "OriginDesignation.h"
#include "STAMMEXTRA_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreIds.h"
#include "StoreParentSource.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "VariantImport.h"

namespace {

// A row still to be created has an empty ID or the marker.
bool isNewEntry(const QString &id) { return id.isEmpty() || id == PedigreeAssignSave::NewEntry; }

// The row's breeder comes from the import data, to be found or created.
bool breederFromFile(const PedigreeAssignSave::Row &row)
{
    // A row's hid that is empty or holds the marker means the breeder must be found or created.
    return row.hid.isEmpty() || row.hid.contains(PedigreeAssignSave::NewEntry);
}

// Breeders are told apart by clan, name and designation joined, so rows with the same three share
// one origin within a run.
QString breederKey(const IMPORTZUECHTER_ &breeder) { return breeder.clan + breeder.name + breeder.designation; }

HERKUNFT_ newOriginOf(const IMPORTZUECHTER_ &breeder)
{
    // The place is trimmed before the origin is built, and the unknown-breeder designation is
    // passed as the fallback.
    IMPORTZUECHTER_ trimmed = breeder;
    trimmed.place = breeder.place.trimmed();
    return BaseImportSave::originOf(trimmed, BaseImportSave::unknownBreeder());
}

struct OriginChoice
{
    QString designation; // null when none is free
    bool same = false;   // the taken designation is the same breeder's
};

// A designation the folder knows may be the same breeder: each one the
// breeder is not gets a "1" appended. A breeder without any name becomes
// "unbek." (or the next free variant) without a question.
OriginChoice chooseDesignation(QString designation, const std::function<bool(const QString &)> &taken,
                               const PedigreeAssignSave::SameBreeder &sameBreeder)
{
    const int width = ObjectDataStore::columnWidth(store::TableId::Origin, QStringLiteral("BEZ"));
    // The unknown designation goes straight to the free search, with no question.
    if (designation != BaseImportSave::unknownBreeder()) {
        // For example, if "Meier" is taken and the answer is not the same breeder, "Meier1" is
        // tried next. A yes returns the taken designation. When the column is full, the free
        // search goes on from the last candidate.
        while (taken(designation) && designation.size() < width) {
            if (sameBreeder(designation))
                return {designation, true};
            designation.append(QLatin1Char('1'));
        }
    }
    return {OriginDesignation::findFree(designation, width, taken), false};
}

} // namespace

PedigreeAssignSave::PedigreeAssignSave(ObjectDataStore &store, SameBreeder sameBreeder)
    : m_store(store), m_sameBreeder(std::move(sameBreeder))
{
}

// The designations the run adds count as taken for the breeders after them.
PedigreeAssignSave::SameOrigins PedigreeAssignSave::askBreeders(const QList<Row> &rows) const
{
    // Maps each breeder's key to the designation the answer matched to that breeder.
    SameOrigins same;
    QSet<QString> asked;
    QSet<QString> added;
    // A designation counts as taken when this run reserved it or a stored origin bears it.
    const auto taken = [this, &added](const QString &bez) {
        return added.contains(bez.trimmed()) || !m_store.addresses().getHerkunftIdByName(bez).trimmed().isEmpty();
    };
    for (const Row &row : rows) {
        const QString key = breederKey(row.breeder);
        // Only rows still to be created, whose breeder comes from the file, are asked about, each
        // breeder once.
        if (!isNewEntry(row.id) || !breederFromFile(row) || asked.contains(key))
            continue;
        asked.insert(key);
        const OriginChoice choice = chooseDesignation(newOriginOf(row.breeder).bez, taken, m_sameBreeder);
        if (choice.same)
            same.insert(key, choice.designation);
        else if (!choice.designation.isNull())
            added.insert(choice.designation.trimmed());
    }
    return same;
}

Result<PedigreeAssignSave::Linked> PedigreeAssignSave::run(QList<Row> &rows, const QString &importedAnimal,
                                                           const SameOrigins &same)
{
    Linked outcome;
    // A copy of the rows, restored when the commit fails.
    const QList<Row> given = rows;
    StoreTransaction transaction(m_store);
    // The caches are cleared so that keys from an earlier run, possibly taken back, are not
    // reused.
    m_createdBreederIds.clear();
    m_createdAnimalIds.clear();
    for (Row &row : rows) {
        if (!isNewEntry(row.id))
            continue;
        // The breeder comes first, because the new animal's clan is the origin's ID.
        const QString origin = breederOf(row, same);
        const QString key = createAnimal(row, origin);
        // A row whose animal could not be created keeps its new-entry ID, and linking passes it
        // over.
        if (!key.isEmpty())
            row.id = key;
    }
    QHash<QString, QString> byPath;
    for (const Row &row : std::as_const(rows))
        byPath.insert(row.path, row.id);
    for (const Row &row : std::as_const(rows)) {
        if (isNewEntry(row.id))
            continue;
        // For example, the row "m" gets its parents from the rows "mm" and "mv". A missing row or
        // one still new gives no parent.
        const auto parentOf = [&](QChar letter) {
            const auto found = byPath.constFind(row.path + letter);
            return found == byPath.constEnd() || isNewEntry(*found) ? QString() : *found;
        };
        linkParents(row.id, parentOf(QLatin1Char('m')), parentOf(QLatin1Char('v')), outcome);
    }
    // The imported animal's own parents are the rows with the paths "m" and "v".
    if (!importedAnimal.isEmpty()) {
        // A parent named twice in the file is no parent.
        const auto parent = [&rows](const QString &path) {
            QStringList ids;
            for (const Row &row : std::as_const(rows)) {
                if (row.path == path)
                    ids.append(row.id);
            }
            // A parent row that is still new, because its creation failed, is not linked either.
            return ids.size() == 1 && !isNewEntry(ids[0]) ? ids[0] : QString();
        };
        linkParents(importedAnimal, parent(QStringLiteral("m")), parent(QStringLiteral("v")), outcome);
    }
    // Every write of the run becomes valid together here, or none does.
    Result<Linked> linked = transaction.commit(outcome);
    if (!linked)
        rows = given; // the keys of the taken-back entries are void
    return linked;
}

Result<PedigreeAssignSave::Linked> PedigreeAssignSave::linkImported(const QString &importedAnimal, const QString &mother,
                                                                    const QString &father)
{
    Linked outcome;
    StoreTransaction transaction(m_store);
    linkParents(importedAnimal, mother, father, outcome);
    return transaction.commit(outcome);
}

QString PedigreeAssignSave::breederOf(const Row &row, const SameOrigins &same)
{
    // A breeder chosen in the folder is used as it stands.
    if (!breederFromFile(row))
        return row.hid;
    const QString key = breederKey(row.breeder);
    const auto created = m_createdBreederIds.constFind(key);
    // A breeder created earlier in this run is reused, so each breeder gives at most one origin
    // per run.
    if (created != m_createdBreederIds.constEnd())
        return *created;
    const QString origin = createOrigin(row.breeder, same);
    m_createdBreederIds.insert(key, origin);
    return origin;
}

QString PedigreeAssignSave::createOrigin(const IMPORTZUECHTER_ &breeder, const SameOrigins &same)
{
    HERKUNFT_ origin = newOriginOf(breeder);
    // Inside the transaction, origins created earlier in the run are already stored, so only the
    // store is asked.
    const auto taken = [this](const QString &bez) { return !m_store.addresses().getHerkunftIdByName(bez).trimmed().isEmpty(); };
    const QString answered = same.value(breederKey(breeder));
    const OriginChoice choice =
        chooseDesignation(origin.bez, taken, [&answered](const QString &bez) { return bez == answered; });
    if (choice.same)
        return m_store.addresses().getHerkunftIdByName(choice.designation).trimmed();
    if (choice.designation.isNull())
        return QString();
    origin.bez = choice.designation;
    return m_store.addresses().addHerkunft(origin, false).trimmed();
}

QString PedigreeAssignSave::createAnimal(const Row &row, const QString &origin)
{
    const auto &t = row.ancestor.texts;
    // Rows with the same texts 1, 5 and 7 and the same clan give one animal, so an ancestor named
    // on several paths is created once per run.
    const QString key = t[1] + row.breeder.clan + t[5] + t[7];
    const auto created = m_createdAnimalIds.constFind(key);
    if (created != m_createdAnimalIds.constEnd())
        return *created;
    FREMDTIER_ animal;
    animal.name = t[1];
    animal.clan = origin;
    animal.clanName = row.breeder.clan;
    animal.birthText = t[2];
    // The path's last letter chooses the sex.
    animal.sex = VariantImport::sexOfPath(row.path);
    animal.color = t[11];
    const QString id = m_store.foreign().addFremdtier(animal).trimmed();
    if (id.isEmpty())
        return QString();
    m_store.foreign().addFremdtierColor(id, exchangeColour({t[5], t[6], t[7], t[8], t[9], t[10]}));
    FREMDTIERDATEN_ dates;
    dates.id = id;
    dates.deathText = t[3];
    dates.givenAwayText = t[4];
    dates.t3 = t[12];
    m_store.foreign().addFremdtierDaten(dates);
    STAMMEXTRA_ extra;
    extra.id = id;
    extra.skin = QStringLiteral("");
    m_store.stock().modStammExtra(extra);
    // The cache is keyed like the lookup above, so the next row with this key reuses the ID.
    m_createdAnimalIds.insert(key, id);
    return id;
}

void PedigreeAssignSave::linkParents(const QString &key, const QString &mother, const QString &father,
                                     Linked &outcome)
{
    if (mother.isEmpty() && father.isEmpty())
        return;
    // Foreign-bred animals keep their parents on their own record, and stock animals keep theirs
    // in the parents table.
    const bool foreign = AnimalKey::isForeign(key);
    QString storedMother;
    QString storedFather;
    if (foreign) {
        const FREMDTIER_ animal = m_store.foreign().getFremdtier(key);
        storedMother = animal.mother;
        storedFather = animal.father;
    } else {
        const ELTERN_ parents = m_store.pedigree().getEltern(key);
        storedMother = parents.mother;
        storedFather = parents.father;
    }
    const QString newMother = linkedParent(key, storedMother, mother, true, outcome);
    const QString newFather = linkedParent(key, storedFather, father, false, outcome);
    if (newMother.isNull() && newFather.isNull())
        return;
    if (foreign) {
        FREMDTIER_ parents;
        parents.mother = newMother;
        parents.father = newFather;
        m_store.pedigree().setFremdtierEltern(key, parents);
    } else {
        m_store.pedigree().modEltern(ELTERN_{key, newMother, newFather});
    }
}

QString PedigreeAssignSave::parentRole(bool mother)
{
    return mother ? tr("Mutter") : tr("Vater");
}

QString PedigreeAssignSave::loopRefused(const QString &animal, const QString &parent, bool mother)
{
    return tr("%1: %2 als %3 machte das Tier zu seinem eigenen Vorfahren und wird nicht eingetragen")
        .arg(animal, parent, parentRole(mother));
}

// The parent to write, or null to leave the stored one.
QString PedigreeAssignSave::linkedParent(const QString &key, const QString &stored, const QString &fromFile,
                                         bool mother, Linked &outcome)
{
    // A parent the file does not give, or one equal to the stored parent, changes nothing.
    if (fromFile.isEmpty() || stored.trimmed() == fromFile)
        return QString();
    StoreParentSource names;
    const auto named = [&names](const QString &animal) {
        const QString name = names.name(animal);
        // For example, a name "Rex" and key "X7" read "Rex (X7)". Without a name, it reads "X7
        // (X7)".
        return (name.isEmpty() ? animal : name) + QStringLiteral(" (") + animal + QLatin1Char(')');
    };
    // A known parent already stored is never overwritten: the conflict is reported as kept.
    if (AnimalKey::isKnown(stored.trimmed())) {
        outcome.kept.append(tr("%1: %2 bleibt %3, die Datei nennt %4")
                                .arg(named(key), parentRole(mother), named(stored.trimmed()), named(fromFile)));
        return QString();
    }
    // A parent that would make the animal its own ancestor is left out and reported as refused.
    if (wouldLoop(key, fromFile)) {
        outcome.refused.append(loopRefused(named(key), named(fromFile), mother));
        return QString();
    }
    return fromFile;
}

bool PedigreeAssignSave::wouldLoop(const QString &child, const QString &parent)
{
    if (parent == child)
        return true;
    // Walks the ancestors of the proposed parent depth-first, taking the last open entry each
    // time. Reaching the child means the link would close a loop.
    StoreParentSource source;
    QSet<QString> seen{parent};
    QList<QString> open{parent};
    while (!open.isEmpty()) {
        const ParentSource::Parents parents = source.parents(open.takeLast());
        for (const QString &next : {parents.mother, parents.father}) {
            if (next.isEmpty() || seen.contains(next))
                continue;
            // A walk that reaches MaxWalk seen animals is also treated as a loop, so the link is
            // refused.
            if (next == child || seen.size() >= MaxWalk)
                return true;
            seen.insert(next);
            open.append(next);
        }
    }
    return false;
}
