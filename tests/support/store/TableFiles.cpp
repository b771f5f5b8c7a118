#include "TableFiles.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>

TableFiles tableFiles()
{
    TableFiles files;
    const QDir folder(AppPaths::instance().basePath());
    const QStringList patterns{QStringLiteral("*.dbf"), QStringLiteral("*.fpt"), QStringLiteral("*.cdx")};
    for (const QFileInfo &info : folder.entryInfoList(patterns, QDir::Files)) {
        QFile file(info.filePath());
        files.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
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
