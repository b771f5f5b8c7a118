/*
 * Hands out the chart folders from the program's paths and creates each folder on every call, so
 * callers can write into it straight away.
 */
#include "ChartPaths.h"

#include "AppPaths.h"

#include <QDir>

namespace {
QString made(const QString &dir)
{
    QDir().mkpath(dir);
    return dir;
}
} // namespace

ChartPaths &ChartPaths::instance()
{
    static ChartPaths paths;
    return paths;
}

QString ChartPaths::graphicsDir() const
{
    return made(AppPaths::instance().graphicsDir());
}

QString ChartPaths::tempDir() const
{
    return made(AppPaths::instance().chartTempDir());
}

QString ChartPaths::tempChartFile() const
{
    return tempDir() + QStringLiteral("temp_grafquiek.adg");
}
