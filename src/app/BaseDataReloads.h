#pragma once

#include <QString>

#include <functional>

// What the main window has the base-data page reload after other windows
// changed its data. Unset while that page is not built.
struct BaseDataReloads
{
    // Refills the origin box; the designation is selected when not empty.
    std::function<void(const QString &designation)> reloadHerkunftsList;
    // Fills the form again from the store's current animal.
    std::function<void(const QString &key)> reloadForm;
};
