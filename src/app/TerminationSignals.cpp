/*
 * Turns SIGTERM, SIGINT and SIGHUP into a Qt signal through a pipe. The handler writes one byte
 * per signal into the non-blocking write end, a QSocketNotifier on the read end wakes the event
 * loop, and readSignal emits received once per byte. The pipe is process-wide and is created by
 * the first object; block() has to run before other threads start so that they inherit the mask.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};
int g_pipe[2] = {-1, -1};

void handler(int signalNumber)
{
    const char byte = char(signalNumber);
    // write is async-signal-safe; its result is ignored, so a byte is dropped when the pipe is
    // full.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

sigset_t handledSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int s : Handled)
        sigaddset(&set, s);
    return set;
}

void setAction(void (*action)(int))
{
    struct sigaction sa = {};
    sa.sa_handler = action;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int s : Handled)
        sigaction(s, &sa, nullptr);
}

} // namespace

void TerminationSignals::block()
{
    const sigset_t set = handledSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // The pipe is made only once; if pipe2 fails, both ends go back to -1 and no handler is
    // installed, and the unblock below leaves the signals their default action.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_pipe[0] = g_pipe[1] = -1;
    if (g_pipe[0] >= 0) {
        m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
        setAction(handler);
    }
    const sigset_t set = handledSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    setAction(SIG_DFL);
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    // The read end is non-blocking, so the loop drains every queued byte and ends when read
    // returns -1 on the empty pipe.
    while (::read(g_pipe[0], &byte, 1) == 1)
        emit received(int(byte));
}

#include "moc_TerminationSignals.cpp"
