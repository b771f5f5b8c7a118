/*
 * Checks a folder of backup table files, prepares a staging folder and swaps its files into the
 * data folder. check works on lower-case file names: it sorts out foreign, orphaned and missing
 * files, then has ObjectDataStore::readTablesIn open every table. prepare runs check and creates
 * an empty table in staging for each schema table that the data folder holds and the backup lacks,
 * keeping their names in m_madeEmpty. swapIn passes those names as the notes of its FolderSwap
 * plan, so prepare must run on the same staging folder before it. putBackSafetyCopy builds the
 * same plan with no notes and leaves the store closed.
 */
#include "BackupRestore.h"

#include "Engine.h"
#include "FileTransaction.h"
#include "FolderSwap.h"
#include "ObjectDataStore.h"
#include "StoreCore.h"
#include "StoreSchema.h"
#include "Table.h"
#include "TextFilesWithTableNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace {

const QStringList &restoreTablePatterns()
{
    // Only these three suffixes count as table files; the static list is built once and shared by
    // every caller.
    static const QStringList patterns{QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")};
    return patterns;
}

QFileInfoList restoreTableFiles(const QString &folder)
{
    // Hidden files are listed as well, so a hidden table file cannot escape the checks or the
    // move.
    return QDir(folder).entryInfoList(restoreTablePatterns(), QDir::Files | QDir::Hidden, QDir::Name);
}

// The store's table of a lower-case file name without its suffix.
std::optional<store::TableId> storeTableNamed(const QString &base)
{
    // The comparison is exact, so callers pass the base name in lower case; for a schema file
    // named x.dbf, "x" matches and "X" does not.
    for (int i = 0; i < store::TableCount; ++i) {
        const auto id = static_cast<store::TableId>(i);
        if (QFileInfo(storeschema::table(id).file).completeBaseName() == base)
            return id;
    }
    return std::nullopt;
}

bool tableNeedsMemo(store::TableId id)
{
    // A table needs a memo file as soon as any one of its fields is a memo field.
    const auto &fields = storeschema::table(id).fields;
    return std::any_of(fields.cbegin(), fields.cend(),
                       [](const xbase::FieldSpec &field) { return field.type == xbase::FieldType::Memo; });
}

QString sortedNames(QStringList names)
{
    // The list is taken by value, so sorting leaves the caller's list alone and gives each message
    // a fixed order.
    names.sort();
    return names.join(QStringLiteral(", "));
}

} // namespace

BackupRestore::BackupRestore(ObjectDataStore &store) : m_store(store) {}

bool BackupRestore::isStoreFile(const QString &fileName)
{
    const QFileInfo file(fileName);
    // A text file named like a table counts whatever its suffix.
    if (isTextFileWithTableName(file.fileName()))
        return true;
    // Any other file needs one of the three suffixes and a base name that is a schema table's.
    return restoreTablePatterns().contains(QStringLiteral("*.") + file.suffix().toLower())
        && storeTableNamed(file.completeBaseName().toLower()).has_value();
}

Result<void> BackupRestore::check(const QString &folder)
{
    // Every later lookup goes through these lower-case names, including the lookups of schema file
    // names.
    QSet<QString> present; // lower case
    QStringList foreign, orphans, missing;
    const QFileInfoList files = restoreTableFiles(folder);
    for (const QFileInfo &file : files) {
        const QString lower = file.fileName().toLower();
        // A second file of a name in another case would be a second table of one name.
        if (!isStoreFile(lower) || present.contains(lower))
            foreign.append(file.fileName());
        else
            present.insert(lower);
    }
    // Only files accepted in the first pass are looked at, so a foreign file is not also reported
    // as an orphan; x.cdx with no x.dbf beside it is an orphan.
    for (const QFileInfo &file : files) {
        const QString base = file.completeBaseName().toLower();
        if (file.suffix().toLower() != QLatin1String("dbf") && present.contains(file.fileName().toLower())
            && !present.contains(base + QStringLiteral(".dbf")))
            orphans.append(file.fileName());
    }
    // The stock table is the only table that must be present; another missing table is filled in
    // by prepare.
    const QString stock = storeschema::table(store::TableId::Basis).file;
    if (!present.contains(stock))
        missing.append(stock);
    // A table present with memo fields needs its .fpt file present too.
    for (int i = 0; i < store::TableCount; ++i) {
        const auto id = static_cast<store::TableId>(i);
        const QString memo = QFileInfo(storeschema::table(id).file).completeBaseName() + QStringLiteral(".fpt");
        if (present.contains(storeschema::table(id).file) && tableNeedsMemo(id) && !present.contains(memo))
            missing.append(memo);
    }
    QStringList lines;
    if (!missing.isEmpty())
        lines.append((missing.size() == 1 ? tr("Es fehlt: %1") : tr("Es fehlen: %1")).arg(sortedNames(missing)));
    if (!orphans.isEmpty())
        lines.append(tr("Ohne ihre Tabelle: %1").arg(sortedNames(orphans)));
    if (!foreign.isEmpty())
        lines.append(tr("Keine Tabelle von Quiekbuch II: %1").arg(sortedNames(foreign)));
    // Any reported problem ends the check before a table is opened; only a complete set goes on to
    // readTablesIn.
    if (!lines.isEmpty())
        return Error::corrupt(tr("Die Sicherungskopie ist keine vollständige Sicherung der Datenbank."),
                              lines.join(QLatin1Char('\n')));
    return ObjectDataStore::readTablesIn(folder);
}

Result<QStringList> BackupRestore::prepare(const QString &staging)
{
    // Cleared first, so a failed prepare leaves no names from an earlier call for swapIn to
    // record.
    m_madeEmpty.clear();
    if (auto checked = check(staging); !checked)
        return checked.error();
    QSet<QString> staged, current;
    for (const QFileInfo &file : restoreTableFiles(staging))
        staged.insert(file.fileName().toLower());
    for (const QFileInfo &file : restoreTableFiles(m_store.dataFolder()))
        current.insert(file.fileName().toLower());
    xbase::Engine engine;
    for (int i = 0; i < store::TableCount; ++i) {
        const auto &schema = storeschema::table(static_cast<store::TableId>(i));
        // Example: the backup lacks t.dbf and the data folder holds it, so an empty t.dbf is made
        // in staging and will replace today's t.dbf. A table missing from both is skipped.
        if (staged.contains(schema.file) || !current.contains(schema.file))
            continue;
        auto made = engine.create(staging + QLatin1Char('/') + schema.file, schema.fields, schema.tags);
        // The new table is closed at once, and a failure to create it or to close it both end up
        // in done.
        const Result<void> done = made ? made.value()->close() : Result<void>(made.error());
        // Returns at the first failure; tables made before it stay in staging and in m_madeEmpty.
        if (!done)
            return Error::io(ObjectDataStore::tr("Die Tabelle %1 konnte nicht angelegt werden.").arg(schema.file),
                             done.error().text + QLatin1Char(' ') + done.error().detail);
        m_madeEmpty.append(schema.file);
    }
    return m_madeEmpty;
}

QString BackupRestore::madeEmptyText(const QStringList &tables)
{
    return tr("Diese Tabellen fehlten in der Sicherungskopie und sind jetzt leer: %1")
        .arg(tables.join(QStringLiteral(", ")));
}

namespace {

// The staged files put in place of the current files of their tables; the
// current ones move to keep. Tables that do not come stay as they are.
xbase::FolderSwap::Plan swapPlan(const QString &data, const QString &staging, const QString &keep,
                                 const QString &label, const QStringList &notes, const QString &kind)
{
    // staging is removed once the change succeeds, and keep is removed if the change is undone.
    xbase::FolderSwap::Plan plan{
        .label = label, .moves = {}, .dropAfter = {staging}, .dropIfUndone = {keep}, .notes = notes, .kind = kind};
    // Keyed by lower-case base name, so all files of a table leave together: if staging brings
    // only t.dbf, the current t.dbf, t.cdx and t.fpt all move to keep.
    QSet<QString> arriving;
    for (const QFileInfo &file : restoreTableFiles(staging))
        arriving.insert(file.completeBaseName().toLower());
    for (const QFileInfo &file : restoreTableFiles(data)) {
        if (arriving.contains(file.completeBaseName().toLower()))
            plan.moves.append({file.absoluteFilePath(), keep + QLatin1Char('/') + file.fileName()});
    }
    // Every staged file moves in under its own name, with its size recorded in the move.
    for (const QFileInfo &file : restoreTableFiles(staging))
        plan.moves.append({file.absoluteFilePath(), data + QLatin1Char('/') + file.fileName(), file.size()});
    return plan;
}

QString causeOf(const Result<void> &failed)
{
    // Gives an empty text when the result holds no error.
    return failed ? QString() : failed.error().text + QStringLiteral(": ") + failed.error().detail;
}

} // namespace

Result<void> BackupRestore::swapIn(const QString &staging, const QString &keep, const QString &backupName)
{
    const QString data = QDir::cleanPath(m_store.dataFolder());
    // A change whose take-back failed is owed to the old tables first: the next start puts it back.
    Result<void> closed = m_store.flushDatabase();
    // The store is closed only after the flush succeeded; either failure removes staging and
    // returns before any file moves.
    if (closed && !m_store.closeDatabase())
        closed = Error::io(tr("Die Datenbank konnte nicht geschlossen werden.\nDie Sicherungskopie wurde nicht "
                              "eingespielt."));
    if (!closed) {
        QDir(staging).removeRecursively();
        return closed;
    }
    const auto swapped = xbase::FolderSwap::run(data, swapPlan(data, staging, keep, backupName, m_madeEmpty, {}));
    // The code base is reset whatever the swap's outcome, before the data folder is checked for a
    // stranded change.
    m_store.resetCodeBase();
    // When the folder is left stranded, the function returns before openDatabase, so the store
    // stays closed.
    if (xbase::FileTransaction::stranded(data))
        return Error::io(tr("Die Sicherungskopie konnte nicht eingespielt werden, und die schon verschobenen Dateien "
                            "konnten nicht zurückgelegt werden.\n\nBitte beenden Sie Quiekbuch II und starten Sie es "
                            "neu: Beim Start wird die Wiederherstellung abgeschlossen oder zurückgenommen, und eine "
                            "Meldung sagt Ihnen, welches von beiden. Bis dahin wird nichts gespeichert."),
                         causeOf(swapped));
    // The store reopens both after a success and after a failure whose moves were all taken back.
    m_store.openDatabase();
    if (!swapped)
        return Error::io(tr("Die Sicherungskopie konnte nicht eingespielt werden. Die Tabellen sind unverändert."),
                         causeOf(swapped));
    return {};
}

Result<void> BackupRestore::putBackSafetyCopy(const QString &staging, const QString &keep, const QString &safety)
{
    const QString data = QDir::cleanPath(m_store.dataFolder());
    // Used only for failures before any file moves; it removes staging and passes the error on.
    const auto refused = [&staging](const Error &why) {
        QDir(staging).removeRecursively();
        return why;
    };
    // Nothing is swapped while an earlier change is still stranded.
    if (m_store.isStranded())
        return refused(Error::io(StoreCore::strandedText()));
    // Unlike swapIn there is no flush here, and the store is not reopened on any path below.
    if (!m_store.closeDatabase())
        return refused(Error::io(tr("Die Datenbank konnte nicht geschlossen werden.\nDie Sicherheitskopie wurde "
                                    "nicht eingespielt.")));
    const auto swapped = xbase::FolderSwap::run(data, swapPlan(data, staging, keep, safety, {}, safetyCopyKind()));
    if (xbase::FileTransaction::stranded(data))
        return Error::io(tr("Die Sicherheitskopie konnte nicht eingespielt werden, und die schon verschobenen Dateien "
                            "konnten nicht zurückgelegt werden.\n\nBeim nächsten Start wird das Einspielen "
                            "abgeschlossen oder zurückgenommen, und eine Meldung sagt Ihnen, welches von beiden."),
                         causeOf(swapped));
    if (!swapped)
        return Error::io(tr("Die Sicherheitskopie konnte nicht eingespielt werden. Die Tabellen sind unverändert."),
                         causeOf(swapped));
    return {};
}
