#pragma once

#include "StepProgress.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class QProgressDialog;

// The progress window of one action of the user's, from the click to what
// the work opens (a preview). The action the click makes owns the window: it
// shows half a second after the click, whichever part of the work runs then,
// and goes when the action finishes or ends. Its bar only moves forward: each
// part of the work (a StepProgress made while the action runs) takes its
// share of what is left of the bar. A cancel closes the window at once and
// for good; the parts after it learn it from wasCanceled().
//
// While an action runs, current() is where the work it started finds it
// when the action cannot be handed down (a data sheet builds itself in its
// constructor); it is the window's one piece of state outside the action,
// beside the tests' clock.
class ProgressAction
{
public:
    static constexpr int ShowAfter = 500; // milliseconds after the click
    // The window is let in at most this often (milliseconds): each time costs as much as a printed page.
    static constexpr int TellEvery = 40;
    // The bar's steps from the click to the end of the work.
    static constexpr int Scale = 1000;

    explicit ProgressAction(const StepProgress::Texts &texts);
    ~ProgressAction();
    ProgressAction(const ProgressAction &) = delete;
    ProgressAction &operator=(const ProgressAction &) = delete;

    // The action under way, or none.
    static ProgressAction *current();

    // The work is done and what it made opens now: the window goes, and the
    // work after it (a print from the preview) has windows of its own.
    void finish();
    bool isFinished() const { return m_finished; }
    bool wasCanceled() const { return m_canceled; }
    // The user cancelled: the window goes for good.
    void cancel();

    // A part of the work begins: its texts go into the window, and its steps
    // move the bar over that share of what is left (1: all of it).
    void beginPart(const StepProgress::Texts &texts, double share);
    // The part has got that far (0 to 1); the bar never moves back.
    void reach(double done);
    // The work goes on: the window shows once its time has come, shows the
    // bar and takes a cancel, at most every TellEvery milliseconds.
    void pulse();

    // The bar as the window shows it (0 to Scale).
    int value() const { return m_value; }
    const QProgressDialog &dialog() const { return *m_dialog; }
    // The milliseconds since the click.
    qint64 elapsed() const;

    // Test seam: the milliseconds since the click; an empty hook asks the system's clock.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

private:
    void setTexts(const StepProgress::Texts &texts);
    void close();

    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_started;
    qint64 m_told = -1; // when the window was last let in, in milliseconds since the click
    ProgressAction *m_outer = nullptr;
    int m_value = 0;
    int m_partFrom = 0;
    int m_partTo = Scale;
    bool m_finished = false;
    bool m_canceled = false;
};
