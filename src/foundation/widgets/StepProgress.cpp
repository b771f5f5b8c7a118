#include "StepProgress.h"

#include "ProgressAction.h"

#include <QProgressDialog>

#include <algorithm>

namespace {
StepProgress::Hook &cancelHook()
{
    static StepProgress::Hook hook;
    return hook;
}
} // namespace

StepProgress::StepProgress(const Texts &texts, int steps, int minimumDuration, double share)
    : m_steps(std::max(steps, 1))
{
    if (ProgressAction *action = ProgressAction::current(); action && !action->isFinished()) {
        m_action = action;
        m_canceled = action->wasCanceled();
        action->beginPart(texts, share);
        return;
    }
    m_own = std::make_unique<QProgressDialog>(texts.label, texts.cancel, 0, steps);
    m_own->setWindowTitle(texts.title);
    // Only a modal progress dialog lets the window system in while the work runs.
    m_own->setWindowModality(Qt::ApplicationModal);
    m_own->setAutoClose(true);
    m_own->setMinimumDuration(minimumDuration);
    m_own->setValue(0);
}

StepProgress::~StepProgress() = default;

// The window is told at most every few milliseconds, and of the last step: each
// time it lets the window system in, which cost as much as a printed page.
void StepProgress::setStep(int step)
{
    if (m_action) {
        m_action->reach(double(step) / m_steps);
        m_action->pulse();
        m_canceled = m_canceled || (cancelHook() ? cancelHook()(step) : m_action->wasCanceled());
        if (m_canceled && !m_action->wasCanceled())
            m_action->cancel();
        return;
    }
    // A cancelled window is gone for good: a value told now would show it again.
    const bool gone = m_canceled || m_own->wasCanceled();
    if (!gone && (step >= m_own->maximum() || !m_told.isValid() || m_told.elapsed() >= ProgressAction::TellEvery)) {
        m_own->setValue(step);
        m_told.start();
    }
    m_canceled = m_canceled || (cancelHook() ? cancelHook()(step) : m_own->wasCanceled());
    if (m_canceled)
        m_own->hide();
}

void StepProgress::pulse()
{
    if (m_action)
        m_action->pulse();
}

bool StepProgress::wasCanceled() const
{
    return m_canceled;
}

void StepProgress::setHook(Hook hook)
{
    cancelHook() = std::move(hook);
}
