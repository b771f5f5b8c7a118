#include "TempFolder.h"

#include <QDir>
#include <QFileInfo>

namespace TempFolder {

int empty(const QString &folder)
{
    if (folder.trimmed().isEmpty() || QDir::isRelativePath(folder))
        return -1;
    const QString path = QDir::cleanPath(folder);
    // A link in place of the folder itself would lead the deletion elsewhere.
    const QFileInfo base(path);
    if (base.isSymLink() || !base.isDir())
        return -1;
    int removed = 0;
    const QDir dir(path);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        if (QFile::remove(dir.filePath(entry.fileName())))
            ++removed;
    }
    return removed;
}

} // namespace TempFolder
