#pragma once

#include <QString>

#include <memory>

// The data folder held by one program: a lock the operating system keeps on a
// file in the folder for as long as the holder runs, whichever user, home or
// machine (over a network share) the holder runs on. A killed holder's lock
// goes with its process; the file itself stays and means nothing.
class FolderLock
{
public:
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // The lock on the file name in folder; null when another program holds it,
    // and then holder names that program's user, machine and process as it
    // wrote them ("user@machine, process 123"), empty when unknown. A folder
    // whose file cannot be opened is not held by anyone: a lock that holds
    // nothing comes back.
    static std::unique_ptr<FolderLock> take(const QString &folder, const QString &name, QString *holder = nullptr);
    // Whether the holder named is this user on this machine.
    static bool heldHere(const QString &holder);

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};
