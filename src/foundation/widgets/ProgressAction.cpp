/*
 * A progress window for one action, where actions nest: each one records the action running before
 * it and hands the seat back to it when it closes. Progress is a value on a fixed scale. beginPart
 * reserves a share of what is left, and reach moves within that part without ever going back.
 * pulse shows the dialog only after ShowAfter milliseconds, updates it at most once every
 * TellEvery milliseconds, and processes events so the cancel button can be pressed.
 */
#include "ProgressAction.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The progress window's state outside the actions, in one place: the action
// under way and the tests' clock.
struct Seat
{
    ProgressAction *running = nullptr;
    ProgressAction::Clock clock;
};

Seat &seat()
{
    static Seat state;
    return state;
}

} // namespace

ProgressAction::ProgressAction(const StepProgress::Texts &texts)
    : m_dialog(std::make_unique<QProgressDialog>(texts.label, texts.cancel, 0, Scale))
    , m_outer(seat().running)
{
    m_dialog->setWindowTitle(texts.title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // Shown and closed by the action itself, never again after a cancel.
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    // A huge minimum duration keeps QProgressDialog from showing itself; pulse decides when the
    // dialog appears.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    // The dialog is the context object, so the connection ends with the dialog.
    QObject::connect(m_dialog.get(), &QProgressDialog::canceled, m_dialog.get(), [this] { cancel(); });
    m_started.start();
    seat().running = this;
}

ProgressAction::~ProgressAction()
{
    close();
}

ProgressAction *ProgressAction::current()
{
    return seat().running;
}

void ProgressAction::finish()
{
    close();
}

void ProgressAction::cancel()
{
    m_canceled = true;
    m_dialog->hide();
}

void ProgressAction::close()
{
    if (!m_finished) {
        m_finished = true;
        m_dialog->hide();
    }
    // An action ends where it began; one that finished early leaves the seat at its end.
    if (seat().running == this)
        seat().running = m_outer;
}

void ProgressAction::setTexts(const StepProgress::Texts &texts)
{
    if (!texts.title.isEmpty())
        m_dialog->setWindowTitle(texts.title);
    if (!texts.label.isEmpty())
        m_dialog->setLabelText(texts.label);
    if (!texts.cancel.isEmpty())
        m_dialog->setCancelButtonText(texts.cancel);
}

void ProgressAction::beginPart(const StepProgress::Texts &texts, double share)
{
    setTexts(texts);
    m_partFrom = m_value;
    // The share applies to what remains: a share of 0.5 at value 200, if Scale were 1000, gives a
    // part from 200 to 600.
    m_partTo = m_value + int(std::lround(std::clamp(share, 0.0, 1.0) * (Scale - m_value)));
}

void ProgressAction::reach(double done)
{
    const int value = m_partFrom + int(std::lround(std::clamp(done, 0.0, 1.0) * (m_partTo - m_partFrom)));
    // max keeps the bar from moving back when a part reports less than the value already reached.
    m_value = std::max(m_value, value);
}

void ProgressAction::pulse()
{
    if (m_finished || m_canceled)
        return;
    const qint64 now = elapsed();
    // A negative m_told counts as never told, so the first pulse that is due is not held back.
    if (m_told >= 0 && now - m_told < TellEvery)
        return;
    if (!m_dialog->isVisible() && now < ShowAfter)
        return;
    m_told = now;
    m_dialog->setValue(m_value);
    if (!m_dialog->isVisible())
        m_dialog->show();
    QCoreApplication::processEvents();
}

qint64 ProgressAction::elapsed() const
{
    // A test clock, once set, replaces the real timer for every action.
    return seat().clock ? seat().clock() : m_started.elapsed();
}

void ProgressAction::setClock(Clock clock)
{
    seat().clock = std::move(clock);
}
