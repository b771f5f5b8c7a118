#pragma once

#include <QString>

#include <functional>

// What the main window calls on one page of its stack: load an animal by its
// key, forget it, and, for a page that holds input of its own besides the
// base-data page, ask about it before the program ends or another animal is
// shown (false: the input stays, and so do the program and the animal).
// A page not built yet has none of them.
struct AnimalPage
{
    std::function<void(const QString &key)> load;
    std::function<void()> clear;
    std::function<bool()> checkBeforeExit = {};
};
