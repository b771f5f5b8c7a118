#pragma once

#include <QString>

#include <memory>

// The data folder held by one program, for as long as the holder runs, whichever
// user, home or machine (over a network share) the holder runs on: a lock the
// operating system keeps on the folder itself, so that removing a file cannot
// undo it, and one on a file in the folder, which reaches other machines where
// the folder's own lock does not. A killed holder's locks go with its process;
// the file itself stays and means nothing.
class FolderLock
{
public:
    // Why a folder is not held.
    struct Refusal
    {
        enum Reason { HeldElsewhere, NotWritable, NoLock };
        Reason reason = HeldElsewhere;
        // HeldElsewhere: the holder's user, machine and process as it wrote them
        // ("user@machine, Prozess 123"), empty when unknown.
        QString holder;
        QString detail; // the system's word on the failure
    };

    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // The locks on folder and on the file name in it; null when another program
    // holds either, when the folder cannot be written, or when the locks cannot
    // be taken there (then nothing would keep a second program out).
    static std::unique_ptr<FolderLock> take(const QString &folder, const QString &name, Refusal *refusal = nullptr);
    // Whether the holder named is this user on this machine.
    static bool heldHere(const QString &holder);

private:
    FolderLock(int folderFd, int fileFd) : m_folderFd(folderFd), m_fileFd(fileFd) {}
    int m_folderFd = -1;
    int m_fileFd = -1;
};
