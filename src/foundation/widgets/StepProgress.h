#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class ProgressAction;
class QProgressDialog;

// A progress dialog over a fixed number of steps, for work that runs on the
// GUI thread and asks after each step whether the user cancelled. The dialog
// shows itself only when the work looks like lasting longer than the minimum
// duration, and it goes when the object goes; within a ProgressAction it
// takes the action's window, shown from the click.
class StepProgress
{
public:
    struct Texts
    {
        QString title;
        QString label;
        QString cancel;
    };

    StepProgress(const Texts &texts, int steps, int minimumDuration);
    ~StepProgress();
    StepProgress(const StepProgress &) = delete;
    StepProgress &operator=(const StepProgress &) = delete;

    // The step just finished; gives the window system a chance to register a cancel.
    void setStep(int step);
    bool wasCanceled() const;

    // Test seam: told each finished step, the hook answers whether the user
    // cancelled by then; an empty hook asks the dialog.
    using Hook = std::function<bool(int step)>;
    static void setHook(Hook hook);

private:
    static constexpr int TellEvery = 40; // milliseconds

    std::unique_ptr<QProgressDialog> m_own; // none within a ProgressAction, whose window it takes
    QProgressDialog *m_dialog = nullptr;
    ProgressAction *m_action = nullptr;
    QElapsedTimer m_told;
    bool m_canceled = false;
};
