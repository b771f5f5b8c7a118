#pragma once

#include "StepProgress.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class QProgressDialog;

// The progress window of one action of the user's, from the click on: it
// shows half a second after the click whichever part of the work runs then
// (the sheet's building beats through WorkPulse), and a StepProgress made
// while it lives takes the same window over with its steps, so that the
// window neither waits for the last part nor comes and goes between parts.
// A cancel stays cancelled to the end of the action.
class ProgressAction
{
public:
    static constexpr int ShowAfter = 500; // milliseconds

    explicit ProgressAction(const StepProgress::Texts &texts);
    ~ProgressAction();
    ProgressAction(const ProgressAction &) = delete;
    ProgressAction &operator=(const ProgressAction &) = delete;

    // The action under way, or none.
    static ProgressAction *current();
    // The work is done before the action's scope ends (a preview opens now):
    // the window closes and a later StepProgress has a window of its own.
    static void endCurrent();
    QProgressDialog &dialog() const { return *m_dialog; }
    // A cancel told to one part holds for the parts after it.
    bool wasCanceled() const { return m_canceled; }
    void cancel() { m_canceled = true; }
    // The milliseconds since the click.
    qint64 elapsed() const;

    // Test seam: the milliseconds since the click; an empty hook asks the system's clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

private:
    void heard();
    void end();

    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_started;
    QElapsedTimer m_told;
    ProgressAction *m_outer = nullptr;
    bool m_ended = false;
    bool m_canceled = false;
};
