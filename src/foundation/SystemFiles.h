#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <cerrno>

// The system calls under the program's own file writes (the table engine's
// files and transaction, settings files, file copies): reads and writes at an
// offset that go on after an interrupted call until every byte is done (or the
// file ends), and failures that name the file and the system's cause.
namespace SystemFiles {

// The path as the system takes it.
QByteArray nativePath(const QString &path);
// Whether anything has that name (a dangling link too).
bool exists(const QString &path);
// The failure of a system call; code is errno unless the caller saved it
// before a later call could change it.
Error failure(const QString &what, const QString &path, int code = errno);

// The number of bytes read, short only at the end of the file.
Result<qint64> readAt(int fd, qint64 offset, char *to, qint64 length, const QString &path);
Result<void> writeAt(int fd, qint64 offset, const char *data, qint64 length, const QString &path);
// A plain rename(2): a file that cannot be renamed is a failure naming both
// paths, never a copy that could hide a write error.
Result<void> rename(const QString &from, const QString &to);

// A damaged file (or whatever stands at path) kept beside it for the user to
// read: moved to the first free name of path.damaged, path.damaged2 … and
// never over another. asidePath gives the name it would take now.
QString asidePath(const QString &path);
Result<QString> putAside(const QString &path);

} // namespace SystemFiles
