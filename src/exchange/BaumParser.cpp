#include "BaumParser.h"


#include "AnimalKey.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "ELTERN_.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "ImportValue.h"
#include "ObjectDataStore.h"
#include "PedigreeAssignSave.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreIds.h"
#include "StorePedigree.h"
#include "StoreTransaction.h"
#include "VariantImport.h"
#include "WriteCheck.h"
#include "WurfImportSave.h"

namespace {

// Only "v" and "m" letters, one per generation, as far back as a file reaches.
bool isBaumPath(const QString &path)
{
    if (path.isEmpty() || path.size() > ExchangeFormat::MaxPedigreeGenerations)
        return false;
    return std::all_of(path.cbegin(), path.cend(),
                       [](QChar c) { return c == QLatin1Char('v') || c == QLatin1Char('m'); });
}

} // namespace

BaumParser::BaumParser(const QString &text, const QString &animalId) : m_animalId(animalId.trimmed())
{
    if (m_animalId.isEmpty())
        return;
    read(text);
    store();
}

void BaumParser::read(const QString &text)
{
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    const int nameWidth = ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("NAME"));
    const int codeWidth = ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("COLOR"));
    const qsizetype open = text.indexOf(QLatin1String("<baum>"));
    qsizetype at = open < 0 ? 0 : open + 6;
    for (int row = 0; row < MaxRows; ++row) {
        const qsizetype end = text.indexOf(QLatin1String("</bp>"), at);
        if (end < 0)
            break;
        const QStringList parts = QStringView(text).mid(at, end - at).toString().split(ExchangeFormat::FieldEnd);
        at = end + 5;
        const QString path = parts.value(1).trimmed();
        if (parts.size() < 3 || !isBaumPath(path) || m_rowOfPath.contains(path))
            continue;
        Row read;
        read.name = VariantImport::value(parts.value(2), nameWidth);
        if (parts.size() >= 9) {
            read.kennel = VariantImport::value(parts.value(3), 0);
            read.birth = VariantImport::userDate(parts.value(4), picture);
            read.death = VariantImport::userDate(parts.value(5), picture);
            read.handOver = VariantImport::userDate(parts.value(6), picture);
            read.colour = parts.value(7);
            read.code = VariantImport::value(parts.value(8), codeWidth);
        }
        read.sex = VariantImport::sexOfPath(path);
        m_rowOfPath.insert(path, int(m_rows.size()));
        m_rows.append(read);
        m_paths.append(path);
    }
}

void BaumParser::store()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    const WriteCheck check(store);
    m_paths.sort();
    // An ancestor whose child is not in the text hangs on nothing: it is passed over.
    for (const QString &path : std::as_const(m_paths)) {
        if (path.size() == 1 || m_keyOfPath.contains(path.chopped(1)))
            m_keyOfPath.insert(path, storeAncestor(m_rows[m_rowOfPath.value(path)]));
    }
    link(m_animalId, QString());
    for (const QString &path : std::as_const(m_paths)) {
        if (m_keyOfPath.contains(path))
            link(m_keyOfPath.value(path), path);
    }
    m_ok = check.ok() && transaction.commit();
}

QString BaumParser::storeAncestor(const Row &row)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    FREMDTIER_ animal;
    animal.name = row.name;
    animal.clan = store.foreign().findHerkunftIdByClan(row.kennel);
    animal.birthText = row.birth;
    animal.sex = row.sex;
    animal.color = row.code;
    animal.art = 2;
    const QString found = store.foreign().findFremdtierByNameGeb(animal).trimmed();
    if (!found.isEmpty())
        return found;
    const QString key = store.foreign().addFremdtier(animal).trimmed();
    if (key.isEmpty())
        return key;
    store.foreign().addFremdtierColor(key, VariantImport::colour(row.colour));
    WurfImportSave::addEmptyExtra(store, key);
    FREMDTIERDATEN_ dates;
    dates.id = key;
    dates.deathText = row.death;
    dates.givenAwayText = row.handOver;
    store.foreign().addFremdtierDaten(dates);
    return key;
}

// The parents the text gives the animal at this path, where it has none yet.
void BaumParser::link(const QString &child, const QString &path)
{
    if (child.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString mother = m_keyOfPath.value(path + QLatin1Char('m'));
    const QString father = m_keyOfPath.value(path + QLatin1Char('v'));
    if (path.isEmpty()) {
        const ELTERN_ known = store.pedigree().getEltern(child);
        ELTERN_ parents;
        parents.id = child;
        fillParent(child, known.mother, mother, true, parents.mother);
        fillParent(child, known.father, father, false, parents.father);
        if (!parents.mother.isNull() || !parents.father.isNull())
            store.pedigree().modEltern(parents);
        return;
    }
    const FREMDTIER_ known = store.foreign().getFremdtier(child);
    FREMDTIER_ parents;
    fillParent(child, known.mother, mother, true, parents.mother);
    fillParent(child, known.father, father, false, parents.father);
    if (!parents.mother.isNull() || !parents.father.isNull())
        store.pedigree().setFremdtierEltern(child, parents);
}

// toWrite stays null where the known parent is kept.
void BaumParser::fillParent(const QString &child, const QString &known, const QString &fromText, bool mother,
                            QString &toWrite)
{
    const QString stored = known.trimmed();
    if (!AnimalKey::isKnown(stored)) {
        // A missing parent gets the text's, or "n"; an animal never becomes its own ancestor.
        const bool loops = !fromText.isEmpty() && PedigreeAssignSave::wouldLoop(child, fromText);
        if (loops)
            m_differences.append(tr("%1: %2 als %3 machte das Tier zu seinem eigenen Vorfahren und wird nicht "
                                    "eingetragen")
                                     .arg(ObjectDataStore::instance().animals().getTierName(child),
                                          ObjectDataStore::instance().animals().getTierName(fromText),
                                          mother ? tr("Mutter") : tr("Vater")));
        toWrite = fromText.isEmpty() || loops ? QStringLiteral("n") : fromText;
        if (stored == toWrite)
            toWrite = QString();
        return;
    }
    if (!fromText.isEmpty() && fromText != stored) {
        ObjectDataStore &store = ObjectDataStore::instance();
        m_differences.append(
            tr("%1: %2 laut Datei %3, im Bestand %4")
                .arg(store.animals().getTierName(child), mother ? tr("Mutter") : tr("Vater"), store.animals().getTierName(fromText),
                     store.animals().getTierName(stored)));
    }
}
