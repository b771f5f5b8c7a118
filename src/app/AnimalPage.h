#pragma once

#include <QString>

#include <functional>

// What the main window calls on one page of its stack: load an animal by its
// key, forget it. A page not built yet has neither.
struct AnimalPage
{
    std::function<void(const QString &key)> load;
    std::function<void()> clear;
};
