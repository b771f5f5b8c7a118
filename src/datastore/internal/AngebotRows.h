#pragma once

#include "AngebotRow.h"
#include "StoreIds.h"
#include "RESERVIERUNG_.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class AbnehmerRecords;
struct COLOR_;
class ElternRecords;
class JungtierLists;
class JungtierRecords;
class NachfrageRecords;
class ReservierungRecords;
class RuecknahmeRecords;
class StammColorRecords;
class StammLists;
class StammExtraRecords;
class StammRecords;
class StoreCore;
class TierLookup;
class WurfRecords;
namespace xbase {
class Table;
} // namespace xbase

// The order book's rows of the animals on offer, each with everything its line
// shows: the young that are neither in the stock, handed over nor dead, and the
// stock animals of status "5". The whole list reads the sales tables once each
// and every litter, parent and buyer once, so that its cost grows with the
// animals on offer and not with a lookup per cell.
class AngebotRows
{
public:
    struct Sources
    {
        StoreCore &core;
        JungtierRecords &young;
        JungtierLists &youngLists;
        StammRecords &stock;
        StammLists &stockLists;
        StammColorRecords &stockColours;
        StammExtraRecords &extras;
        ElternRecords &parents;
        WurfRecords &litters;
        TierLookup &lookup;
        AbnehmerRecords &buyers;
        ReservierungRecords &reservations;
        NachfrageRecords &requests;
        RuecknahmeRecords &takeBacks;
    };

    explicit AngebotRows(const Sources &sources);

    // The young in the order of litanim.dbf's walk, then the stock animals.
    QList<AngebotRow> all();
    // The same rows for a search, without parents and studbook lookups: the
    // young in the same order, the stock animals in the order of the status tag.
    QList<AngebotRow> forSearch();
    // One animal's row, whether it is on offer or not; an empty key when it does not exist.
    AngebotRow one(const QString &key);

private:
    // What the rows of one list share, read once.
    struct Lookups
    {
        bool whole = false; // the sales maps below hold every row
        QHash<QString, RESERVIERUNG_> reservations;
        QHash<QString, QString> requests; // request ID by the animal key in its STATUS
        QSet<QString> takenBack;
        QHash<QString, QString> names;     // by animal or buyer key
        QHash<QString, QStringList> litters; // mother and father by litter ID
    };

    // What a young's own row tells, read before any other lookup may move the table.
    struct YoungColumns
    {
        AngebotRow row;
        QString litter;
    };

    static YoungColumns readYoung(const xbase::Table &table);
    void readSalesTables(Lookups &lookups);
    // The texts of an animal's colour.
    struct ColourCells
    {
        QString names;
        QString codes; // as the settings show them
        QString plain;
    };

    static ColourCells colourCellsOf(const COLOR_ &colour, const QString &skin);
    QHash<QString, ColourCells> colourCells(store::TableId table, const QHash<QString, QString> &skins);
    AngebotRow youngRow(YoungColumns &columns, Lookups &lookups);
    AngebotRow stockRow(const QString &id, Lookups &lookups);
    void addSale(AngebotRow &row, Lookups &lookups);
    void setParents(AngebotRow &row, const QString &mother, const QString &father, Lookups &lookups);
    QString animalName(const QString &key, Lookups &lookups);
    QString buyerName(const QString &id, Lookups &lookups);

    Sources m_sources;
};
