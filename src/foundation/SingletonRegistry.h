#pragma once

#include <functional>

// Singletons register how to forget themselves, so that each test starts from scratch.
class SingletonRegistry
{
public:
    static void add(std::function<void()> reset);
    static void resetAll(); // test-only
};
