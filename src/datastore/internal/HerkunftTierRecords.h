#pragma once

#include <QList>
#include <QString>

class StoreCore;
struct HERKUNFTTIER_;

// Bought animals: which origin an animal came from, when and for what (originanim.dbf).
class HerkunftTierRecords
{
public:
    explicit HerkunftTierRecords(StoreCore &core);

    void add(const HERKUNFTTIER_ &bought);
    void mod(const HERKUNFTTIER_ &bought); // adds when the animal has no row
    void setHerkunft(const HERKUNFTTIER_ &bought);
    HERKUNFTTIER_ get(const QString &animal);
    QList<HERKUNFTTIER_> all(); // every purchase in the order of the GOT tag, without remarks
    bool has(const QString &animal);
    QList<int> years(); // distinct purchase years, ascending

private:
    StoreCore &m_core;
};
