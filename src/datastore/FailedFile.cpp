/*
 * Turns an error detail that mentions a file in the data folder into a translated message about
 * what could not be written: the change journal, an index of a table, or a table. named cuts the
 * bare file name out of the detail. tableOf maps that name back to the schema file with the same
 * base name. writeText chooses the message by the file's suffix and falls back to the caller's
 * table when the suffix tells nothing.
 */
#include "FailedFile.h"

#include "FileTransaction.h"
#include "StoreSchema.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
struct FailedFileTexts
{
    // Gives tr() the ObjectDataStore translation context, so these texts sit with the store's
    // other messages.
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
};

// The table whose file this is, as the schema names it.
QString tableOf(const QString &name)
{
    const QString base = QFileInfo(name).completeBaseName();
    for (int i = 0; i < store::TableCount; ++i) {
        const QString &file = storeschema::table(static_cast<store::TableId>(i)).file;
        // The base names are compared without regard to case, so "PETS.CDX" finds a schema file
        // whose base name is "pets".
        if (QFileInfo(file).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return file;
    }
    // No schema table matched, so the base name gets ".dbf" added: "foo.cdx" gives "foo.dbf".
    return base + QStringLiteral(".dbf");
}
} // namespace

namespace failedfile {

QString named(const QString &dataFolder, const QString &detail)
{
    QString folder = dataFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // A failure passed up names the file it befell last: "index: journal: cause".
    const qsizetype at = detail.lastIndexOf(folder);
    // The detail names no file in the folder, so the name is empty.
    if (at < 0)
        return {};
    const qsizetype start = at + folder.size();
    qsizetype end = start;
    // The name ends at the first colon, slash or blank. With folder "/data" and detail "x:
    // /data/pets.cdx: full", the folder becomes "/data/" and the result is "pets.cdx".
    while (end < detail.size() && detail.at(end) != QLatin1Char(':') && detail.at(end) != QLatin1Char('/')
           && !detail.at(end).isSpace())
        ++end;
    return detail.mid(start, end - start);
}

QString writeText(const QString &dataFolder, const QString &detail, std::optional<store::TableId> table)
{
    const QString name = named(dataFolder, detail);
    if (xbase::FileTransaction::isOwnFile(name))
        return FailedFileTexts::tr("Fehler beim Schreiben in das Änderungsprotokoll der Datenbank (%1)!").arg(name);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QStringLiteral("cdx"))
        return FailedFileTexts::tr("Fehler beim Schreiben in den Index %1 der Tabelle %2!").arg(name, tableOf(name));
    if (suffix == QStringLiteral("dbf") || suffix == QStringLiteral("fpt"))
        return FailedFileTexts::tr("Fehler beim Schreiben in die Tabelle %1!").arg(tableOf(name));
    // Not a journal, index or table file: the caller's table if one was given, otherwise the raw
    // name found in the detail.
    const QString file = table ? storeschema::table(*table).file : name;
    return FailedFileTexts::tr("Fehler beim Schreiben in die Tabelle %1!").arg(file);
}

} // namespace failedfile
