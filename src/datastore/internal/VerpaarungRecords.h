#pragma once

#include <QString>

class StoreCore;
struct VERPAARUNG_;

// Litters of breeding pairs born in foreign breeding (fwf.dbf); a pair entry
// links to one by its ID, "F" and a number.
class VerpaarungRecords
{
public:
    explicit VerpaarungRecords(StoreCore &core);

    QString add(const VERPAARUNG_ &litter); // the new ID; null when it could not be stored
    VERPAARUNG_ get(const QString &id);
    void del(const QString &id);

private:
    StoreCore &m_core;
};
