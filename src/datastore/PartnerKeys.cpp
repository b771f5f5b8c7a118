/*
 * Maps partner keys to names and names to keys across three tables, chosen by a one-letter prefix:
 * 'a' for vets, 'x' for extra addresses, none for origins. The prefix is stripped before a name
 * lookup and put back in front of an ID found by name.
 */
#include "PartnerKeys.h"

#include "ArztRecords.h"
#include "ExtraAdresseRecords.h"
#include "HerkunftRecords.h"

namespace {
const QLatin1Char VetPrefix('a');
const QLatin1Char AddressPrefix('x');
} // namespace

PartnerKeys::PartnerKeys(ArztRecords &vets, ExtraAdresseRecords &addresses, HerkunftRecords &origins)
    : m_vets(vets), m_addresses(addresses), m_origins(origins)
{
}

QString PartnerKeys::name(const QString &key)
{
    if (key.startsWith(VetPrefix))
        return m_vets.name(key.mid(1));
    if (key.startsWith(AddressPrefix))
        return m_addresses.name(key.mid(1));
    // A key with neither prefix, the empty key included, is looked up among the origins.
    return m_origins.name(key);
}

QString PartnerKeys::id(const QString &designation, int kind)
{
    // Any kind other than Vet and ExtraAddress is looked up among the origins, without a prefix.
    if (kind == Vet)
        return VetPrefix + m_vets.idByName(designation);
    if (kind == ExtraAddress)
        return AddressPrefix + m_addresses.idByName(designation);
    return m_origins.idByName(designation);
}
