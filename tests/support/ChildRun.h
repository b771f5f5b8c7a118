#pragma once

#include <QByteArray>

#include <functional>

// A child process of a kill test: what it wrote to its pipe and how it ended.
struct ChildRun
{
    QByteArray report;
    int status = 0;

    bool killed() const;        // by SIGKILL
    bool exitedCleanly() const; // exit code 0

    // Forks; the child runs body with the pipe's write end and must end with _exit.
    static ChildRun run(const std::function<void(int out)> &body);
};
