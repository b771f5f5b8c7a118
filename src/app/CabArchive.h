#pragma once

#include "Result.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What an archive holds, and so what unpacking it may write.
enum class CabKind { Tables, Pictures };

// One file to pack: its name inside the archive ("\" between folders) and its path on disk.
struct CabEntry
{
    QString name;
    QString path;
};

// One file an archive holds.
struct CabMember
{
    QString name;
    qint64 size = 0;
    bool operator==(const CabMember &) const = default;
};

// Microsoft Cabinet archives (MSZIP): written by our own writer over zlib,
// read through libgcab. Every library error comes back as a failure with the
// library's own text in the detail.
class CabArchive
{
    Q_DECLARE_TR_FUNCTIONS(CabArchive)
public:
    // Called after each file with the number done and the total; lets the
    // caller keep the window alive.
    using Progress = std::function<void(int done, int total)>;

    // Writes the archive under a temporary name beside it, reads that back and
    // compares its file list with the entries; only then it replaces a file of
    // the archive's name. No entries is a failure: an empty backup saves nothing.
    static Result<void> pack(const QString &archive, const QList<CabEntry> &entries, const Progress &progress = {});
    // pack() up to the replacement: the archive written and checked under its
    // temporary name, which comes back; the caller renames it into place.
    static Result<QString> packAside(const QString &archive, const QList<CabEntry> &entries,
                                     const Progress &progress = {});

    // The files the archive holds, in archive order.
    static Result<QList<CabMember>> list(const QString &archive);

    // Unpacks into an existing, empty folder. An archive holding any name that
    // could leave the folder is refused whole; files of another kind are left
    // out, and an archive without a file of its kind is a failure. The result
    // holds the unpacked names, relative, with "/" between folders.
    static Result<QStringList> unpack(const QString &archive, CabKind kind, const QString &folder,
                                      const Progress &progress = {});

    // Relative, no "." or ".." part, no drive, no empty part; "\" counts as a separator.
    static bool isSafeName(const QString &name);
    // Tables: a flat *.dbf, *.cdx or *.fpt; pictures: a picture file in any sub-folder.
    static bool isOfKind(const QString &name, CabKind kind);

    // Test seam: while set, packing and unpacking fail with this text as if the
    // library had reported it.
    static void setSimulatedFailure(const QString &text);
};
