/*
 * Forks a kill test's child and gathers every byte it writes to a pipe, along with its wait
 * status. The test can then read that report back as begun and acknowledged changes.
 * KillPoint::next picks the step and occurrence at which the next child is killed.
 */
#include "ChildRun.h"

#include <QByteArrayList>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

bool ChildRun::killed() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool ChildRun::exitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

ChildRun ChildRun::run(const std::function<void(int out)> &body)
{
    ChildRun result;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        result.status = -1;
        return result;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        body(pipeEnds[1]);
        ::_exit(99); // the body should not return
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    // The parent closed its write end, so read returns end of file once the child exits or is
    // killed; a read error ends the loop too.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.report.append(buffer, n);
    ::close(pipeEnds[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
}

std::optional<QByteArray> ChildRun::readChanges(
    const std::function<void(const QByteArray &change, const QByteArray &answer)> &acknowledged) const
{
    std::optional<QByteArray> begun;
    // For the lines B1, Kok, B2, acknowledged gets (1, ok) and 2 is returned. A K line with no
    // open change is ignored, and a second B replaces an unanswered one.
    for (const QByteArray &line : report.split('\n')) {
        if (line.startsWith('B')) {
            begun = line.mid(1);
        } else if (line.startsWith('K') && begun) {
            acknowledged(*begun, line.mid(1));
            begun.reset();
        }
    }
    return begun;
}

KillPoint KillPoint::next(QRandomGenerator &random, std::span<const char *const> steps, int writes, int others)
{
    const char *step = steps[random.bounded(int(steps.size()))];
    // The occurrence runs from 1 to writes for the step named write, and from 1 to others for
    // every other step.
    const int occurrence = 1 + random.bounded(std::strcmp(step, "write") == 0 ? writes : others);
    return {step, occurrence, random.generate()};
}
