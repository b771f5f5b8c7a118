/*
 * Registers the own-breeding check to run whenever the origin tables open, and resolves the cash
 * book's one-string partner keys in both directions.
 */
#include "StoreAddresses.h"

#include "AddressRows.h"
#include "StoreCore.h"

namespace {
const QLatin1Char VetPrefix('a');
const QLatin1Char AddressPrefix('x');

enum PartnerKind { PartnerOrigin = 0, PartnerVet = 1, PartnerExtraAddress = 2 };
} // namespace

StoreAddresses::StoreAddresses(StoreCore &core, AddressRows &addresses) : m_core(core), m_addresses(addresses)
{
    m_core.whenOpened(store::TableGroup::Herkunft, [this] { ensureMyBreeding(); });
}

// Partner keys
QString StoreAddresses::getPartnerName(const QString &key)
{
    // A key "a12" goes to the vet with ID "12"; any key without one of the two prefixes is taken
    // as an origin ID.
    if (key.startsWith(VetPrefix))
        return getArztName(key.mid(1));
    if (key.startsWith(AddressPrefix))
        return getExtraAdresseName(key.mid(1));
    return getHerkunftName(key);
}

QString StoreAddresses::getPartnerId(const QString &designation, int kind)
{
    if (kind == PartnerVet)
        return VetPrefix + getArztIdByName(designation);
    if (kind == PartnerExtraAddress)
        return AddressPrefix + getExtraAdresseIdByName(designation);
    return getHerkunftIdByName(designation);
}
