/*
 * Keeps the extra addresses in the Addadd table. New rows get a key from the ExtraAdresse counter,
 * and changes and deletion go by the ID tag. Name lookups, name lists and the full list go through
 * the shared address helpers.
 */
#include "StoreAddresses.h"

#include "ADRESSE_.h"
#include "AddressRows.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

QString StoreAddresses::addExtraAdresse(const ADRESSE_ &address, bool designationOnly)
{
    // With designationOnly the writer stops after the designation; otherwise only set fields are
    // written. When no key comes back, the call returns a null string.
    const auto key = m_core.appendWithNewKey(store::IdCounter::ExtraAdresse, [&](rows::FieldWriter &w) {
        w.textIfSet(col::BEZ, address.bez);
        if (designationOnly)
            return;
        AddressRows::writeIfSet(w, address);
        w.textIfSet(col::MAIL, address.mail).textIfSet(col::HTTP, address.http);
    });
    return key ? *key : QString();
}

void StoreAddresses::modExtraAdresse(const ADRESSE_ &address)
{
    // Every field is written, empty ones too, so a field can be cleared. The BEM memo is written
    // only here, not when adding.
    m_core.writeKeyRow(Id::Addadd, tag::ID, col::ID, address.id, [&](rows::FieldWriter &w) {
        w.text(col::BEZ, address.bez);
        AddressRows::writeAll(w, address);
        w.text(col::MAIL, address.mail).text(col::HTTP, address.http).memo(col::BEM, address.bem);
    });
}

bool StoreAddresses::delExtraAdresse(const QString &id)
{
    return m_core.dropKeyRow(Id::Addadd, tag::ID, col::ID, id, true);
}

ADRESSE_ StoreAddresses::getExtraAdresseByName(const QString &designation)
{
    return m_addresses.byName(Id::Addadd, designation);
}

QString StoreAddresses::getExtraAdresseName(const QString &id)
{
    return m_addresses.name(Id::Addadd, id);
}

QString StoreAddresses::getExtraAdresseIdByName(const QString &designation)
{
    return m_addresses.idByName(Id::Addadd, designation, true);
}

QStringList StoreAddresses::getExtraAdresseNames()
{
    return m_addresses.names(Id::Addadd, tag::BEZ, AddressRows::Names::NonEmpty);
}

QStringList StoreAddresses::getExtraAdresseRawNames()
{
    return m_addresses.names(Id::Addadd, tag::BEZ, AddressRows::Names::Raw);
}

QList<ADRESSE_> StoreAddresses::getExtraAdresseList()
{
    QList<ADRESSE_> addresses;
    m_addresses.forEachByTag(Id::Addadd, tag::BEZ, [&](xbase::Table &row) {
        ADRESSE_ address = AddressRows::address(row);
        // After the row is read, the id is set to the ID as stored.
        address.id = rows::stored(row, col::ID);
        addresses.append(AddressRows::listed(address));
    });
    return addresses;
}
