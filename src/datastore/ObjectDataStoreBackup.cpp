/*
 * Flushes the open tables to disk, tells whether a given table file is open and unchanged, and
 * checks a folder of table files by opening them. flushDatabase refuses while the core is
 * stranded, so half-written tables are not copied. checkTablesIn copies the .dbf, .cdx and .fpt
 * files into a temporary folder and opens them there. readTablesIn opens the files where they lie
 * and also reads every memo. Both use openEachTable, which stops at the first table that fails.
 */
#include "ObjectDataStore.h"

#include "Engine.h"
#include "FileCopy.h"
#include "StoreCore.h"
#include "StoreSchema.h"
#include "Table.h"
#include "TextFilesWithTableNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The tags the store declares for a table file; none for a file it does not know.
std::optional<QList<xbase::TagSpec>> declaredTags(const QString &fileName)
{
    // Matches against the lowercased file name. A schema whose file name has capitals would never
    // match, and that table would then be opened without declared tags.
    for (int i = 0; i < ObjectDataStore::TableCount; ++i) {
        const storeschema::TableSchema &schema = storeschema::table(static_cast<ObjectDataStore::TableId>(i));
        if (schema.file == fileName.toLower())
            return schema.tags;
    }
    return std::nullopt;
}

} // namespace

Result<void> ObjectDataStore::flushDatabase()
{
    // With no engine nothing is open, so there is nothing to flush and the call succeeds.
    xbase::Engine *engine = m_core->engineIfAny();
    if (!engine)
        return {};
    // A copy now would keep tables half changed.
    if (m_core->stranded())
        return Error::io(StoreCore::strandedText());
    if (auto flushed = engine->flushAll(); !flushed)
        return Error::io(tr("Die Datenbank konnte nicht auf die Festplatte geschrieben werden."),
                         flushed.error().text + QLatin1Char(' ') + flushed.error().detail);
    return {};
}

// Returns false when no open table matches. A file that does not exist has an empty canonical
// path, so it can never match either.
bool ObjectDataStore::isOpenedUnchanged(const QString &tablePath) const
{
    const QFileInfo wanted(tablePath);
    for (int i = 0; i < TableCount; ++i) {
        xbase::Table *table = m_core->handle(static_cast<TableId>(i));
        if (!table)
            continue;
        const QFileInfo opened(table->path());
        // The file name must match ignoring case, and the canonical paths must be equal. The first
        // table that passes decides the result.
        if (opened.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0
            && !wanted.canonicalFilePath().isEmpty() && opened.canonicalFilePath() == wanted.canonicalFilePath())
            return table->unchangedSinceOpen();
    }
    return false;
}

namespace {

Error unreadable(const QString &fileName, const Error &why)
{
    return Error::corrupt(ObjectDataStore::tr("Die Tabelle %1 ist beschädigt oder nicht lesbar.").arg(fileName),
                          why.text + QLatin1Char(' ') + why.detail);
}

// Opens each table of the folder as the store would; everyRow: what opening
// found damaged is a failure too, and every memo of every row is read.
Result<void> openEachTable(const QString &folder, bool everyRow)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.dbf")}, QDir::Files | QDir::Hidden);
    xbase::Engine engine;
    for (const QFileInfo &file : files) {
        // Text files carrying a table name are skipped, not opened as tables.
        if (isTextFileWithTableName(file.fileName()))
            continue;
        const auto tags = declaredTags(file.fileName());
        auto opened = tags ? engine.open(file.absoluteFilePath(), *tags) : engine.open(file.absoluteFilePath());
        if (!opened)
            return unreadable(file.fileName(), opened.error());
        xbase::Table &table = *opened.value();
        if (everyRow) {
            // Damage noticed while opening is reported as a failure here only when every row is
            // read; otherwise just a failed open or close counts.
            if (const QList<Error> damage = table.takeNotices(); !damage.isEmpty())
                return unreadable(file.fileName(), damage.first());
            if (auto read = table.readEveryMemo(); !read)
                return unreadable(file.fileName(), read.error());
        }
        if (auto closed = table.close(); !closed)
            return unreadable(file.fileName(), closed.error());
    }
    return {};
}

} // namespace

Result<void> ObjectDataStore::checkTablesIn(const QString &folder)
{
    // Opening rewrites index files; the copy takes that.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Error::io(tr("Die Tabellen konnten nicht geprüft werden."), scratch.errorString());
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (auto copied = FileCopy::withTime(file.absoluteFilePath(), scratch.filePath(file.fileName())); !copied)
            return Error::io(tr("Die Tabellen konnten nicht geprüft werden."), copied.error().detail);
    }
    // The scratch folder and its copies are removed when scratch goes out of scope, after the
    // check.
    return openEachTable(scratch.path(), false);
}

Result<void> ObjectDataStore::readTablesIn(const QString &folder)
{
    return openEachTable(folder, true);
}
