#pragma once

#include <QList>
#include <QString>

class JungtierRecords;
class StammColorRecords;
class StoreCore;
class WurfRecords;
struct BECKENTIER_;
namespace xbase {
class Table;
} // namespace xbase

// Who lives in which cage: stock animals by their BECKEN field, young animals
// with a cage of their own by "B" and the cage ID in ART, and the young animals
// that still live with their mother.
class BeckenTierRecords
{
public:
    BeckenTierRecords(StoreCore &core, StammColorRecords &colours, JungtierRecords &young, WurfRecords &litters);

    // Stock animals in the cage, those handed over or deceased (status 2, 3)
    // left out unless withGone is set.
    QList<BECKENTIER_> stammtiere(const QString &cage, bool withGone = false);
    // The young animals of the mother's litters that have not left her.
    QList<BECKENTIER_> mutterJungtiere(const QString &mother);
    // The young animals that have not left and have the cage as their own.
    QList<BECKENTIER_> eigeneJungtiere(const QString &cage);
    // Takes the cage from the young animals that have it as their own, so they
    // return to their mother; the number of young changed.
    int clearJungtierBecken(const QString &cage);

private:
    bool stillThere(const xbase::Table &row);
    BECKENTIER_ young(const xbase::Table &row);

    StoreCore &m_core;
    StammColorRecords &m_colours;
    JungtierRecords &m_young;
    WurfRecords &m_litters;
};
