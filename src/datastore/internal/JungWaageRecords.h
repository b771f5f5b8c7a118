#pragma once

#include <QList>
#include <QString>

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

private:
    StoreCore &m_core;
};
