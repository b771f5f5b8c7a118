#include "ObjectDataStore.h"
#include "StoreLitters.h"

#include "StammExtraRecords.h"
#include "StoreColumns.h"
#include "StoreCore.h"

// What hangs on a young's key outside its own rows: removed with the young,
// so that a later young given the same key starts clean.
void StoreLitters::delJungtierExtras(const QString &id)
{
    using Id = store::TableId;
    const QString key = id.simplified();
    if (key.isEmpty())
        return;
    StoreCore &core = *m_store.m_core;
    const QString defects = key + QStringLiteral("E");
    if (core.hasKey(Id::Bem2, tag::ID, col::ID, defects))
        core.dropKeyRow(Id::Bem2, tag::ID, col::ID, defects, true);
    if (core.hasKey(Id::Inforp, tag::VORN, col::EINS, key))
        core.dropKeyRow(Id::Inforp, tag::VORN, col::EINS, key, false);
    if (core.hasKey(Id::Littername, tag::ID, col::ID, key))
        core.dropKeyRow(Id::Littername, tag::ID, col::ID, key, true);
    m_store.m_stammExtras->delAll(key);
}
