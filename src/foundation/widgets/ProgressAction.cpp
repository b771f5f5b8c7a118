#include "ProgressAction.h"

#include "WorkPulse.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <limits>

namespace {

ProgressAction *&running()
{
    static ProgressAction *action = nullptr;
    return action;
}

ProgressAction::Clock &clockHook()
{
    static ProgressAction::Clock clock;
    return clock;
}

// The window is let in at most every few milliseconds: each time costs as much as a printed page.
constexpr int TellEvery = 40;

} // namespace

ProgressAction::ProgressAction(const StepProgress::Texts &texts)
    : m_dialog(std::make_unique<QProgressDialog>(texts.label, texts.cancel, 0, 0))
    , m_outer(running())
{
    m_dialog->setWindowTitle(texts.title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // Shown by the action itself, closed when it ends.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_started.start();
    running() = this;
    WorkPulse::listen([this] { heard(); });
}

ProgressAction::~ProgressAction()
{
    end();
}

void ProgressAction::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_dialog->hide();
    running() = m_outer;
    if (m_outer)
        WorkPulse::listen([outer = m_outer] { outer->heard(); });
    else
        WorkPulse::listen({});
}

void ProgressAction::endCurrent()
{
    if (running())
        running()->end();
}

ProgressAction *ProgressAction::current()
{
    return running();
}

qint64 ProgressAction::elapsed() const
{
    return clockHook() ? clockHook()() : m_started.elapsed();
}

void ProgressAction::setClock(Clock clock)
{
    clockHook() = std::move(clock);
}

void ProgressAction::heard()
{
    if (m_told.isValid() && m_told.elapsed() < TellEvery)
        return;
    if (!m_dialog->isVisible() && elapsed() < ShowAfter)
        return;
    m_told.start();
    if (!m_dialog->isVisible())
        m_dialog->show();
    QCoreApplication::processEvents();
}
