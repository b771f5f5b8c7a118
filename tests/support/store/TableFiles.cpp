/*
 * Takes and restores byte snapshots of a data folder, and names the files in which two snapshots
 * differ. tableFiles reads the configured folder's table, memo and index files. folderFiles reads
 * the same kinds of file plus hidden dot files. putFolderFiles writes a folderFiles snapshot back
 * and deletes what the snapshot lacks.
 */
#include "TableFiles.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TableFiles tableFiles()
{
    TableFiles files;
    const QDir folder(AppPaths::instance().basePath());
    const QStringList patterns{QStringLiteral("*.dbf"), QStringLiteral("*.fpt"), QStringLiteral("*.cdx")};
    for (const QFileInfo &info : folder.entryInfoList(patterns, QDir::Files)) {
        QFile file(info.filePath());
        // A file that cannot be read still gets an entry, holding a marker text instead of its
        // bytes, so it still takes part in a comparison.
        files.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

TableFiles folderFiles(const QString &folder)
{
    TableFiles files;
    const QDir dir(folder);
    // Without QDir::Hidden, QDir would not list the dot files at all.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        // The suffix is the text after the last dot, lowercased, so "TIER.DBF" counts; a name with
        // no dot yields the whole name.
        const QString suffix = name.section(QLatin1Char('.'), -1).toLower();
        if (suffix == QLatin1String("dbf") || suffix == QLatin1String("fpt") || suffix == QLatin1String("cdx")
            || name.startsWith(QLatin1Char('.'))) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files[name] = file.readAll();
        }
    }
    return files;
}

void putFolderFiles(const QString &folder, const TableFiles &files)
{
    const QDir dir(folder);
    // Only files that pass folderFiles' own filter can be removed, so files of other kinds in the
    // folder are left alone.
    for (const QString &name : folderFiles(folder).keys())
        if (!files.contains(name))
            QFile::remove(dir.filePath(name));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(dir.filePath(it.key()));
        // ASSERT macros in a void function return on the first failure, which leaves the remaining
        // files unwritten.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(it.value()), it.value().size());
    }
}

QStringList tableFileDifferences(const TableFiles &expected, const TableFiles &actual)
{
    QStringList names;
    for (auto file = expected.cbegin(); file != expected.cend(); ++file) {
        const auto other = actual.constFind(file.key());
        if (other == actual.cend())
            names.append(file.key() + QStringLiteral(" (gone)"));
        else if (*other != *file)
            names.append(file.key());
    }
    for (auto file = actual.cbegin(); file != actual.cend(); ++file) {
        if (!expected.contains(file.key()))
            names.append(file.key() + QStringLiteral(" (new)"));
    }
    return names;
}
