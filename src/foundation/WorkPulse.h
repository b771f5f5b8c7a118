#pragma once

#include <functional>

// Long work on the GUI thread beats now and then (a sheet at each row it
// fills), so that a progress window waiting for its time can show itself and
// take a cancel while nothing else asks after the user (ProgressAction). The
// listener is the listening thread's own: work read aside on another thread
// (a long sheet's tables) beats to nobody.
class WorkPulse
{
public:
    // Every so many beats the listener is asked in.
    static constexpr unsigned Every = 64;

    static void beat()
    {
        if (++beats() % Every == 0 && listener())
            listener()();
    }

    // An empty listener: nobody.
    static void listen(std::function<void()> heard) { listener() = std::move(heard); }

private:
    static unsigned &beats()
    {
        thread_local unsigned count = 0;
        return count;
    }
    static std::function<void()> &listener()
    {
        thread_local std::function<void()> heard;
        return heard;
    }
};
