#include "Engine.h"

#include "CdxJournal.h"
#include "TableImpl.h"
#include "TableRegistry.h"

#include "DiskFile.h"
#include "FileNames.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace xbase {

struct Engine::Private
{
    std::shared_ptr<TableRegistry> registry = std::make_shared<TableRegistry>();

    Result<std::unique_ptr<Table>> adopt(Result<std::unique_ptr<TableImpl>> impl)
    {
        if (!impl)
            return impl.error();
        impl.value()->attach(registry);
        return std::unique_ptr<Table>(new Table(std::move(impl.value())));
    }
};

Engine::Engine() : d(std::make_unique<Private>()) {}

Engine::~Engine() = default;

Result<std::unique_ptr<Table>> Engine::open(const QString &path)
{
    return d->adopt(TableImpl::open(path, std::nullopt));
}

Result<std::unique_ptr<Table>> Engine::open(const QString &path, const QList<TagSpec> &tags)
{
    return d->adopt(TableImpl::open(path, tags));
}

namespace {

// Loads the started tables on a few threads, the largest first; a table that
// fails to load is dropped with its error.
void loadSideBySide(std::vector<std::unique_ptr<TableImpl>> &tables, std::vector<std::optional<Error>> &errors,
                    const QList<Engine::OpenRequest> &requests)
{
    std::vector<size_t> order(tables.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::erase_if(order, [&](size_t i) { return !tables[i]; });
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return tables[a]->fileSize() > tables[b]->fileSize(); });
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t n = next++; n < order.size(); n = next++) {
            const size_t i = order[n];
            try {
                if (auto loaded = tables[i]->loadContents(requests[qsizetype(i)].tags); !loaded)
                    errors[i] = loaded.error();
            } catch (const std::bad_alloc &) {
                errors[i] = Error::io(QStringLiteral("Zu wenig Speicher"), requests[qsizetype(i)].path);
            }
            if (errors[i])
                tables[i].reset();
        }
    };
    // A thread pays for itself only with several megabytes to load: below that,
    // starting it costs more time than it saves.
    qint64 bytes = 0;
    for (const size_t i : order)
        bytes += tables[i]->fileSize();
    const size_t helpers = std::min<size_t>({std::max(1u, std::thread::hardware_concurrency()) - 1, 3,
                                             size_t(bytes / (8 << 20)), order.size() > 0 ? order.size() - 1 : 0});
    std::vector<std::jthread> threads;
    for (size_t t = 0; t < helpers; ++t)
        threads.emplace_back(work);
    work();
}

} // namespace

std::vector<Result<std::unique_ptr<Table>>> Engine::openAll(const QList<OpenRequest> &requests)
{
    std::vector<std::unique_ptr<TableImpl>> tables(size_t(requests.size()));
    std::vector<std::optional<Error>> errors(tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        auto started = TableImpl::start(requests[qsizetype(i)].path);
        if (started)
            tables[i] = std::move(started.value());
        else
            errors[i] = started.error();
    }
    loadSideBySide(tables, errors, requests);
    std::vector<Result<std::unique_ptr<Table>>> opened;
    opened.reserve(tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        if (!tables[i]) {
            opened.emplace_back(*errors[i]);
            continue;
        }
        tables[i]->finishOpen();
        opened.push_back(d->adopt(std::move(tables[i])));
    }
    return opened;
}

Result<std::unique_ptr<Table>> Engine::create(const QString &path, const QList<FieldSpec> &fields,
                                              const QList<TagSpec> &tags)
{
    return d->adopt(TableImpl::create(path, fields, tags));
}

Result<void> Engine::finishInterrupted(const QString &folder)
{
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
    Result<void> outcome;
    for (TableImpl *table : d->registry->tables()) {
        if (auto closed = table->close(); !closed && outcome)
            outcome = closed;
    }
    return outcome;
}

void Engine::setExclusive(bool) {}
void Engine::unlockAll() {}
void Engine::optimizeAll() {}
void Engine::optimizeStart() {}
void Engine::optimizeSuspend() {}

} // namespace xbase
