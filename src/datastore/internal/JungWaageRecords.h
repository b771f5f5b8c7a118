#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StoreCore;
struct JUNGWAAGEDATEN_;
struct JUNGWAAGE_;

// The weighing dates of litters (juwa.dbf) and the weights of their young on
// those dates (juwati.dbf), dated "dd.MM.yyyy" whatever the user's date format.
// Deleting all weights of a young animal belongs to the young animals' records.
class JungWaageRecords
{
public:
    explicit JungWaageRecords(StoreCore &core) : m_core(core) {}

    void addDaten(const JUNGWAAGEDATEN_ &dates);
    JUNGWAAGEDATEN_ getDaten(const QString &litter);
    void modDaten(const JUNGWAAGEDATEN_ &dates); // appends when absent

    void add(const JUNGWAAGE_ &weight);
    JUNGWAAGE_ get(const QString &id);
    void mod(const JUNGWAAGE_ &weight); // appends when absent
    void del(const QString &id);
    // Every weight of the young animal in the order of its rows.
    QList<JUNGWAAGE_> ofTier(const QString &young);
    // Marks the rows of all the keys and packs the table once: a column of a
    // large table goes in one pass, not one pass per young animal.
    void delMany(const QStringList &ids);

private:
    StoreCore &m_core;
};
