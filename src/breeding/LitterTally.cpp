/*
 * Accumulates counts over litters and their young and formats them for the statistics pages.
 * addLitter reads the litter's young and each one's reservation through the store singleton,
 * counts each with addYoung, then records the litter's size with addSize. A caller that already
 * holds the young calls addYoung for each and then addSize once. The text methods turn the counts
 * into ratios and percents, and the two blocks fill HTML table templates with them.
 */
#include "LitterTally.h"

#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "SexWords.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "TemplateText.h"
#include "YoungStatus.h"

namespace {
// A stored date counts when its year reads as a number above 1960.
bool isSet(const QDate &date) { return date.isValid() && date.year() > 1960; }

QString number(unsigned value) { return QString::number(value); }
} // namespace

void LitterTally::addLitter(const QString &litterId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The size is the count of all stored young, dead and stillborn included.
    const QStringList keys = store.litters().getJungtierIds(litterId);
    for (const QString &key : keys)
        addYoung(store.litters().getJungtier(key), store.sales().getReservierung(key).reserved);
    addSize(unsigned(keys.size()));
}

void LitterTally::addSize(unsigned size)
{
    ++litters;
    // The first litter sets both bounds, and a later empty litter pins smallest at 0. Sizes 5, 0,
    // 7 give smallest 5 then 0, and largest 5 then 7 through the smallest == 0 branch.
    if (smallest == 0 && largest == 0) {
        smallest = largest = size;
    } else if (smallest == 0) {
        // A litter without young was seen: the smallest stays 0.
        if (size > largest)
            largest = size;
    } else if (size < smallest) {
        smallest = size;
    } else if (largest != 0 && size > largest) {
        largest = size;
    }
}

void LitterTally::addYoung(const JUNGTIER_ &animal, bool isReserved)
{
    ++young;
    // The tests run in order, so a young with a death cause or death date counts as dead even if a
    // buyer or hand-over is also stored. Stillborn is counted only among the dead, reserved is
    // counted whatever the status, and castrates count with the males.
    if (!animal.cause.trimmed().isEmpty() || isSet(animal.death)) {
        ++dead;
        if (YoungStatus::isStillborn(animal))
            ++stillborn;
    } else if (!animal.abnehmer.trimmed().isEmpty() || isSet(animal.handOver)) {
        ++handedOver;
    } else if (!animal.sid.trimmed().isEmpty()) {
        ++inStock;
    } else {
        ++available;
    }
    if (isReserved)
        ++reserved;
    switch (SexWords::kind(animal.sex)) {
    case SexKind::Female:
        ++females;
        break;
    case SexKind::Male:
    case SexKind::Castrate:
        ++males;
        break;
    case SexKind::Unknown:
        ++unknownSex;
        break;
    }
}

QString LitterTally::perLitterText() const
{
    if (young == 0 || litters == 0)
        return QStringLiteral("0");
    // Two significant digits: 7 young in 3 litters give 2.333, shown as "2.3".
    return QString::number(double(young) / litters, 'g', 2);
}

QString LitterTally::shareText(unsigned count) const
{
    if (count == 0 || young == 0)
        return QStringLiteral("0.00");
    // Three significant digits with no fixed decimals: 3 of 8 gives "37.5", and 1 of 3 gives
    // "33.3".
    return QString::number(double(count) / young * 100, 'g', 3);
}

QString LitterTally::mortalityText(bool twoDecimals) const
{
    if (young == 0)
        return QStringLiteral("0");
    // 1 dead of 3 young gives "33.33" with two decimals and "33.3" without.
    const double mortality = double(dead) / young * 100;
    return twoDecimals ? QString::number(mortality, 'f', 2) : QString::number(mortality, 'g', 3);
}

QString LitterTally::handOverAgeText(bool twoDecimals) const
{
    if (young == 0)
        return QStringLiteral("0");
    // This is the share of young not dead: 1 dead of 4 gives 75, shown as "75.00" or "75".
    const double reached = 100 - double(dead) / young * 100;
    return twoDecimals ? QString::number(reached, 'f', 2) : QString::number(reached, 'g', 3);
}

QString LitterTally::sexBlock() const
{
    // The template is translated before filling, so a translation must keep %1 to %6. They take
    // females, males and unknown, then the three shares, in that order.
    return fillTemplate(
        tr("<tr><td></td><td colspan=9><b><hr></b></td></tr><tr><td></td><td align=\"right\"><b>Geschlecht</b>:</td>"
           "<td align=\"right\" bgcolor=#F3F3F3>weibl.</td><td bgcolor=#F3F3F3><b>%1</b></td><td "
           "align=\"right\">männl.</td><td><b>%2</b></td><td align=\"right\" bgcolor=#F3F3F3>unbek.</td><td "
           "bgcolor=#F3F3F3><b>%3</b><td colspan=2></td></tr><tr><td></td><td align=\"right\"></td><td "
           "align=\"center\" colspan=2 bgcolor=#F3F3F3><b>%4 %</b></td><td align=\"center\" colspan=2><b>%5 "
           "%</b></td><td align=\"center\" colspan=2 bgcolor=#F3F3F3><b>%6 %</b><td colspan=2></td></tr>"),
        {number(females), number(males), number(unknownSex), shareText(females), shareText(males),
         shareText(unknownSex)});
}

QString LitterTally::statusBlock() const
{
    // %1 is handed over, %2 dead, %3 stillborn among them, %4 taken into the stock, %5 available
    // and %6 reserved.
    return fillTemplate(
        tr("<tr><td></td><td colspan=9><b><hr></b></td></tr><tr><td></td><td align=\"right\"><b>Status</b>:</td><td "
           "align=\"right\" colspan=3>abgegeben</td><td><b>%1</b></td><td></td><td><b></b></td></tr><tr><td></td><td></"
           "td><td align=\"right\" colspan=3 bgcolor=#F3F3F3>verstorben</td><td bgcolor=#F3F3F3><b>%2</b></td><td "
           "align=\"right\" bgcolor=#F3F3F3>davon</td><td bgcolor=#F3F3F3><b>%3</b></td><td align=\"left\" colspan=2 "
           "bgcolor=#F3F3F3>Totgeburten</td></tr><tr><td></td><td></td><td align=\"right\" "
           "colspan=3>übernommen</td><td><b>%4</b></td><td></td><td><b></b></td></tr><tr><td></td><td></td><td "
           "align=\"right\" colspan=3 bgcolor=#F3F3F3>abgabefähig</td><td bgcolor=#F3F3F3><b>%5</b></td><td "
           "align=\"right\" bgcolor=#F3F3F3>davon</td><td bgcolor=#F3F3F3><b>%6</b></td><td align=\"left\" colspan=2 "
           "bgcolor=#F3F3F3>reserviert</td></tr>"),
        {number(handedOver), number(dead), number(stillborn), number(inStock), number(available), number(reserved)});
}
