#pragma once

#include <QString>

class StoreCore;
struct TROPHY_;

// Show results (shf.dbf). The comment of an animal's earliest result is also
// the text printed beside it in pedigrees.
class TrophyRecords
{
public:
    explicit TrophyRecords(StoreCore &core) : m_core(core) {}

    QString add(const TROPHY_ &result); // the new ID; null when it could not be stored
    QString findId(const QString &id);  // null when absent
    TROPHY_ get(const QString &id);     // without the animal
    void mod(const TROPHY_ &result);    // the animal stays; an unknown ID changes nothing
    bool del(const QString &id);
    QString komment(const QString &animal);
    void setKomment(const TROPHY_ &result); // appends a row for an animal without results

private:
    StoreCore &m_core;
};
