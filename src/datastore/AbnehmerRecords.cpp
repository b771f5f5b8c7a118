#include "AbnehmerRecords.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

AbnehmerRecords::AbnehmerRecords(StoreCore &core) : m_core(core) {}

QString AbnehmerRecords::name(const QString &id)
{
    const xbase::Table *row = m_core.findKey(store::TableId::Export, tag::ID, col::ID, id);
    return row ? rows::text(*row, col::BEZ) : QString();
}
