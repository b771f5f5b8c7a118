/*
 * Resolves a stored picture path in three tries: the path itself, then its file name in the
 * picture folder, then a case-insensitive match in that folder.
 */
#include "PicturePath.h"

#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace PicturePath {

QString fileName(const QString &path)
{
    // With neither separator both searches give -1 and the whole path is kept; "C:\pix\a.jpg"
    // gives "a.jpg".
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

QString resolve(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).isFile())
        return path;
    const QString name = fileName(path);
    const QString candidate = AppPaths::instance().picturePath(name);
    // An empty name, from a path ending in a separator, stops here with the folder candidate.
    if (name.isEmpty() || QFileInfo(candidate).isFile())
        return candidate;
    const QDir folder(AppPaths::instance().pixDir());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    const auto match = std::find_if(files.cbegin(), files.cend(), [&](const QString &file) {
        return file.compare(name, Qt::CaseInsensitive) == 0;
    });
    // Without a match the unfound candidate comes back, so callers still have to check that the
    // file exists.
    return match == files.cend() ? candidate : folder.filePath(*match);
}

} // namespace PicturePath
