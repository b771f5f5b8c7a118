#pragma once

#include <QString>

#include <functional>

// What the main window asks of the animal list dock. Unset while the list is
// not built: there is then no row to select. The rows themselves follow the
// store's recordsChanged.
struct AnimalListHooks
{
    // The name shown in the selected row.
    std::function<QString()> currentName;
    // Selects the animal's row.
    std::function<void(const QString &key)> setThisCurrent;
    // The list's column and filter options ("Inhaltsverzeichnis").
    std::function<void()> setOptions;
};
