#pragma once

#include <QString>

// The chart folders: the installation's "graphics/" and "graphics/temp/",
// made when they are missing. Each ends in "/".
class ChartPaths
{
public:
    static ChartPaths &instance();

    QString graphicsDir() const;
    QString tempDir() const;
    // The file the data table writes and the charts are then redrawn from.
    QString tempChartFile() const;

private:
    ChartPaths() = default;
};
