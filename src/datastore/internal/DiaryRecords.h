#pragma once

#include <QString>
#include <QStringList>

class StoreCore;
struct DIARY_;

// The diary's own entries (diai.dbf), each belonging to one animal key.
class DiaryRecords
{
public:
    explicit DiaryRecords(StoreCore &core) : m_core(core) {}

    // Overwrites the entry with the ID, or appends it under a new ID when the
    // ID is empty or gone; the entry's ID, null when it could not be stored.
    // A null date text keeps the stored date.
    QString add(const QString &id, const DIARY_ &entry);
    DIARY_ get(const QString &id); // the text as stored; all members null when absent
    void del(const QString &id);
    QString findId(const QString &id);               // padded to 8; null when absent
    QStringList idsOfAnimal(const QString &animal); // as stored

private:
    StoreCore &m_core;
};
