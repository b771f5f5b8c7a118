/*
 * Decides whether an entry belongs under a filter-tree kind, and counts entries per kind. A kind
 * below GroupCount tests only its group; a higher kind is split back into group and category, and
 * the entry must pass both.
 */
#include "AngebotFilter.h"

#include "AngebotEntry.h"

bool AngebotFilter::matches(int kind, const AngebotEntry &entry)
{
    if (kind < 0 || kind >= KindCount)
        return false;
    if (kind < GroupCount)
        return inGroup(kind, entry);
    // Kind 18 gives child 13, group 13 / 4 = 3 (Young) and category 13 % 4 = 1 (TooYoung), the
    // inverse of kindOf.
    const int child = kind - GroupCount;
    return inGroup(child / CategoryCount, entry) && inCategory(child % CategoryCount, entry);
}

AngebotFilter::Counts AngebotFilter::count(const QList<AngebotEntry> &entries)
{
    Counts counts{};
    for (const AngebotEntry &entry : entries) {
        // An entry adds one to every kind it matches, so it counts under All, under its groups and
        // under their categories at once.
        for (int kind = 0; kind < KindCount; ++kind)
            counts[kind] += matches(kind, entry) ? 1 : 0;
    }
    return counts;
}

bool AngebotFilter::inGroup(int group, const AngebotEntry &entry)
{
    switch (group) {
    case Females:
        return entry.female;
    case Males:
        return !entry.female;
    case Young:
        return entry.young;
    case Stock:
        return !entry.young;
    // All, and any group number outside the enum, matches every entry.
    default:
        return true;
    }
}

bool AngebotFilter::inCategory(int category, const AngebotEntry &entry)
{
    switch (category) {
    case Ready:
        return entry.ready;
    case TooYoung:
        return !entry.ready;
    case Reserved:
        // PaidOrDeposit is not counted here even though isReserved() includes it; it falls to the
        // Paid category.
        return entry.state == AngebotEntry::Reserved;
    default:
        return entry.state == AngebotEntry::PaidOrDeposit;
    }
}
