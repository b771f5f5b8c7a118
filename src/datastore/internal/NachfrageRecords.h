#pragma once

#include <QHash>
#include <QList>
#include <QString>

class StoreCore;
struct NACHFRAGE_;
namespace xbase {
class Table;
} // namespace xbase

// Buyers' requests for animals (will.dbf). A request's status names the animal
// reserved for it and is blank while the request is open.
class NachfrageRecords
{
public:
    explicit NachfrageRecords(StoreCore &core);

    QString add(const NACHFRAGE_ &request); // the new ID; null when it could not be stored
    NACHFRAGE_ get(const QString &id);
    // Every request in the order of the ID tag.
    QList<NACHFRAGE_> all();
    void mod(const QString &id, const NACHFRAGE_ &request); // a null status keeps the stored one
    void setStatus(const QString &id, const QString &status);
    QString idByStatus(const QString &status); // as stored; null for a blank status or none
    // What idByStatus finds for every animal a request names, both simplified.
    QHash<QString, QString> idsByStatus();
    int count(const QString &buyer);
    void del(const QString &id);
    void delByStatus(const QString &status);

private:
    static NACHFRAGE_ read(const xbase::Table &row);
    bool findByStatus(const QString &status);

    StoreCore &m_core;
};
