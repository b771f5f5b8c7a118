#pragma once

#include <functional>
#include <memory>

// Singletons register how to forget themselves, so that each test starts from scratch.
class SingletonRegistry
{
public:
    static void add(std::function<void()> reset);
    static void resetAll(); // test-only
};

// The object in slot, made by make() on first use; the registry forgets it on reset.
template<typename T, typename Make>
T &registeredInstance(std::unique_ptr<T> &slot, Make make)
{
    if (!slot) {
        slot.reset(make());
        SingletonRegistry::add([&slot] { slot.reset(); });
    }
    return *slot;
}

// The one object of T. make() may call a private constructor of T when it is a
// lambda inside a member of T.
template<typename T, typename Make>
T &registeredInstance(Make make)
{
    static std::unique_ptr<T> slot;
    return registeredInstance(slot, make);
}

// The one window of T, made by make() on first use. No static owns it: a widget
// must not be destroyed after the application object, in the static destruction
// at the process's end. The registry deletes it on reset.
template<typename T, typename Make>
T &registeredWindow(Make make)
{
    static T *window = nullptr;
    if (!window) {
        window = make();
        SingletonRegistry::add([] {
            delete window;
            window = nullptr;
        });
    }
    return *window;
}
