#pragma once

#include <QString>

class ArztRecords;
class ExtraAdresseRecords;
class HerkunftRecords;

// The cash book names a business partner by one key: "a" and a vet's ID, "x"
// and another address's ID, or an origin's ID.
class PartnerKeys
{
public:
    enum Kind { Origin = 0, Vet = 1, ExtraAddress = 2 };

    PartnerKeys(ArztRecords &vets, ExtraAdresseRecords &addresses, HerkunftRecords &origins);

    QString name(const QString &key);
    QString id(const QString &designation, int kind);

private:
    ArztRecords &m_vets;
    ExtraAdresseRecords &m_addresses;
    HerkunftRecords &m_origins;
};
