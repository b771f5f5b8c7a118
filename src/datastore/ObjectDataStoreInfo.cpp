#include "ObjectDataStore.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = ObjectDataStore::TableId;

void ObjectDataStore::setInfo(const QString &key, const QString &value, bool flag)
{
    Q_UNUSED(flag) // callers pass it; it never changed what is stored
    m_core->setInfo(key, value);
}

QString ObjectDataStore::getInfo(const QString &key)
{
    return m_core->info(key);
}

QString ObjectDataStore::getProp(const QString &key)
{
    const xbase::Table *row = m_core->findKey(Id::Props, tag::WHAT, col::WHAT, key);
    return row ? rows::text(*row, col::PROP) : QString();
}

void ObjectDataStore::setProp(const QString &key, const QString &value)
{
    if (m_core->findKey(Id::Props, tag::WHAT, col::WHAT, key))
        m_core->writeRow(Id::Props, [&](rows::FieldWriter &w) { w.text(col::PROP, value); });
    else if (m_core->table(Id::Props))
        m_core->appendRow(Id::Props, [&](rows::FieldWriter &w) { w.text(col::WHAT, key).text(col::PROP, value); });
}

// Foreign-bred animals carry "u" keys; every other key is looked for among the stock.
bool ObjectDataStore::hasTierId(const QString &key)
{
    const Id id = key.startsWith(QLatin1Char('u')) ? Id::Genealani : Id::Basis;
    return m_core->hasKey(id, tag::ID, col::ID, key);
}
