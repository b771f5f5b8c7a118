#pragma once

#include <QString>
#include <QStringList>

class StoreCore;
struct COLOR_;

// Favourite breed and colour combinations (favbas.dbf), found by breed name
// (byBreed true) or colour name.
class FavoritRecords
{
public:
    explicit FavoritRecords(StoreCore &core) : m_core(core) {}

    void add(const COLOR_ &colour); // no check for one that exists
    COLOR_ get(const QString &name, bool byBreed);
    bool has(const QString &name, bool byBreed);
    bool del(const QString &name, bool byBreed); // the first such favourite
    QStringList rassen();
    QStringList farben();

private:
    QStringList names(const QString &tag, const QString &field);

    StoreCore &m_core;
};
