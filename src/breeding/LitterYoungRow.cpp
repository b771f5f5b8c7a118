/*
 * Builds the item row that the litter trees show for one young animal and adds it to a litter's
 * tallies. It reads three stored records by the young's key: the young record, the reservation and
 * the colour row. Each young goes into the male or female tally by sex, and a stillborn young also
 * goes into a stillborn tally. A stillborn young gets the stillborn icon and no status cell. Any
 * other young gets a status icon plus one trailing cell that holds the numeric status code.
 */
#include "LitterYoungRow.h"

#include "COLORDATA_.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "LitterIcons.h"
#include "LitterSizeText.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "SexWords.h"
#include "SpecialItem.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "YoungStatus.h"

namespace {
QStandardItem *youngCell(const QString &text = QString()) { return new SpecialItem(text); }
// Returns false for an empty text, so an empty death text never counts as a date.
bool startsWithDigit(const QString &text) { return !text.isEmpty() && text.at(0).isDigit(); }
} // namespace

QString LitterYoungRow::Counts::text() const
{
    return litterSizeText(false, young, males, females, stillbornMales, stillbornFemales, stillbornOther);
}

QList<QStandardItem *> LitterYoungRow::build(const QString &litterId, const QString &key, Counts &counts)
{
    const JUNGTIER_ young = ObjectDataStore::instance().litters().getJungtier(key);
    const RESERVIERUNG_ reservation = ObjectDataStore::instance().sales().getReservierung(key);
    const COLORDATA_ colour = ObjectDataStore::instance().litters().getJungtierColor(key);
    const SexKind sex = SexWords::kind(young.sex);
    // A castrate counts as male, both in the tallies and in the stillborn split.
    const bool male = sex == SexKind::Male || sex == SexKind::Castrate;
    const bool female = sex == SexKind::Female;
    // Each bool adds 0 or 1, so a young of unknown sex raises neither tally.
    counts.males += male;
    counts.females += female;

    const QString youngKey = key.simplified();
    QList<QStandardItem *> row;
    row.reserve(Litter::ColumnCount);
    // The cells follow the litter column order, with the status icon set later on the first one. A
    // reserved young shows the buyer's name looked up in the address store; otherwise the stored
    // recipient text is shown. The litter-number cell skips the litter ID and one separator
    // character, so litter "W12" with key "W12.3" gives "3".
    row << youngCell() << youngCell(young.name) << youngCell(young.sex) << youngCell(colour.namesText) << youngCell(colour.codesText)
        << youngCell(young.handOverText)
        << youngCell(reservation.reserved ? ObjectDataStore::instance().addresses().getAbnehmerName(reservation.buyer) : young.abnehmer)
        << youngCell(startsWithDigit(young.deathText) ? young.deathText : QString()) << youngCell(young.cause)
        << youngCell(young.colorAdd) << youngCell(youngKey.mid(litterId.simplified().size() + 1)) << youngCell(young.sid.simplified())
        << youngCell(youngKey);
    if (YoungStatus::isStillborn(young)) {
        counts.stillbornMales += male;
        counts.stillbornFemales += female;
        // A young that is neither male nor female is tallied as stillborn "other".
        counts.stillbornOther += !male && !female;
        // Only the icon marks a stillborn young; its row ends before the status cell, so it is one
        // cell shorter than other rows.
        row[Litter::WurfColumn]->setIcon(LitterIcons::stillborn());
    } else {
        // The take-back table is asked only when nothing newer decides the state.
        const YoungStatus::Code code = YoungStatus::of(young, reservation, false);
        // An Available young that has a take-back record is shown as TakenBack; any other code is
        // shown as computed.
        const YoungStatus::Code shown = code == YoungStatus::Available && ObjectDataStore::instance().sales().hasRuecknahmeOfTier(youngKey)
                                            ? YoungStatus::TakenBack
                                            : code;
        row[Litter::WurfColumn]->setIcon(LitterIcons::status(shown));
        // The code is stored as its number in an extra cell after the regular columns.
        row << youngCell(QString::number(shown));
    }
    return row;
}

