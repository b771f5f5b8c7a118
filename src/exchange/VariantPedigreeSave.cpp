/*
 * Stores pedigree-text rows inside one StoreTransaction, in two passes. The first pass walks the
 * rows in path order, storing or finding each ancestor that hangs on a known child and recording
 * its key in m_keyOfPath. The second pass links the imported animal (empty path) and then every
 * recorded ancestor to the keys at path+"m" and path+"v". Known parents are kept; mismatches and
 * refused loops are gathered in m_differences, which the commit hands back.
 */
#include "VariantPedigreeSave.h"

#include "AnimalKey.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "PedigreeAssignSave.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreTransaction.h"
#include "VariantImport.h"
#include "WurfImportSave.h"

VariantPedigreeSave::VariantPedigreeSave(ObjectDataStore &store) : m_store(store) {}

Result<QStringList> VariantPedigreeSave::save(const QList<BaumParser::Row> &rows, const QString &animalId)
{
    const QString animal = animalId.trimmed();
    if (animal.isEmpty())
        return QStringList();
    // Both members are cleared so that an earlier save on the same object leaves nothing behind.
    m_keyOfPath.clear();
    m_differences.clear();
    QMap<QString, const BaumParser::Row *> rowOfPath;
    // Rows sharing a path collapse to the last one, because insert replaces the earlier entry.
    for (const BaumParser::Row &row : rows)
        rowOfPath.insert(row.path, &row);
    StoreTransaction transaction(m_store);
    // In path order, children before their parents. An ancestor whose child is
    // not in the text hangs on nothing: it is passed over.
    for (auto it = rowOfPath.cbegin(); it != rowOfPath.cend(); ++it) {
        // QMap orders paths as strings, so a path comes after its prefix: "m" before "mm" and
        // "mv". A one-letter path hangs on the animal itself; a longer path is taken only when the
        // path without its last letter was recorded.
        if (it.key().size() == 1 || m_keyOfPath.contains(it.key().chopped(1)))
            m_keyOfPath.insert(it.key(), storeAncestor(**it));
    }
    // The empty path marks the imported animal, whose parents live in its ELTERN_ record.
    link(animal, QString());
    for (auto it = m_keyOfPath.cbegin(); it != m_keyOfPath.cend(); ++it)
        link(it.value(), it.key());
    return transaction.commit(m_differences);
}

QString VariantPedigreeSave::storeAncestor(const BaumParser::Row &row)
{
    FREMDTIER_ animal;
    animal.name = row.name;
    animal.clan = m_store.addresses().findHerkunftIdByClan(row.kennel);
    animal.birthText = row.birth;
    animal.sex = row.sex;
    animal.color = row.code;
    animal.art = 2;
    // When the store finds a foreign-bred animal for these fields, that animal is reused, and no
    // colour or dates are written for it.
    const QString found = m_store.foreign().findFremdtierByNameGeb(animal).trimmed();
    if (!found.isEmpty())
        return found;
    const QString key = WurfImportSave::addForeignAnimal(m_store, animal, VariantImport::colour(row.colour));
    // A failed add answers the empty key and writes no dates; link later passes over an empty key.
    if (key.isEmpty())
        return key;
    FREMDTIERDATEN_ dates;
    dates.id = key;
    dates.deathText = row.death;
    dates.givenAwayText = row.handOver;
    m_store.foreign().addFremdtierDaten(dates);
    return key;
}

// The parents the text gives the animal at this path, where it has none yet.
void VariantPedigreeSave::link(const QString &child, const QString &path)
{
    if (child.isEmpty())
        return;
    // A parent missing from the text reads as an empty key.
    const QString mother = m_keyOfPath.value(path + QLatin1Char('m'));
    const QString father = m_keyOfPath.value(path + QLatin1Char('v'));
    if (path.isEmpty()) {
        const ELTERN_ known = m_store.pedigree().getEltern(child);
        ELTERN_ parents;
        parents.id = child;
        fillParent(child, known.mother, mother, true, parents.mother);
        fillParent(child, known.father, father, false, parents.father);
        // A write happens only when at least one parent has a value to write; a null value means
        // that parent is left as it is.
        if (!parents.mother.isNull() || !parents.father.isNull())
            m_store.pedigree().modEltern(parents);
        return;
    }
    // Ancestors are foreign-bred animals, so their parents are read from and written to FREMDTIER_
    // data.
    const FREMDTIER_ known = m_store.foreign().getFremdtier(child);
    FREMDTIER_ parents;
    fillParent(child, known.mother, mother, true, parents.mother);
    fillParent(child, known.father, father, false, parents.father);
    if (!parents.mother.isNull() || !parents.father.isNull())
        m_store.pedigree().setFremdtierEltern(child, parents);
}

// toWrite stays null where the known parent is kept.
void VariantPedigreeSave::fillParent(const QString &child, const QString &known, const QString &fromText, bool mother,
                                     QString &toWrite)
{
    const QString stored = known.trimmed();
    // Only a stored parent that AnimalKey does not count as known may be filled.
    if (!AnimalKey::isKnown(stored)) {
        // A missing parent gets the text's, or "n"; an animal never becomes its own ancestor.
        const bool loops = !fromText.isEmpty() && PedigreeAssignSave::wouldLoop(child, fromText);
        if (loops)
            m_differences.append(PedigreeAssignSave::loopRefused(
                m_store.animals().getTierName(child), m_store.animals().getTierName(fromText), mother));
        // Example: with no mother in the text the value "n" is written, but if the stored value is
        // already "n" toWrite becomes null and nothing is written.
        toWrite = fromText.isEmpty() || loops ? QStringLiteral("n") : fromText;
        if (stored == toWrite)
            toWrite = QString();
        return;
    }
    // A known parent is always kept; a difference is reported only when the text names a different
    // animal.
    if (!fromText.isEmpty() && fromText != stored) {
        m_differences.append(tr("%1: %2 laut Datei %3, im Bestand %4")
                                 .arg(m_store.animals().getTierName(child), PedigreeAssignSave::parentRole(mother),
                                      m_store.animals().getTierName(fromText), m_store.animals().getTierName(stored)));
    }
}
