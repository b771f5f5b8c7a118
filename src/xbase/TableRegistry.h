#pragma once

#include <vector>

namespace xbase {

class TableImpl;

// The tables opened through one engine, so that all of them can be flushed or
// closed at once. A table leaves the registry when it is destroyed; the
// registry outlives the engine while tables still hold it.
class TableRegistry
{
public:
    void add(TableImpl *table);
    void remove(TableImpl *table);
    const std::vector<TableImpl *> &tables() const { return m_tables; }
    // While set, an index file a table's first use finds stale waits (Engine::holdIndexWrites).
    bool holdsIndexWrites() const { return m_holdIndexWrites; }
    void setHoldIndexWrites(bool hold) { m_holdIndexWrites = hold; }

private:
    std::vector<TableImpl *> m_tables;
    bool m_holdIndexWrites = false;
};

} // namespace xbase
