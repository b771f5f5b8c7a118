#include "Engine.h"

#include "TableImpl.h"
#include "TableRegistry.h"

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

Result<std::unique_ptr<Table>> Engine::create(const QString &path, const QList<FieldSpec> &fields,
                                              const QList<TagSpec> &tags)
{
    return d->adopt(TableImpl::create(path, fields, tags));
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
