#pragma once

#include <functional>

// The questions the main window puts to the base-data page. Unset while that
// page is not built: there are then no edits to lose.
struct BaseDataChecks
{
    // True when the page shows an animal.
    std::function<bool()> hasAnimal;
    // Asks about unsaved edits before the program ends; false: stay open.
    std::function<bool()> checkBeforeExit;
    // Asks about unsaved edits before another animal is shown; true: the user keeps them.
    std::function<bool()> checkUnsavedChanges;
};
