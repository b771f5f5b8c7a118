/*
 * Builds the "##"-joined address text for origins and buyers, reading each origin once per
 * exporter through two caches, one for each keepEmptyAddress mode.
 */
#include "ExchangeAddressText.h"

#include "ADRESSE_.h"
#include "ExchangeFormat.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"

ExchangeAddressText::ExchangeAddressText(const QList<int> &levels) : m_levels(levels) {}

// Origins and buyers share the address columns.
template <typename Address> QString ExchangeAddressText::text(const Address &address, bool keepEmptyAddress) const
{
    QString out;
    if (level(0))
        out += address.bez;
    // The separators are written even when a part is off, so a reader always finds four parts.
    out += ExchangeFormat::AddressJoin;
    if (level(1))
        out += address.anrede;
    out += ExchangeFormat::AddressJoin;
    if (level(2))
        out += address.vorname + QLatin1Char(' ') + address.nachname;
    out += ExchangeFormat::AddressJoin;
    if (level(3)) {
        const QString place = address.strasse + QLatin1String(", ") + address.plz + QLatin1Char(' ') + address.ort;
        // With street, postcode and place all empty, the place is "" + ", " + "" + " " + "", a
        // comma and two blanks; that text is dropped unless keepEmptyAddress asks for it.
        if (keepEmptyAddress || place != QLatin1String(",  "))
            out += place;
    }
    return out;
}

QString ExchangeAddressText::breederText(const QString &originId, bool keepEmptyAddress)
{
    // The two modes give different texts for one origin, so each mode has its own cache.
    QHash<QString, QString> &known = m_breeders[keepEmptyAddress ? 1 : 0];
    const auto found = known.constFind(originId);
    if (found != known.constEnd())
        return *found;
    return *known.insert(originId, text(ObjectDataStore::instance().addresses().getHerkunft(originId), keepEmptyAddress));
}

QString ExchangeAddressText::buyerText(const ADRESSE_ &buyer) const
{
    // A buyer always keeps the address part.
    return text(buyer, true);
}

