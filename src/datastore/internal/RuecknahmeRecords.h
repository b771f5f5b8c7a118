#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class StoreCore;
struct RUECKNAHME_;
namespace xbase {
class Table;
} // namespace xbase

// Animals taken back from buyers (backrev.dbf); an animal may come back more
// than once. Undoing the hand-over itself is the caller's business.
class RuecknahmeRecords
{
public:
    explicit RuecknahmeRecords(StoreCore &core);

    void add(const RUECKNAHME_ &takeBack);
    void mod(const QString &id, const RUECKNAHME_ &takeBack); // null members keep what is stored
    bool del(const QString &id);
    RUECKNAHME_ get(const QString &id); // the ID member stays null; the remark as stored, for an editor to keep
    // Remarks simplified, as lists show them.
    QList<RUECKNAHME_> ofTier(const QString &animal);
    RUECKNAHME_ ofTierAndAbnehmer(const QString &animal, const QString &buyer);
    QStringList tiereOfAbnehmer(const QString &buyer); // as stored, once per take-back
    bool has(const QString &id);
    bool hasOfTier(const QString &animal);
    QSet<QString> tiere(); // every animal taken back, simplified

private:
    static RUECKNAHME_ read(const xbase::Table &row, bool remarkAsStored = false);

    StoreCore &m_core;
};
