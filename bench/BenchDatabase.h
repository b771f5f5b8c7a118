#pragma once

// The databases of stock animals the benchmarks run on, entered through the
// data store in a temporary home folder.
#include "AppPaths.h"
#include "BulkWrite.h"
#include "ObjectDataStore.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace bench {

inline QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Points the settings stores at the temporary home; before the application starts.
inline void useTemporaryHome()
{
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home().path().toLocal8Bit());
}

// The i-th animal of a benchmark herd: every status, both sexes, names of every initial.
inline STAMMTIER_ sampleAnimal(int i)
{
    STAMMTIER_ animal;
    animal.name = QStringLiteral("%1 Tier %2").arg(QChar(u'A' + i % 26)).arg(i);
    animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    animal.status = QString::number(i % 6);
    animal.birthText = QStringLiteral("%1.03.2020").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    return animal;
}

// The colour every benchmark animal gets.
inline COLOR_ sampleColour()
{
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    colour.rasse = QStringLiteral("Rex");
    colour.fcode = QStringLiteral("ee");
    return colour;
}

// Opens the database of n animals of every status and both sexes, with names
// of every initial, entering them on first use.
inline void useDatabase(int n)
{
    static int open = 0;
    if (open == n)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (!store.closeDatabase())
        std::abort();
    const QString folder = home().path() + QStringLiteral("/stock%1/").arg(n);
    const bool fresh = !QFileInfo::exists(folder);
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    if (fresh) {
        // One bulk write: the index files follow once, not after every animal.
        BulkWrite bulk(store);
        for (int i = 0; i < n; ++i)
            store.stock().addStammtier(sampleAnimal(i), sampleColour(), false);
        if (!bulk.finish())
            std::abort();
    }
    open = n;
}

} // namespace bench
