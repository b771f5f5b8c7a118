#include "ObjectDataStore.h"

#include "StoreReporter.h"
#include "StoreSchema.h"
#include "TableRows.h"
#include "AppPaths.h"
#include "ProgramSettings.h"
#include "SingletonRegistry.h"
#include "Engine.h"

#include <QDir>
#include <QtDebug>

namespace {
std::unique_ptr<ObjectDataStore> &holder()
{
    static std::unique_ptr<ObjectDataStore> store;
    return store;
}
} // namespace

ObjectDataStore &ObjectDataStore::instance()
{
    if (!holder()) {
        holder().reset(new ObjectDataStore);
        SingletonRegistry::add([] { holder().reset(); });
    }
    return *holder();
}

ObjectDataStore::ObjectDataStore()
    : m_engine(std::make_unique<xbase::Engine>()), m_speciesName(tr("Cavia aperea f. porcellus"))
{
}

ObjectDataStore::~ObjectDataStore()
{
    // Tables go before the engine that knows them.
    for (auto &table : m_tables)
        table.reset();
}

void ObjectDataStore::setReporter(StoreReporter *reporter)
{
    m_reporter = reporter;
}

bool ObjectDataStore::isOpen(TableId id) const
{
    return handle(id) != nullptr;
}

xbase::Engine &ObjectDataStore::engine()
{
    if (!m_engine)
        m_engine = std::make_unique<xbase::Engine>();
    return *m_engine;
}

QString ObjectDataStore::dataFolder() const
{
    QString folder = AppPaths::instance().basePath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString ObjectDataStore::existingFile(const QString &lowerName) const
{
    // A folder copied from Windows may hold BASIS.DBF.
    const QStringList files = QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        if (file.toLower() == lowerName)
            return dataFolder() + file;
    }
    return QString();
}

xbase::Table *ObjectDataStore::table(TableId id)
{
    if (!handle(id))
        openGroup(storeschema::groupOf(id));
    return handle(id);
}

void ObjectDataStore::openGroup(TableGroup group)
{
    for (const TableId id : storeschema::group(group).tables)
        openTable(id);
    if (group == TableGroup::Herkunft)
        ensureMyBreeding();
}

void ObjectDataStore::openTable(TableId id)
{
    auto &slot = m_tables[static_cast<int>(id)];
    if (slot)
        return;
    const storeschema::TableSchema &schema = storeschema::table(id);
    const QString existing = existingFile(schema.file);
    if (!existing.isEmpty()) {
        // A file that cannot be read is left exactly as it is: creating an empty
        // table over it would destroy whatever can still be rescued.
        auto opened = engine().open(existing, schema.tags);
        if (opened)
            slot = std::move(opened.value());
        else
            reportOnce(id, tr("Die Tabelle %1 ist beschädigt oder nicht lesbar. Sie wird nicht verändert, "
                              "ihre Daten stehen aber nicht zur Verfügung.\nBitte überprüfen Sie die Datenbank "
                              "oder spielen Sie eine Sicherung zurück."),
                       opened.error().text + QLatin1Char(' ') + opened.error().detail);
        return;
    }
    auto created = engine().create(dataFolder() + schema.file, schema.fields, schema.tags);
    if (created)
        slot = std::move(created.value());
    else
        reportOnce(id, tr("Die Tabelle %1 konnte nicht angelegt werden."),
                   created.error().text + QLatin1Char(' ') + created.error().detail);
}

void ObjectDataStore::closeGroup(TableGroup group)
{
    for (const TableId id : storeschema::group(group).tables) {
        auto &slot = m_tables[static_cast<int>(id)];
        if (!slot)
            continue;
        if (const auto closed = slot->close(); !closed)
            reportWriteFailure(id, closed.error().text + QLatin1Char(' ') + closed.error().detail);
        slot.reset();
    }
}

bool ObjectDataStore::appendRow(TableId id, const std::function<void(rows::FieldWriter &)> &fill)
{
    xbase::Table *t = table(id);
    if (!t)
        return false;
    t->appendStart();
    t->blank();
    rows::FieldWriter writer(*t);
    fill(writer);
    if (writer.ok()) {
        const xbase::Status appended = t->append();
        if (appended == xbase::Status::Duplicate)
            writer.fail(QStringLiteral("key already taken"));
        else if (appended != xbase::Status::Ok)
            writer.fail(t->lastError());
    }
    if (!writer.ok())
        reportWriteFailure(id, writer.failure());
    return writer.ok();
}

bool ObjectDataStore::writeRow(TableId id, const std::function<void(rows::FieldWriter &)> &fill)
{
    xbase::Table *t = handle(id);
    if (!t)
        return false;
    rows::FieldWriter writer(*t);
    fill(writer);
    if (!writer.ok())
        reportWriteFailure(id, writer.failure());
    return writer.ok();
}

bool ObjectDataStore::packTable(TableId id, bool compressMemo)
{
    xbase::Table *t = table(id);
    if (!t)
        return false;
    xbase::Status status = t->pack();
    if (status == xbase::Status::Ok && compressMemo)
        status = t->memoCompress();
    if (status != xbase::Status::Ok)
        reportWriteFailure(id, t->lastError());
    return status == xbase::Status::Ok;
}

void ObjectDataStore::reportWriteFailure(TableId id, const QString &detail)
{
    warn(tr("Datenbankfehler"),
         tr("Fehler beim Schreiben in die Tabelle %1!").arg(storeschema::table(id).file) + QStringLiteral("\n\n") +
             detail);
}

void ObjectDataStore::reportOnce(TableId id, const QString &text, const QString &detail)
{
    if (m_reported.contains(static_cast<int>(id)))
        return;
    m_reported.insert(static_cast<int>(id));
    warn(tr("Datenbankfehler"), text.arg(storeschema::table(id).file) + QStringLiteral("\n\n") + detail.trimmed());
}

void ObjectDataStore::warn(const QString &title, const QString &text)
{
    if (m_reporter)
        m_reporter->warning(title, text);
    else
        qWarning().noquote() << title << text;
}

void ObjectDataStore::inform(const QString &title, const QString &text)
{
    if (m_reporter)
        m_reporter->information(title, text);
    else
        qInfo().noquote() << title << text;
}

QString ObjectDataStore::datePicture()
{
    return ProgramSettings::instance().readString(SettingId::Ddmmccyy);
}
