/*
 * Keeps the registered reset functions in one function-local list; resetAll runs them newest
 * first.
 */
#include "SingletonRegistry.h"

#include <vector>

namespace {
std::vector<std::function<void()>> &resets()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void SingletonRegistry::add(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}

void SingletonRegistry::resetAll()
{
    // The list is taken out and cleared first, so a reset that registers again lands in a fresh
    // list.
    auto list = std::move(resets());
    resets().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)();
}
