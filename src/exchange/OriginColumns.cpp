/*
 * Collects the store's widths of the origin table's breeder columns into one limits record, which
 * an imported breeder's texts are cut to.
 */
#include "OriginColumns.h"

#include "ObjectDataStore.h"
#include "StoreIds.h"

namespace OriginColumns {

OriginLimits limits()
{
    // Each field takes the store's width of the column named by the given Latin-1 text.
    const auto width = [](const char *field) {
        return ObjectDataStore::columnWidth(store::TableId::Origin, QString::fromLatin1(field));
    };
    OriginLimits limits;
    limits.designation = width("BEZ");
    limits.salutation = width("ANREDE");
    limits.clan = width("CLAN");
    limits.firstName = width("VORNAME");
    limits.lastName = width("NACHNAME");
    limits.street = width("STRASSE");
    limits.postcode = width("PLZ");
    limits.place = width("ORT");
    return limits;
}

} // namespace OriginColumns
