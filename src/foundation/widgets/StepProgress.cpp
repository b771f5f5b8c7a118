#include "StepProgress.h"

#include <QProgressDialog>

namespace {
StepProgress::Hook &cancelHook()
{
    static StepProgress::Hook hook;
    return hook;
}
} // namespace

StepProgress::StepProgress(const Texts &texts, int steps, int minimumDuration)
    : m_dialog(std::make_unique<QProgressDialog>(texts.label, texts.cancel, 0, steps))
{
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
        m_canceled = m_dialog->wasCanceled();
}

bool StepProgress::wasCanceled() const
{
    return m_canceled;
}

void StepProgress::setHook(Hook hook)
{
    cancelHook() = std::move(hook);
}
