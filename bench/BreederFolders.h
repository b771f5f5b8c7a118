#pragma once

// The benchmarks' breeder folders of 20,000 and 100,000 stock animals with
// every table filled (BreederFolderBuilder), entered through the store once
// and kept for later runs: in QUIEK_BENCH_FOLDERS, else beside the program.
#include "AppPaths.h"
#include "BreederFolderBuilder.h"
#include "BulkWrite.h"
#include "ObjectDataStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

namespace bench {

inline QString keptFolders()
{
    const QByteArray kept = qgetenv("QUIEK_BENCH_FOLDERS");
    return kept.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/bench-folders")
                          : QString::fromLocal8Bit(kept);
}

// Counts up whenever the builder enters other rows, so that a folder kept from
// an older builder is entered anew instead of measured.
constexpr int FolderShape = 3;

inline QString breederFolder(int animals)
{
    return keptFolders() + QStringLiteral("/breeder%1-v%2/").arg(animals).arg(FolderShape);
}

// The bytes of the folder's files.
inline qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        bytes += it.nextFileInfo().size();
    return bytes;
}

// Enters the folder under a name of its own and renames it when whole, so that
// a cut-short build is never used and two runs building at once both finish.
inline void buildBreederFolder(int animals)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString target = breederFolder(animals);
    const QString part = keptFolders() + QStringLiteral("/breeder%1-v%2.part%3/")
                                              .arg(animals)
                                              .arg(FolderShape)
                                              .arg(QCoreApplication::applicationPid());
    QDir(part).removeRecursively();
    QDir().mkpath(part);
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(part);
    store.resetCodeBase();
    store.openDatabase();
    QElapsedTimer clock;
    clock.start();
    std::fprintf(stderr, "Entering a breeder folder of %d animals into %s\n", animals, qPrintable(part));
    BreederFolderBuilder builder(animals);
    builder.setRowsForEverySheet(true);
    builder.setProgress([&](int entered) {
        if (entered % 5000 == 0)
            std::fprintf(stderr, "  %d of %d animals, %.0f s\n", entered, animals, double(clock.elapsed()) / 1e3);
    });
    BulkWrite bulk(store);
    if (!builder.build() || !bulk.finish() || !store.closeDatabase())
        std::abort();
    std::fprintf(stderr, "  done in %.0f s, %.1f MB\n", double(clock.elapsed()) / 1e3,
                 double(folderBytes(part)) / (1024.0 * 1024.0));
    QString whole = target;
    whole.chop(1);
    if (!QDir().rename(part, whole))
        QDir(part).removeRecursively(); // another run finished it first
}

// Opens the breeder folder of that many stock animals, entering it first if it is not kept yet.
inline void useBreederFolder(int animals)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = breederFolder(animals);
    if (AppPaths::instance().basePath() == folder && store.isOpen(store::TableId::Basis))
        return;
    if (!QFileInfo::exists(folder))
        buildBreederFolder(animals);
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
}

// Opens a copy of the breeder folder made under the given folder (once), so
// that whatever the benchmark or the open writes leaves the kept one as it is.
inline void useBreederCopy(int animals, const QString &under)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString copy = under + QStringLiteral("/breeder%1/").arg(animals);
    if (AppPaths::instance().basePath() == copy && store.isOpen(store::TableId::Basis))
        return;
    if (!QFileInfo::exists(copy)) {
        if (!QFileInfo::exists(breederFolder(animals)))
            useBreederFolder(animals); // entered on first use
        QString from = breederFolder(animals);
        from.chop(1);
        QString to = copy;
        to.chop(1);
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to}) != 0)
            std::abort();
    }
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(copy);
    store.resetCodeBase();
    store.openDatabase();
}

} // namespace bench
