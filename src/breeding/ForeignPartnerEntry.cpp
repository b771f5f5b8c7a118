/*
 * Holds the entry hook as a function-local static, empty until installed.
 */
#include "ForeignPartnerEntry.h"

ForeignPartnerEntry::Enter &ForeignPartnerEntry::enter()
{
    static Enter entry;
    return entry;
}
