#pragma once

#include <QString>

// The entry for every statistic: a non-empty chart text is loaded into the
// chart window; then the window is raised, or shown when it was hidden.
void showChart(const QString &text);
