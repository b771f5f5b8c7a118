#include "Engine.h"

#include "CdxJournal.h"
#include "FolderSwap.h"
#include "TableImpl.h"
#include "TableRegistry.h"

#include "DiskFile.h"
#include "FileNames.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace xbase {

struct Engine::Private
{
    std::shared_ptr<TableRegistry> registry = std::make_shared<TableRegistry>();
    // The folders of its tables and changes: the empty journal kept for the
    // next change is theirs to remove, never another engine's folder's.
    QSet<QString> folders;

    Result<std::unique_ptr<Table>> adopt(Result<std::unique_ptr<TableImpl>> impl)
    {
        if (!impl)
            return impl.error();
        folders.insert(FileNames::folderOf(impl.value()->path()));
        impl.value()->attach(registry);
        return std::unique_ptr<Table>(new Table(std::move(impl.value())));
    }
};

Engine::Engine() : d(std::make_unique<Private>()) {}

Engine::~Engine()
{
    if (!FileTransaction::current())
        FileTransaction::releaseJournal(d->folders);
}

Result<std::unique_ptr<Table>> Engine::open(const QString &path)
{
    return d->adopt(TableImpl::open(path, std::nullopt));
}

Result<std::unique_ptr<Table>> Engine::open(const QString &path, const QList<TagSpec> &tags)
{
    return d->adopt(TableImpl::open(path, tags));
}

// Each table as open() would give it, but for its records and tags: those
// are read when the table is first used, so that opening a folder costs what
// its first reader needs.
std::vector<Result<std::unique_ptr<Table>>> Engine::openAll(const QList<OpenRequest> &requests)
{
    std::vector<Result<std::unique_ptr<Table>>> opened;
    opened.reserve(size_t(requests.size()));
    for (const OpenRequest &request : requests)
        opened.push_back(d->adopt(TableImpl::openLater(request.path, request.tags)));
    return opened;
}

Result<std::unique_ptr<Table>> Engine::create(const QString &path, const QList<FieldSpec> &fields,
                                              const QList<TagSpec> &tags)
{
    return d->adopt(TableImpl::create(path, fields, tags));
}

Result<void> Engine::beginTransaction(const QString &folder, FileTransaction::Mode mode)
{
    d->folders.insert(FileNames::cleanFolder(folder));
    std::weak_ptr<TableRegistry> registry = d->registry;
    return FileTransaction::begin(folder, mode, [registry](const QSet<FileKey> &files) {
        if (const auto tables = registry.lock()) {
            for (TableImpl *table : tables->tables())
                table->noteWrittenOut(files);
        }
    });
}

Result<void> Engine::commitTransaction(QStringList *touched, QStringList *created)
{
    return FileTransaction::commit([touched, created](const FileTransaction &failed) {
        if (touched)
            *touched = failed.touchedNames();
        if (created)
            *created = failed.createdNames();
    });
}

Result<void> Engine::rollbackTransaction(QStringList *touched, QStringList *created)
{
    if (touched && FileTransaction::current())
        *touched = FileTransaction::current()->touchedNames();
    if (created && FileTransaction::current())
        *created = FileTransaction::current()->createdNames();
    return FileTransaction::rollback();
}

Result<void> Engine::finishInterrupted(const QString &folder)
{
    // A swap of the folder's files (a restore) is settled before anything looks at them.
    if (auto settled = FolderSwap::finishInterrupted(folder); !settled)
        return settled;
    // A transaction a kill cut short goes first: it puts back files the steps below look at.
    if (auto recovered = FileTransaction::recover(folder); !recovered)
        return recovered;
    FileTransaction::removeLeftovers(folder);
    const QDir dir(folder);
    // Intent records and the temporaries of replacements begin with a dot; the
    // former index writer left "name.cdx.XXXXXX".
    static const QRegularExpression intent(QStringLiteral("^\\..+\\.replace$"));
    static const QRegularExpression temporary(QStringLiteral("^\\..+\\.(dbf|fpt|cdx|replace)\\.new$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    static const QRegularExpression journal(QStringLiteral("^\\..+\\.pages$"));
    Result<void> outcome;
    for (const QString &name : names) {
        if (intent.match(name).hasMatch()) {
            if (auto finished = DiskFile::finishReplacement(dir.filePath(name)); !finished && outcome)
                outcome = finished;
        } else if (journal.match(name).hasMatch()) {
            if (auto finished = CdxJournal::finish(dir.filePath(name)); !finished && outcome)
                outcome = finished;
        }
    }
    if (!outcome)
        return outcome; // a temporary an unfinished record names must stay
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch() || FileNames::isFormerIndexTemporary(name))
            QFile::remove(dir.filePath(name)); // best effort: a leftover is harmless
    }
    return {};
}

// Every table is tried even after a failure; the first failure is reported.
Result<void> Engine::flushAll()
{
    Result<void> outcome;
    for (TableImpl *table : d->registry->tables()) {
        if (!table->isOpen())
            continue;
        if (auto flushed = table->flush(true); !flushed && outcome)
            outcome = flushed;
    }
    return outcome;
}

Result<void> Engine::closeAll()
{
    if (!FileTransaction::current())
        FileTransaction::releaseJournal(d->folders);
    Result<void> outcome;
    for (TableImpl *table : d->registry->tables()) {
        if (auto closed = table->close(); !closed && outcome)
            outcome = closed;
    }
    return outcome;
}

void Engine::holdIndexWrites()
{
    d->registry->setHoldIndexWrites(true);
}

void Engine::writeHeldIndexes()
{
    d->registry->setHoldIndexWrites(false);
    for (TableImpl *table : d->registry->tables())
        table->writeHeldIndex();
}

void Engine::setExclusive(bool) {}
void Engine::unlockAll() {}
void Engine::optimizeAll() {}
void Engine::optimizeStart() {}
void Engine::optimizeSuspend() {}

} // namespace xbase
