#pragma once

#include "NAMEIDLISTEN_.h"

#include <QString>
#include <QStringList>

class StoreCore;
namespace xbase {
class Table;
} // namespace xbase
struct ZUCHTGRUPPE_;

// Breeding groups (zgf.dbf): a unique designation, the coat, the colours and a
// description. Stock animals name their group by its ID. A designation finds
// its group also as the lists show it, simplified.
class ZuchtgruppeRecords
{
public:
    explicit ZuchtgruppeRecords(StoreCore &core);

    QString add(const ZUCHTGRUPPE_ &group); // the new ID; null when it could not be stored
    ZUCHTGRUPPE_ byName(const QString &designation); // the description as stored
    void mod(const ZUCHTGRUPPE_ &group);
    void del(const QString &designation);
    QString idByName(const QString &designation); // null when absent
    QString name(const QString &id);              // null when absent
    QStringList names();                          // in the order of the designation index
    NAMEIDLISTEN_ nameIds();                      // the same, with the IDs beside them

private:
    const xbase::Table *findByName(const QString &designation);

    StoreCore &m_core;
};
