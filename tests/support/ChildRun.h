#pragma once

#include <QByteArray>
#include <QRandomGenerator>

#include <functional>
#include <optional>
#include <span>

// A child process of a kill test: what it wrote to its pipe and how it ended.
struct ChildRun
{
    QByteArray report;
    int status = 0;

    bool killed() const;        // by SIGKILL
    bool exitedCleanly() const; // exit code 0

    // Forks; the child runs body with the pipe's write end and must end with _exit.
    static ChildRun run(const std::function<void(int out)> &body);

    // The report's lines "B<change>" (a change begins) and "K<answer>" (it
    // returned): acknowledged is called for each change that returned, in order;
    // the result is the change begun but not acknowledged, if any.
    std::optional<QByteArray> readChanges(
        const std::function<void(const QByteArray &change, const QByteArray &answer)> &acknowledged) const;
};

// Where a kill test's child is killed: at the occurrence-th file step of a kind,
// and the seed of the child's own choices.
struct KillPoint
{
    const char *step;
    int occurrence;
    quint32 seed;

    // Writes are counted up to writes, the rarer steps up to others.
    static KillPoint next(QRandomGenerator &random, std::span<const char *const> steps, int writes, int others);
};
