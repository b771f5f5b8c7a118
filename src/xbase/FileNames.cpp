/*
 * Resolves table file names on disk with case ignored, builds companion names whose extension
 * follows the case of the table's own, recognises leftover index temporaries by their random
 * suffix, and turns folder names into one form. findExisting asks a FolderSnapshot covering the
 * folder before it looks at the disk. cleanFolder keeps a small per-thread cache, and folderOf
 * goes through it.
 */
#include "FileNames.h"

#include "FolderSnapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace xbase::FileNames {

QString findExisting(const QString &path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    // With a covering snapshot, an exact listed match returns at once. Otherwise the disk decides
    // for the exact name, and only after that does a listed name in another case count.
    if (const FolderSnapshot *snapshot = FolderSnapshot::covering(folder.path())) {
        // A listed file of exactly this name needs no look at the disk.
        const QString listed = snapshot->find(info.fileName());
        if (listed == info.fileName())
            return path;
        if (info.exists())
            return info.isFile() ? path : QString();
        if (!listed.isEmpty())
            return folder.filePath(listed);
        // Not listed: it may have come in another case since the listing was taken.
    }
    if (info.exists())
        return info.isFile() ? path : QString();
    // Last resort: scan the folder, hidden files included, and take the first name that equals the
    // asked one with case ignored. The Files filter leaves out a folder of that name.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

bool isFormerIndexTemporary(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.cdx\\.([A-Za-z0-9]{6})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    // A digit, or upper and lower case mixed beyond a capital first letter: no word.
    const QString random = match.captured(1);
    const bool digit = std::any_of(random.begin(), random.end(), [](QChar c) { return c.isDigit(); });
    const bool lower = std::any_of(random.begin(), random.end(), [](QChar c) { return c.isLower(); });
    // Examples: "a1b2c3" has a digit and gives true; "bAckup" has lower case and an inner capital
    // and gives true; "Backup" and "BACKUP" give false.
    const bool innerUpper = std::any_of(random.begin() + 1, random.end(), [](QChar c) { return c.isUpper(); });
    return digit || (lower && innerUpper);
}

QString existingCompanion(const QString &tablePath, const QString &lowerExtension)
{
    return findExisting(companionName(tablePath, lowerExtension));
}

QString companionName(const QString &tablePath, const QString &lowerExtension)
{
    const QFileInfo table(tablePath);
    const QString suffix = table.suffix();
    // Upper case only when the suffix has letters and all of them are capitals. "BASIS.DBF" with
    // "fpt" gives "BASIS.FPT"; "Basis.Dbf", or a table without a suffix, keeps "fpt".
    const bool upper = !suffix.isEmpty() && suffix == suffix.toUpper() && suffix != suffix.toLower();
    const QString base = table.absolutePath() + QLatin1Char('/') + table.completeBaseName() + QLatin1Char('.');
    return base + (upper ? lowerExtension.toUpper() : lowerExtension);
}

QString companion(const QString &tablePath, const QString &lowerExtension)
{
    const QString existing = existingCompanion(tablePath, lowerExtension);
    return existing.isEmpty() ? companionName(tablePath, lowerExtension) : existing;
}

QString cleanFolder(const QString &folder)
{
    // A folder is asked for with and without its slash, by the tables and by the store.
    thread_local std::array<std::pair<QString, QString>, 4> asked;
    thread_local size_t next = 0;
    // The null check stops an empty argument from matching a slot not yet used. An empty QString
    // equals a null one, so without it the call would return a null clean name.
    for (const auto &[name, clean] : asked) {
        if (!name.isNull() && name == folder)
            return clean;
    }
    QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Trailing slashes are cut, but a lone "/" stays.
    while (clean.size() > 1 && clean.endsWith(QLatin1Char('/')))
        clean.chop(1);
    // The four slots are replaced round robin, so a fifth distinct folder overwrites the first one
    // stored.
    asked[next] = {folder, clean};
    next = (next + 1) % asked.size();
    return clean;
}

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // No slash gives the current folder, and a slash at the start gives the root: "basis.dbf" →
    // cleaned ".", "/basis.dbf" → "/", "/d/x.dbf" → "/d".
    return cleanFolder(slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash));
}

QString plainName(const QString &path)
{
    // Without a slash, lastIndexOf gives -1, so the whole string comes back.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace xbase::FileNames
