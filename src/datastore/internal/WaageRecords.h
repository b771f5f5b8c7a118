#pragma once

#include <QList>
#include <QString>

class StoreCore;
struct WAAGE_;

// Weighings of animals (waa.dbf), dated "dd.MM.yyyy" whatever the user's date format.
class WaageRecords
{
public:
    explicit WaageRecords(StoreCore &core) : m_core(core) {}

    QString add(const WAAGE_ &weighing); // the new ID; null when it could not be stored
    bool has(const QString &id);
    WAAGE_ get(const QString &id); // the remarks as stored, line breaks kept
    void mod(const WAAGE_ &weighing);                            // the animal stays; appends when absent
    WAAGE_ ofDate(const QString &animal, const QString &dayText); // ID as stored and grams only
    // Every weighing of the animal in the order of its rows, IDs as stored, remarks on one line.
    QList<WAAGE_> ofTier(const QString &animal);
    void del(const QString &id);
    void delOfTier(const QString &animal);

private:
    StoreCore &m_core;
};
