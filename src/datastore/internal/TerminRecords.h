#pragma once

#include <QString>

class StoreCore;
struct TERMIN_;

// Appointments of the calendar (dtw.dbf), found by their DID. Dates are
// "dd.MM.yyyy" texts, as the calendar passes them.
class TerminRecords
{
public:
    explicit TerminRecords(StoreCore &core) : m_core(core) {}

    QString add(const TERMIN_ &appointment); // the new ID; null when it could not be stored
    TERMIN_ get(const QString &id);          // the remark as stored; all members null when absent
    void mod(const QString &id, const TERMIN_ &appointment);
    void del(const QString &id);

private:
    StoreCore &m_core;
};
