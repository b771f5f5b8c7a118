#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

// A young's ABNEHMER column is wider than a buyer key; its first seven
// characters are the key.
QString ObjectDataStore::getAbnehmerName(const QString &id)
{
    xbase::Table *buyers = table(Id::Export);
    if (!buyers || !rows::gotoKey(*buyers, QStringLiteral("ID TAG"), QStringLiteral("ID"), id))
        return QString();
    return rows::text(*buyers, QStringLiteral("BEZ"));
}
