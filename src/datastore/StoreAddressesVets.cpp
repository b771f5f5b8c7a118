/*
 * Keeps the vets in the Azt table. New rows get a key from the Arzt counter, and changes, reads
 * and deletion go by the ID tag. Name lookups and name lists go through the shared address
 * helpers.
 */
#include "StoreAddresses.h"

#include "ADRESSE_.h"
#include "AddressRows.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

QString StoreAddresses::addArzt(const ADRESSE_ &vet)
{
    // The designation is trimmed and written only when not null, and the other fields only when
    // set. When no key comes back, the call returns a null string.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Arzt, [&](rows::FieldWriter &w) {
        if (!vet.bez.isNull())
            w.text(col::BEZ, vet.bez.trimmed());
        AddressRows::writeIfSet(w, vet);
        w.textIfSet(col::MAIL, vet.mail).textIfSet(col::HTTP, vet.http);
    });
    return key ? *key : QString();
}

void StoreAddresses::modArzt(const ADRESSE_ &vet)
{
    m_core.writeKeyRow(Id::Azt, tag::ID, col::ID, vet.id, [&](rows::FieldWriter &w) {
        // All fields are written, empty ones too, and the BEM memo is written only here.
        w.text(col::BEZ, vet.bez.trimmed());
        AddressRows::writeAll(w, vet);
        w.text(col::MAIL, vet.mail).text(col::HTTP, vet.http).memo(col::BEM, vet.bem);
    });
}

// The vet's illness records stay with their treatment periods and name no vet from then on.
bool StoreAddresses::delArzt(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Azt, tag::ID, col::ID, id);
    if (!row)
        return false;
    const QString stored = rows::stored(*row, col::ID);
    // The lookup repeats until no illness row names the stored ID, and each row found gets an
    // empty AZID. A failed write returns false and leaves the vet row in place.
    while (m_core.findKey(Id::Ill, tag::AZID, col::AZID, stored)) {
        if (!m_core.writeRow(Id::Ill, [](rows::FieldWriter &w) { w.text(col::AZID, QString()); }))
            return false;
    }
    return m_core.dropKeyRow(Id::Azt, tag::ID, col::ID, stored, true);
}

ADRESSE_ StoreAddresses::getArzt(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Azt, tag::ID, col::ID, id);
    ADRESSE_ vet = row ? AddressRows::address(*row) : AddressRows::emptyAddress(id, QString());
    // Whether the row was found or not, the returned id is the caller's key.
    vet.id = id;
    return vet;
}

ADRESSE_ StoreAddresses::getArztByName(const QString &designation)
{
    ADRESSE_ vet = m_addresses.byName(Id::Azt, designation);
    vet.id = vet.id.trimmed();
    return vet;
}

QString StoreAddresses::getArztName(const QString &id)
{
    return m_addresses.name(Id::Azt, id);
}

QString StoreAddresses::getArztIdByName(const QString &designation)
{
    return m_addresses.idByName(Id::Azt, designation);
}

QStringList StoreAddresses::getArztNames()
{
    // Names are listed in ID tag order.
    return m_addresses.names(Id::Azt, tag::ID, AddressRows::Names::All);
}
