/*
 * Fills a StableCard for one stock animal from the data store and keeps each view's row flags in
 * program settings. read looks up the stock animal first, then its origin, its parents, its colour
 * and its breeding group, and writes one text into each Row slot. The Form chooses how parents and
 * status are turned into text. Captions, RowEntries and values are all indexed by the Row enum, so
 * their order must follow that enum. The row flags are stored as a list of 0/1 integers under one
 * settings key.
 */
#include "StableCard.h"

#include "COLOR_.h"
#include "ELTERN_.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreBreeding.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StringTables.h"

#include <QtGlobal>

// Indexed by Row: the order runs from Breeder to Status and must match the enum.
const std::array<QString, StableCard::RowCount> StableCard::Captions = {
    QStringLiteral("Breeder:"), QStringLiteral("Breed/Color:"), QStringLiteral("Date of Birth:"),
    QStringLiteral("Sex:"),     QStringLiteral("Dam:"),         QStringLiteral("Sire:"),
    QStringLiteral("Specification:"), QStringLiteral("Status:"),
};

// Marked for translation in the "StableCard" context and translated only where used, so the menu's
// translate call must name the same context.
const std::array<const char *, StableCard::RowCount> StableCard::RowEntries = {
    QT_TRANSLATE_NOOP("StableCard", "Züchter"),    QT_TRANSLATE_NOOP("StableCard", "Rasse/Farbe"),
    QT_TRANSLATE_NOOP("StableCard", "Geboren"),    QT_TRANSLATE_NOOP("StableCard", "Geschlecht"),
    QT_TRANSLATE_NOOP("StableCard", "Mutter"),     QT_TRANSLATE_NOOP("StableCard", "Vater"),
    QT_TRANSLATE_NOOP("StableCard", "Zuchtgruppe"), QT_TRANSLATE_NOOP("StableCard", "Status"),
};

namespace {
QString stableCardParentName(ObjectDataStore &store, const QString &key, StableCard::Form form)
{
    // A blank or whitespace-only parent key gives an empty text without any store lookup.
    if (key.trimmed().isEmpty())
        return {};
    return form == StableCard::Html ? store.animals().getTierNameMitJung(key) : store.animals().getTierName(key);
}
} // namespace

StableCard StableCard::read(const QString &key, Form form)
{
    StableCard card;
    // A whitespace-only key returns the default card: empty name, kennel and values, and female
    // false.
    if (key.trimmed().isEmpty())
        return card;
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ animal = store.stock().getStammtier(key);
    // When getStammtier returns an animal whose id is "nf", read returns the same empty card.
    if (animal.id == QLatin1String("nf"))
        return card;
    const HERKUNFT_ origin = store.addresses().getHerkunft(animal.herkunft);
    const ELTERN_ parents = store.pedigree().getEltern(key);
    card.name = animal.name;
    card.kennel = origin.clan;
    // The raw sex text decides the colour choice here and also goes unchanged into the Sex row.
    card.female = SexWords::isFemale(animal.sex);
    card.values[Breeder] = origin.displayName.simplified();
    card.values[BreedColour] = store.stock().getStammColor(key, false).namesText;
    card.values[Birth] = animal.birthText;
    card.values[Sex] = animal.sex;
    card.values[Dam] = stableCardParentName(store, parents.mother, form);
    card.values[Sire] = stableCardParentName(store, parents.father, form);
    card.values[Group] = animal.linie.trimmed().isEmpty() ? QString() : store.breeding().getZuchtgruppeName(animal.linie);
    // The status text is trimmed and parsed; text that is not a number parses as 0.
    const int status = animal.status.trimmed().toInt();
    // Only HTML cards check the range: a status outside StatusNames, such as -1, gives an empty
    // text. Painted cards pass the number and the sub-status on to statusName.
    if (form == Html)
        card.values[Status] = status >= 0 && status < int(StatusNames.size()) ? StatusNames[status] : QString();
    else
        card.values[Status] = statusName(status, animal.subStatus);
    return card;
}

QList<bool> StableCard::readRows(int settingsKey)
{
    const QList<int> stored = ProgramSettings::instance().readIntList(settingsKey, RowCount);
    QList<bool> rows;
    // Always gives RowCount flags: values missing from the stored list count as off, and extra
    // stored values are ignored.
    for (int i = 0; i < RowCount; ++i)
        rows.append(i < stored.size() && stored.at(i) != 0);
    return rows;
}

void StableCard::writeRows(int settingsKey, const QList<bool> &rows)
{
    QList<int> values;
    // Writes exactly as many values as the list holds, with no padding to RowCount.
    for (bool row : rows)
        values.append(row ? 1 : 0);
    ProgramSettings::instance().writeIntList(settingsKey, values);
}
