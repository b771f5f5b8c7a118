#pragma once

#include "NAMEIDLISTEN_.h"
#include "SexWords.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class HerkunftRecords;
class StammColorRecords;
class StammRecords;
class StoreCore;

// Names and keys of the stock animals gathered over basis.dbf, the sorted name
// lists built at opening, and the stock's HTML blocks. IDs "as stored" keep
// their blank padding.
class StammLists
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StammLists(StoreCore &core, StammRecords &animals, StammColorRecords &colours, HerkunftRecords &origins);

    void build(); // all four lists, in record order whatever tag is selected
    void reload(bool females);
    const QStringList &zuchtWeibchen() const { return m_zuchtWeibchen; }
    const QStringList &zuchtMaennchen() const { return m_zuchtMaennchen; }
    const QStringList &weibchen() const { return m_weibchen; }
    const QStringList &maennchen() const { return m_maennchen; }

    QStringList namesInStock();
    QStringList namesStatusBelow3();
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

private:
    enum class Sides { Both, Females, Males };
    void fill(Sides sides);
    QStringList namesBySex(const QList<SexKind> &kinds, const std::function<bool(int status)> &wanted, bool ids);
    QStringList idsByKey(const QString &tag, const QString &field, const QString &key);

    StoreCore &m_core;
    StammRecords &m_animals;
    StammColorRecords &m_colours;
    HerkunftRecords &m_origins;
    QStringList m_zuchtWeibchen;
    QStringList m_zuchtMaennchen;
    QStringList m_weibchen;
    QStringList m_maennchen;
};
