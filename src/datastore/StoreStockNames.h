#pragma once

#include "NAMEIDLISTEN_.h"
#include "ObjectDataStore.h"
#include "SexWords.h"
#include "StoreGroup.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct StammListRow;
namespace xbase {
class Table;
} // namespace xbase

// The stock animals' names and keys gathered over basis.dbf: the sorted name
// lists, the animal list's rows and the stock's HTML blocks. Reached as
// ObjectDataStore::instance().stockNames(); it reads the stock's rows through
// the stock group. Names come in the reader's order (NameOrder); IDs "as
// stored" keep their blank padding.
// The name lists are built at their first use, or when the start is over,
// and again, at their next use, after any write to basis.dbf, so that they
// follow every change of the stock.
class StoreStockNames : public StoreGroup
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StoreStockNames(StoreCore &core, StoreStock &stock, StoreAddresses &addresses);

    void build(); // all four lists unless they are current, whatever tag is selected
    void reloadWeibchenLists();
    void reloadMaennchenLists();
    const QStringList &zuchtWeibchen() { return current().m_zuchtWeibchen; }
    const QStringList &zuchtMaennchen() { return current().m_zuchtMaennchen; }
    const QStringList &weibchen() { return current().m_weibchen; }
    const QStringList &maennchen() { return current().m_maennchen; }

    // Every female (else every other) stock animal's name and ID, sorted by name.
    NAMEIDLISTEN_ getStammNameIds(bool females);
    QStringList getStammNamesInStock();
    QStringList getStammNamesStatusBelow3();
    // Status standard, breeding, handed over, and on offer (a contract is made before the hand-over).
    QStringList getStammNamesForContract();
    QStringList getFormerMaennchenNames();
    QStringList getFormerWeibchenNames();
    QStringList getZuchtWeibchenIds();
    QStringList getAngebotStammIds();
    QStringList getStammIdsByHerkunft(const QString &herkunft);
    QStringList getStammIdsByAbnehmer(const QString &abnehmer);
    QString getStammIdByName(const QString &name); // null when none
    bool hasStammName(const QString &name);
    int countStammtiere();

    // The animal list's rows: every stock animal in name order, or one animal (empty ID when absent).
    // Without colours the colour texts stay empty: a list that shows neither
    // colour column need not read the colour table.
    QList<StammListRow> getStammListRows(bool withColours = true);
    StammListRow getStammListRow(const QString &id);

    // Stock HTML blocks
    QString getStammHtml(const QString &id, const QString &caption); // null when absent
    QString getZuchtStammHtml(const QString &gruppe);
    QString getZuchttierStatistikHtml();

private:
    struct ListedColour
    {
        QString names;
        QString codes; // reduced
    };

    // What StoreStock::getStammColor(id, true) gives as names and codes texts,
    // for every animal with a colour row, by ID fitted to its width: one walk
    // of the colour and the extras table instead of two lookups per animal,
    // each colour described once.
    QHash<QString, ListedColour> colourTexts();
    enum class Sides { Both, Females, Males };
    void fill(Sides sides);
    StoreStockNames &current(); // the lists, built again when basis.dbf was written since
    // The names of the stock animals whose row is wanted, in the reader's order.
    QStringList sortedNamesOf(const std::function<bool(const xbase::Table &row)> &wanted);
    QStringList namesBySex(const QList<SexKind> &kinds, const std::function<bool(int status)> &wanted, bool ids);
    QStringList idsByKey(const QString &tag, const QString &field, const QString &key);
    QList<StammListRow> listRows(const QString &onlyId, bool withColours);

    StoreCore &m_core;
    StoreStock &m_stock;
    StoreAddresses &m_addresses;
    QStringList m_zuchtWeibchen;
    QStringList m_zuchtMaennchen;
    QStringList m_weibchen;
    QStringList m_maennchen;
    bool m_built = false;
    quint64 m_builtAt = 0; // the write count of basis.dbf that the lists show
};
