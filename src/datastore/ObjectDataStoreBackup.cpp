#include "ObjectDataStore.h"

#include "Engine.h"
#include "FileCopy.h"
#include "StoreCore.h"
#include "StoreSchema.h"
#include "TextFilesWithTableNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The tags the store declares for a table file; none for a file it does not know.
std::optional<QList<xbase::TagSpec>> declaredTags(const QString &fileName)
{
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

bool ObjectDataStore::isOpenedUnchanged(const QString &tablePath) const
{
    const QFileInfo wanted(tablePath);
    for (int i = 0; i < TableCount; ++i) {
        xbase::Table *table = m_core->handle(static_cast<TableId>(i));
        if (!table)
            continue;
        const QFileInfo opened(table->path());
        if (opened.fileName().compare(wanted.fileName(), Qt::CaseInsensitive) == 0
            && !wanted.canonicalFilePath().isEmpty() && opened.canonicalFilePath() == wanted.canonicalFilePath())
            return table->unchangedSinceOpen();
    }
    return false;
}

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
    xbase::Engine engine;
    for (const QFileInfo &file : files) {
        if (file.suffix().toLower() != QLatin1String("dbf") || isTextFileWithTableName(file.fileName()))
            continue;
        const QString copy = scratch.filePath(file.fileName());
        const auto tags = declaredTags(file.fileName());
        auto opened = tags ? engine.open(copy, *tags) : engine.open(copy);
        if (!opened)
            return Error::corrupt(tr("Die Tabelle %1 ist beschädigt oder nicht lesbar.").arg(file.fileName()),
                                  opened.error().text + QLatin1Char(' ') + opened.error().detail);
        if (auto closed = opened.value()->close(); !closed)
            return Error::corrupt(tr("Die Tabelle %1 ist beschädigt oder nicht lesbar.").arg(file.fileName()),
                                  closed.error().text + QLatin1Char(' ') + closed.error().detail);
    }
    return {};
}
