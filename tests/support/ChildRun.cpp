#include "ChildRun.h"

#include <csignal>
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
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.report.append(buffer, n);
    ::close(pipeEnds[0]);
    ::waitpid(pid, &result.status, 0);
    return result;
}
