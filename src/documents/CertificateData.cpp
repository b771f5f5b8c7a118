/*
 * Gathers what a certificate prints about one animal from the ObjectDataStore: its data rows,
 * photo, a tree of ancestor slots and a generation count. load() clears the rows and chooses one
 * of three paths by the kind of key: a young from a litter, a foreign-bred animal or a stock
 * animal. Each path fills the rows its records offer and then calls loadAncestors and
 * countGenerations with the parent keys. loadAncestors fills the slots level by level through
 * readAncestor, and itemText turns an ancestor's stored items into the text of a box line for a
 * design.
 */
#include "CertificateData.h"

#include "ABGABE_.h"
#include "AbstammDesign.h"
#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreParentSource.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "WAAGE_.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "WriteCheck.h"

#include <QCoreApplication>

namespace {
struct CertificateTexts
{
    // Gives the free functions here tr() with CertificateData as the translation context.
    Q_DECLARE_TR_FUNCTIONS(CertificateData)
};

QString colourTriple(const QString &breed, const QString &marking, const QString &colour, const QString &markingCode,
                     const QString &geneCodes)
{
    // The three parts are joined by "$$": breed and marking, then colour and marking code, then
    // the gene codes.
    return CertificateTexts::tr("%1$$%2$$%3").arg(breed + QLatin1Char(' ') + marking, colour + QLatin1Char(' ') + markingCode,
                                        geneCodes);
}

QString grams(const QString &gramm)
{
    // A blank or whitespace-only weight gives a null string, so no lone " g" is printed; "250 "
    // gives "250 g".
    const QString weight = gramm.trimmed();
    return weight.isEmpty() ? QString() : weight + QStringLiteral(" g");
}

void fillColour(CertificateData::Ancestor &ancestor, const COLOR_ &colour)
{
    ancestor.breed = colour.rasse;
    ancestor.codes = colour.codesText;
    ancestor.items[CertificateData::ItemBreed] = colour.rasse + QLatin1Char(' ') + colour.zeichnung;
    // The display name is used unless it is null; an empty but non-null display name is kept as it
    // is.
    ancestor.items[CertificateData::ItemColour] = colour.display.isNull() ? colour.farbe : colour.display;
    ancestor.items[CertificateData::ItemBreedColour] = colour.namesText;
    ancestor.items[CertificateData::ItemGenotype] = ObjectDataStore::convertGenCodeNotation(colour.codesText);
}

// The box data of one ancestor and its parents; unknown when the key names no
// animal or its record is missing.
CertificateData::Ancestor readAncestor(const QString &key)
{
    CertificateData::Ancestor ancestor;
    ancestor.key = key;
    // A key that names no animal leaves the ancestor unknown, with only its key set.
    if (!AnimalKey::isKnown(key))
        return ancestor;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        // "nf" as the record id means no record was found for the key.
        if (animal.id == QLatin1String("nf"))
            return ancestor;
        ancestor.name = animal.name;
        ancestor.sex = animal.sex;
        ancestor.birth = animal.birth;
        ancestor.items[CertificateData::ItemBreedingName] = animal.clanName;
        ancestor.items[CertificateData::ItemBreeder] = store.addresses().getHerkunftFullName(animal.clan);
        ancestor.items[CertificateData::ItemTitles] = store.foreign().getFremdtierDaten(key).t3;
        fillColour(ancestor, store.foreign().getFremdtierColor(key));
    } else {
        const STAMMTIER_ animal = store.stock().getStammtier(key);
        if (animal.id == QLatin1String("nf"))
            return ancestor;
        ancestor.name = animal.name;
        ancestor.sex = animal.sex;
        ancestor.birth = animal.birth;
        ancestor.items[CertificateData::ItemBreedingName] = store.addresses().getHerkunft(animal.herkunft).clan;
        ancestor.items[CertificateData::ItemBreeder] = store.addresses().getHerkunftFullName(animal.herkunft);
        // "abs" followed by the key selects the stock animal's trophy comment.
        ancestor.items[CertificateData::ItemTitles] = store.husbandry().getTrophyKomment(QStringLiteral("abs") + key);
        fillColour(ancestor, store.stock().getStammColor(key, false));
    }
    // known is set only after a record was found, and female is derived from the sex text through
    // isFemale.
    ancestor.known = true;
    ancestor.female = CertificateData::isFemale(ancestor.sex);
    ancestor.items[CertificateData::ItemName] = ancestor.name;
    return ancestor;
}

// The stored parents of a stock or foreign-bred animal, "n" for each one
// unknown or when no row holds them.
ParentSource::Parents certificateParents(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString unknown = QStringLiteral("n");
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        if (animal.id == QLatin1String("nf"))
            return {unknown, unknown};
        return {animal.mother.trimmed(), animal.father.trimmed()};
    }
    const ELTERN_ row = store.pedigree().getEltern(key);
    // The pedigree table marks a missing row with the translated "Nix" id.
    if (row.id == ObjectDataStore::tr("Nix"))
        return {unknown, unknown};
    return {row.mother.trimmed(), row.father.trimmed()};
}
} // namespace

void CertificateData::load(const QString &key)
{
    m_key = key;
    // All rows are cleared first, so any row the chosen path does not fill stays empty, such as
    // the weights of a foreign animal.
    m_rows.fill(QString());
    m_young = AnimalKey::isYoung(key);
    // m_foreign is set only for a key that is not young, so young keys always take the litter
    // path.
    m_foreign = !m_young && AnimalKey::isForeign(key);
    if (m_young)
        loadYoung();
    else if (m_foreign)
        loadForeign();
    else
        loadStock();
}

bool CertificateData::storeYoungsParents(const QString &key)
{
    // Only young animals get a pedigree row from their litter; any other key returns true with no
    // write.
    if (!AnimalKey::isYoung(key))
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(key));
    const QString mother = litter.mother.trimmed();
    const QString father = litter.father.trimmed();
    // Written only when it differs, so that showing a certificate does not
    // rewrite the table.
    const ELTERN_ stored = store.pedigree().getEltern(key);
    // An empty litter key stands for "n" in the stored row, so an unknown parent matches its
    // stored "n".
    const auto same = [](const QString &storedKey, const QString &litterKey) {
        return storedKey.trimmed() == (litterKey.isEmpty() ? QStringLiteral("n") : litterKey);
    };
    if (stored.id != ObjectDataStore::tr("Nix") && same(stored.mother, mother) && same(stored.father, father))
        return true;
    // The result is what WriteCheck::ok() reports for the modEltern write made while check is
    // alive.
    const WriteCheck check(store);
    store.pedigree().modEltern(parentsRow(key, mother, father));
    return check.ok();
}

void CertificateData::loadStock()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A stock animal's parents come from the pedigree table, not from a litter.
    const ParentSource::Parents parents = certificateParents(m_key);
    const STAMMTIER_ animal = store.stock().getStammtier(m_key);
    const COLOR_ colour = store.stock().getStammColor(m_key, false);
    m_rows[Name] = animal.name;
    m_rows[BreedingName] = store.addresses().getHerkunftClan(animal.herkunft);
    m_rows[Birth] = animal.birthText;
    m_rows[Sex] = animal.sex;
    m_rows[BreedColour] = colourTriple(colour.rasse, colour.zeichnung, colour.farbe, colour.zcode, colour.codesText);
    m_rows[SaleDate] = store.sales().getAbgabe(m_key, true).dateText;
    m_rows[BreedingNumber] = animal.code;
    m_rows[Remark] = store.husbandry().getBemerkung2(m_key + QLatin1Char('E'));
    // The birth weight belongs to the animal the main window shows: its weighing
    // as a young when it was taken over from a litter, else the one of its birthday.
    const STAMMTIER_ &current = store.stock().getCurrentStammtier();
    if (!current.wid.trimmed().isEmpty())
        m_rows[BirthWeight] =
            grams(store.husbandry().getJungWaage(current.wid.trimmed() + store.litters().getJungtier(current.wid).ex1).gramm);
    else
        m_rows[BirthWeight] = grams(store.husbandry().getWaageOfDate(m_key, current.birth.toString(QStringLiteral("dd.MM.yyyy"))).gramm);
    m_photo = store.stock().getStammPicturePath(m_key);
    loadAncestors(parents.mother, parents.father);
    countGenerations(parents.mother, parents.father);
}

void CertificateData::loadYoung()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString litterId = AnimalKey::litterOf(m_key);
    const WURF_ litter = store.litters().getWurf(litterId);
    const JUNGTIER_ young = store.litters().getJungtier(m_key);
    // A young's parents come from its litter record, unlike those of stock and foreign animals.
    const QString mother = litter.mother.trimmed();
    const QString father = litter.father.trimmed();

    const QString own = m_key.trimmed();
    m_rows[Name] = young.name.isEmpty() ? QStringLiteral("---") : young.name;
    m_rows[BreedingName] = store.addresses().getHerkunftClanByName(MyBreeding);
    m_rows[Birth] = litter.dateText;
    m_rows[Sex] = young.sex;
    const COLORDATA_ colour = store.litters().getJungtierColor(m_key);
    m_rows[BreedColour] = colourTriple(colour.rasse, colour.zeichnung, colour.farbe, colour.zcode, colour.codesText);
    // Weights are keyed by the trimmed young key followed by ex2 for the separation weight or ex1
    // for the birth weight.
    m_rows[SeparationWeight] = grams(store.husbandry().getJungWaage(own + young.ex2).gramm);
    m_rows[SaleDate] = young.handOverText;
    m_rows[BirthWeight] = grams(store.husbandry().getJungWaage(own + young.ex1).gramm);
    m_rows[LitterSize] = store.litters().getWurfStaerkeText(litterId);
    m_rows[BreedingNumber] = young.colorAdd;
    m_rows[Remark] = store.husbandry().getBemerkung2(own + QLatin1Char('E'));
    m_photo = store.litters().getWurfText(m_key).picture;
    loadAncestors(mother, father);
    countGenerations(mother, father);
}

void CertificateData::loadForeign()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const ParentSource::Parents parents = certificateParents(m_key);
    const FREMDTIER_ animal = store.foreign().getFremdtier(m_key);
    const COLOR_ colour = store.foreign().getFremdtierColor(m_key);
    m_rows[Name] = animal.name;
    m_rows[BreedingName] = animal.clanName;
    m_rows[Birth] = animal.birthText;
    m_rows[Sex] = animal.sex;
    m_rows[BreedColour] = colourTriple(colour.rasse, colour.zeichnung, colour.farbe, colour.zcode, colour.codesText);
    // A foreign animal shows a fixed text as its breeding number; its sale date, weight, litter
    // size and remark rows stay empty.
    m_rows[BreedingNumber] = CertificateTexts::tr("AUS FREMDZUCHT");
    m_photo = store.foreign().getFremdtierDaten(m_key).file;
    loadAncestors(parents.mother, parents.father);
    countGenerations(parents.mother, parents.father);
}

void CertificateData::loadAncestors(const QString &mother, const QString &father)
{
    // Every slot is reset to unknown; slot 0 is the animal itself, known and named from the rows.
    std::fill(m_slots.begin(), m_slots.end(), Ancestor());
    m_slots[0].key = m_key;
    m_slots[0].known = true;
    m_slots[0].name = m_rows[Name];
    StoreParentSource source;
    // Parent keys waiting for their slot; slot 0's are the animal's.
    std::vector<ParentSource::Parents> parents(Slots);
    parents[0] = {mother, father};
    // onPath walks from the slot's child down to slot 0 and reports whether the key already stands
    // there, meaning the animal would be its own ancestor. For example, slot 5 checks slot 2, then
    // slot 0.
    const auto onPath = [this](int slot, const QString &key) {
        for (int up = (slot - 1) / 2; ; up = (up - 1) / 2) {
            if (m_slots.at(up).key.trimmed() == key)
                return true;
            if (up == 0)
                return false;
        }
    };
    for (int slot = 1; slot < Slots; ++slot) {
        const int child = (slot - 1) / 2;
        // Slots above an unknown child stay unknown, so a missing animal ends its branch.
        if (!m_slots.at(child).known)
            continue;
        const QString key = (slot % 2 ? parents.at(child).father : parents.at(child).mother).trimmed();
        // A repeated key is stored in the slot but left unknown, so no record is read for it and
        // its branch stops there.
        if (onPath(slot, key)) {
            m_slots[slot].key = key;
            continue;
        }
        m_slots[slot] = readAncestor(key);
        // Parents are fetched only for a known slot. Its two parent slots have larger indexes, so
        // the loop reaches them after this entry is filled.
        if (m_slots.at(slot).known)
            parents[slot] = source.parents(key);
    }
}

void CertificateData::countGenerations(const QString &mother, const QString &father)
{
    StoreParentSource source;
    // m_generations starts at 1 and rises by one for each round that yields a non-empty parent key
    // from a key the source knows. The while test stops once it passes 4, so it never exceeds 5.
    m_generations = 1;
    QStringList keys;
    for (const QString &parent : {mother, father}) {
        if (!parent.isEmpty())
            keys.append(parent);
    }
    while (!keys.isEmpty() && m_generations <= 4) {
        QStringList next;
        for (const QString &key : std::as_const(keys)) {
            // A key the source does not know adds nothing to the next round.
            if (!source.isKnown(key))
                continue;
            const ParentSource::Parents parents = source.parents(key);
            for (const QString &parent : {parents.mother, parents.father}) {
                if (!parent.isEmpty())
                    next.append(parent);
            }
        }
        if (!next.isEmpty())
            ++m_generations;
        keys = next;
    }
}

bool CertificateData::isFemale(const QString &sex)
{
    // The sex text counts as female when it starts with the translated "w".
    return sex.startsWith(CertificateTexts::tr("w"));
}

QString CertificateData::plainItemText(const Ancestor &ancestor, int item, const AbstammDesign &design)
{
    // An item code outside 0 to ItemCount - 1 gives an empty string.
    if (item < 0 || item >= ItemCount)
        return QString();
    if (item != ItemBirth)
        return ancestor.items.at(item);
    // The birth item is built from the design's birth prefix and date format; an invalid date
    // prints "- - -".
    return ancestor.birth.isValid()
               ? CertificateTexts::tr("%1 %2").arg(design.stringValue(AbstammDesign::BirthPrefix), design.formatDate(ancestor.birth))
               : QStringLiteral("- - -");
}

QString CertificateData::itemText(const Ancestor &ancestor, int item, const AbstammDesign &design)
{
    if (item < 0 || item >= ItemCount)
        return QString();
    QString text = plainItemText(ancestor, item, design);
    // The sex mark goes after the name when SexPosition is 0 and after the birth date otherwise,
    // and only when SexShown is on and SexForm is 0 or 1. Form 1 appends the sex text itself. Form
    // 0 appends "0/1" for a female and "1/0" otherwise, so a female's name line ends in ", 0/1".
    const int form = design.intValue(AbstammDesign::SexForm);
    const int markedItem = design.intValue(AbstammDesign::SexPosition) == 0 ? ItemName : ItemBirth;
    if (design.intValue(AbstammDesign::SexShown) != 0 && form < 2 && item == markedItem) {
        const QString mark = form == 1 ? ancestor.sex
                                       : (isFemale(ancestor.sex) ? QStringLiteral("0/1") : QStringLiteral("1/0"));
        text += CertificateTexts::tr(", %1").arg(mark);
    }
    return text;
}
