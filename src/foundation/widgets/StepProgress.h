#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class ProgressAction;
class QProgressDialog;

// A progress window over a fixed number of steps, for work that runs on the
// GUI thread and asks after each step whether the user cancelled. Made while
// a ProgressAction runs, it is a part of the action's work: its texts go into
// the action's window and its steps move the action's bar over its share of
// what is left. Else the window is its own: it shows itself only when the
// work looks like lasting longer than the minimum duration, and it goes when
// the object goes. A cancelled window never shows again.
class StepProgress
{
public:
    struct Texts
    {
        QString title;
        QString label;
        QString cancel;
    };
    // The share of what is left of an action's bar a part takes: half of it,
    // or all of it for the last part before what the work opens.
    static constexpr double Half = 0.5;
    static constexpr double Rest = 1.0;

    StepProgress(const Texts &texts, int steps, int minimumDuration, double share = Half);
    ~StepProgress();
    StepProgress(const StepProgress &) = delete;
    StepProgress &operator=(const StepProgress &) = delete;

    // The step just finished; gives the window system a chance to register a cancel.
    void setStep(int step);
    // Work goes on between two steps: an action's window may show and take a cancel.
    void pulse();
    bool wasCanceled() const;

    // Test seam: told each finished step, the hook answers whether the user
    // cancelled by then; an empty hook asks the window.
    using Hook = std::function<bool(int step)>;
    static void setHook(Hook hook);

private:
    std::unique_ptr<QProgressDialog> m_own; // none within a ProgressAction, whose window it takes
    ProgressAction *m_action = nullptr;
    int m_steps = 0;
    QElapsedTimer m_told;
    bool m_canceled = false;
};
