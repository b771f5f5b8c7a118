#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StammRecords;
class StoreCore;
struct PHOTO_;

// Pictures of animals (npho.dbf): rows of three slots with a caption each, told
// apart by their row number. Paths are stored relative to the picture folder.
// The main picture's path is read by the stock animals' records.
class PhotoRecords
{
public:
    PhotoRecords(StoreCore &core, StammRecords &stamm) : m_core(core), m_stamm(stamm) {}

    // Slots are 0 to 2; another slot stores nothing.
    void add(const QString &id, const QString &path, const QString &caption, int row, int slot);
    // The picture alone into every row with the row number; appends when there is none.
    void set(const QString &id, const QString &path, const QString &caption, int row, int slot);
    // Picture and caption of the current stock animal's row.
    void setCurrentStamm(const QString &path, const QString &caption, int row, int slot);
    QList<PHOTO_> list(const QString &id); // full paths, rows in tag order
    QStringList paths(const QString &id);  // stored names, empty slots skipped

private:
    QList<int> rowsNumbered(const QString &id, int row, bool firstOnly);

    StoreCore &m_core;
    StammRecords &m_stamm;
};
