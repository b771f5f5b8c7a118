#include "FileNames.h"

#include "FolderSnapshot.h"

#include <QDir>
#include <QFileInfo>

namespace xbase::FileNames {

QString findExisting(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile() ? path : QString();
    const QDir folder = info.absoluteDir();
    if (const FolderSnapshot *snapshot = FolderSnapshot::covering(folder.path())) {
        const QString name = snapshot->find(info.fileName());
        return name.isEmpty() ? QString() : folder.filePath(name);
    }
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

QString companion(const QString &tablePath, const QString &lowerExtension)
{
    const QFileInfo table(tablePath);
    const QString suffix = table.suffix();
    const bool upper = !suffix.isEmpty() && suffix == suffix.toUpper() && suffix != suffix.toLower();
    const QString base = table.absolutePath() + QLatin1Char('/') + table.completeBaseName() + QLatin1Char('.');
    const QString wanted = base + (upper ? lowerExtension.toUpper() : lowerExtension);
    const QString existing = findExisting(wanted);
    return existing.isEmpty() ? wanted : existing;
}

} // namespace xbase::FileNames
