#pragma once

// The databases of stock animals the benchmarks run on, entered through the
// data store in a temporary home folder.
#include "AppPaths.h"
#include "ObjectDataStore.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace bench {

inline QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Where useDatabase keeps its folders: the temporary home unless a benchmark
// that leaves the animals unchanged keeps them across runs (keepFoldersIn),
// since entering 100,000 animals takes minutes.
inline QString &folderCache()
{
    static QString folder;
    return folder;
}

inline void keepFoldersIn(const QString &folder) { folderCache() = folder; }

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
    if (open != 0 && !store.closeDatabase())
        std::abort();
    const QString base = folderCache().isEmpty() ? home().path() : folderCache();
    const QString folder = base + QStringLiteral("/stock%1/").arg(n);
    // A kept folder is whole once its mark is there; one without was cut short.
    const QString complete = base + QStringLiteral("/stock%1.complete").arg(n);
    const bool fresh = !QFile::exists(complete);
    if (fresh && !folderCache().isEmpty())
        QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    if (fresh) {
        for (int i = 0; i < n; ++i)
            store.addStammtier(sampleAnimal(i), sampleColour(), false);
        if (!store.closeDatabase() || !QFile(complete).open(QIODevice::WriteOnly))
            std::abort();
        store.resetCodeBase();
        store.openDatabase();
    }
    open = n;
}

} // namespace bench
