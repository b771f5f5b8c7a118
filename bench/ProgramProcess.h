#pragma once

// A new process of the program, run by a benchmark: the benchmark's own
// executable spawned with a flag that makes it run as the program, on the data
// folder that the system settings store names, and the system's account of
// the process once it has ended.
#include "SettingsFile.h"

#include <QFileInfo>
#include <QString>

#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// The benchmark's executable, which the spawned processes run.
inline std::string &programFile()
{
    static std::string file;
    return file;
}

inline void setProgramFile(const char *argv0)
{
    programFile() = QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath().toStdString();
}

// The program reads its data folder from the system settings store, and
// whether its last run ended cleanly: a benchmark's process may not end so.
inline void prepareProgramRun(const QString &folder)
{
    SettingsFile system(SettingsFile::userPath(QStringLiteral("Quiekverein"), QStringLiteral("Sqbk2")));
    QString path = folder;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    system.setValue(QStringLiteral("InstallPath"), path);
    system.setValue(QStringLiteral("PFCLOSE"), 1);
    (void)system.save();
}

struct EndedProcess
{
    double cpuSeconds = 0; // user and system, from the system's account
    std::chrono::steady_clock::time_point began;
    std::chrono::steady_clock::time_point ended; // when it had ended and was reaped
};

inline double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the program file with the arguments and waits for it; a process that
// does not end with code 0 ends the benchmark.
inline EndedProcess runProgramProcess(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv{programFile().data()};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    EndedProcess run;
    run.began = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, programFile().c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        std::abort();
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    run.ended = std::chrono::steady_clock::now();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

} // namespace bench
