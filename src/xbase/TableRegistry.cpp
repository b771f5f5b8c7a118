/*
 * Keeps each table pointer at most once: add ignores one already present, and remove drops every
 * match.
 */
#include "TableRegistry.h"

#include <algorithm>

namespace xbase {

void TableRegistry::add(TableImpl *table)
{
    if (std::find(m_tables.begin(), m_tables.end(), table) == m_tables.end())
        m_tables.push_back(table);
}

void TableRegistry::remove(TableImpl *table)
{
    m_tables.erase(std::remove(m_tables.begin(), m_tables.end(), table), m_tables.end());
}

} // namespace xbase
