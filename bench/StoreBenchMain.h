#pragma once

#include "ObjectDataStore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

// The main of a store benchmark: the settings stores are kept out of the real
// home folder, and the store is closed after the run.
inline int runStoreBenchmarks(int argc, char **argv, const QString &home,
                              benchmark::BenchmarkReporter *reporter = nullptr)
{
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    ObjectDataStore::instance().closeDatabase();
    benchmark::Shutdown();
    return 0;
}
