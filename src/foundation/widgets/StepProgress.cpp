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

StepProgress::StepProgress(const Texts &texts, int steps, int minimumDuration)
{
    // Within an action the window counts from the click and stays the action's.
    if (ProgressAction *action = ProgressAction::current()) {
        m_action = action;
        m_canceled = action->wasCanceled();
        m_dialog = &action->dialog();
        m_dialog->setLabelText(texts.label);
        m_dialog->setRange(0, steps);
        m_dialog->setMinimumDuration(int(std::max<qint64>(0, ProgressAction::ShowAfter - action->elapsed())));
        m_dialog->setValue(0);
        return;
    }
    m_own = std::make_unique<QProgressDialog>(texts.label, texts.cancel, 0, steps);
    m_dialog = m_own.get();
    m_dialog->setWindowTitle(texts.title);
    // Only a modal progress dialog lets the window system in while the work runs.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoClose(true);
    m_dialog->setMinimumDuration(minimumDuration);
    m_dialog->setValue(0);
}

StepProgress::~StepProgress() = default;

// The dialog is told at most every few milliseconds, and of the last step: each
// time it lets the window system in, which cost as much as a printed page.
void StepProgress::setStep(int step)
{
    if (step >= m_dialog->maximum() || !m_told.isValid() || m_told.elapsed() >= TellEvery) {
        m_dialog->setValue(step);
        m_told.start();
    }
    if (cancelHook())
        m_canceled = m_canceled || cancelHook()(step);
    else
        m_canceled = m_canceled || m_dialog->wasCanceled();
    if (m_canceled && m_action)
        m_action->cancel();
}

bool StepProgress::wasCanceled() const
{
    return m_canceled;
}

void StepProgress::setHook(Hook hook)
{
    cancelHook() = std::move(hook);
}
