#pragma once

// The process's resident memory from /proc: its high-water mark can be reset,
// so that a benchmark reports the peak of the step it measures.
#include <QByteArray>
#include <QFile>

namespace bench {

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"); 0 when unreadable.
inline long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

inline double residentMegabytes() { return double(statusKilobytes("VmRSS:")) / 1024.0; }
inline double peakMegabytes() { return double(statusKilobytes("VmHWM:")) / 1024.0; }

// From here the high-water mark counts anew from the memory now resident.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace bench
