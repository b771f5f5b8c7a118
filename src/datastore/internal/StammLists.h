#pragma once

#include "NAMEIDLISTEN_.h"
#include "SexWords.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class StoreAddresses;
class StoreCore;
class StoreStock;
struct StammListRow;

// The stock group's helper (StoreStock builds and owns it): names and keys of
// the stock animals gathered over basis.dbf, the sorted name lists, and the
// stock's HTML blocks. IDs "as stored" keep their blank padding.
// The name lists are built at their first use, or when the start is over,
// and again, at their next use, after any write to basis.dbf, so that they
// follow every change of the stock.
class StammLists
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StammLists(StoreCore &core, StoreStock &stock, StoreAddresses &addresses);

    void build(); // all four lists unless they are current, whatever tag is selected
    void reload(bool females);
    const QStringList &zuchtWeibchen() { return current().m_zuchtWeibchen; }
    const QStringList &zuchtMaennchen() { return current().m_zuchtMaennchen; }
    const QStringList &weibchen() { return current().m_weibchen; }
    const QStringList &maennchen() { return current().m_maennchen; }

    QStringList namesInStock();
    QStringList namesStatusBelow3();
    QStringList namesForContract();
    QStringList formerMaennchenNames();
    QStringList formerWeibchenNames();
    QStringList zuchtWeibchenIds();
    // Every female (else every other) animal's name and ID, sorted by name.
    NAMEIDLISTEN_ nameIds(bool females);
    QStringList angebotIds();
    QStringList idsByHerkunft(const QString &herkunft);
    QStringList idsByAbnehmer(const QString &abnehmer);
    QString idByName(const QString &name); // null when none
    bool hasName(const QString &name);
    int count();

    QString html(const QString &id, const QString &caption); // null when absent
    QString zuchtStammHtml(const QString &gruppe);
    QString zuchttierStatistikHtml();

    // The animal list's rows: every stock animal in name order, or the one animal of onlyId.
    QList<StammListRow> listRows(const QString &onlyId, bool withColours);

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
    StammLists &current(); // the lists, built again when basis.dbf was written since
    QStringList namesBySex(const QList<SexKind> &kinds, const std::function<bool(int status)> &wanted, bool ids);
    QStringList idsByKey(const QString &tag, const QString &field, const QString &key);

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
