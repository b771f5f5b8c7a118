#pragma once

#include <functional>
#include <utility>
#include <vector>

// The library a door's window will come with, where that library is not built yet.
struct WaitsFor
{
    const char *library;
};

// A window of a higher library that a lower library opens: the lower library
// declares the door with the signature it calls, and the main window, which
// sees every library, installs what opens the window. A door nobody installed
// is closed; its caller keeps the entry disabled or hidden. A door whose window
// is not built yet says which library it waits for, so that a forgotten
// install can be told apart from one that cannot be made yet.
class DoorBase
{
public:
    DoorBase(const DoorBase &) = delete;
    DoorBase &operator=(const DoorBase &) = delete;

    const char *name() const { return m_name; }
    // Empty when the window exists.
    const char *waitsFor() const { return m_waitsFor; }
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Every door the program declares.
    static const std::vector<DoorBase *> &all();
    static void closeAll(); // test-only: each test installs what it needs

protected:
    DoorBase(const char *name, const char *waitsFor);
    ~DoorBase();

private:
    const char *m_name;
    const char *m_waitsFor;
};

template<typename Signature>
class Door;

template<typename R, typename... Args>
class Door<R(Args...)> final : public DoorBase
{
public:
    using Opener = std::function<R(Args...)>;

    explicit Door(const char *name) : DoorBase(name, "") {}
    Door(const char *name, WaitsFor waiting) : DoorBase(name, waiting.library) {}

    void install(Opener opener) { m_opener = std::move(opener); }
    bool isOpen() const override { return bool(m_opener); }
    void close() override { m_opener = nullptr; }

    // Through a closed door nothing opens: the result is R's default.
    R open(Args... args) const
    {
        if (!m_opener)
            return R();
        return m_opener(std::forward<Args>(args)...);
    }

private:
    Opener m_opener;
};
