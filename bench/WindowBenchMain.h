#pragma once

#include "BenchDatabase.h"
#include "ObjectDataStore.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark that builds windows: offscreen, the settings stores
// kept out of the real home folder, and the store closed after the run.
inline int runWindowBenchmarks(int argc, char **argv, benchmark::BenchmarkReporter *reporter = nullptr)
{
    bench::useTemporaryHome();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    ObjectDataStore::instance().closeDatabase();
    benchmark::Shutdown();
    return 0;
}
