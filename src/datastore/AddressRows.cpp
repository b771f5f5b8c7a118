#include "AddressRows.h"

namespace {
// Longer mail and web addresses live in the address memos.
constexpr int AddressColumnLength = 30;

QString memoMarker() { return QStringLiteral("-1"); }
} // namespace

AddressRows::AddressRows(StoreCore &core) : m_core(core) {}

QString AddressRows::columnText(const QString &text) { return text.size() > AddressColumnLength ? memoMarker() : text; }

void AddressRows::storeLongText(const QString &memoKey, const QString &text)
{
    if (!text.isNull() && text.size() > AddressColumnLength)
        addMemo(memoKey, text);
}

QString AddressRows::longText(const xbase::Table &row, const QString &column, const QString &memoKey)
{
    const QString text = rows::text(row, column);
    return text == memoMarker() ? memo(memoKey) : text;
}

void AddressRows::addMemo(const QString &key, const QString &text)
{
    if (!m_core.table(store::TableId::AddressAdd))
        return;
    if (m_core.hasKey(store::TableId::AddressAdd, tag::ID, col::ID, key))
        return modMemo(key, text);
    m_core.appendRow(store::TableId::AddressAdd,
                     [&](rows::FieldWriter &w) { w.text(col::ID, key).memoIfSet(col::ADDR, text); });
}

void AddressRows::modMemo(const QString &key, const QString &text)
{
    if (!m_core.table(store::TableId::AddressAdd))
        return;
    if (!m_core.hasKey(store::TableId::AddressAdd, tag::ID, col::ID, key))
        return addMemo(key, text);
    if (!text.isNull())
        m_core.writeKeyRow(store::TableId::AddressAdd, tag::ID, col::ID, key,
                           [&](rows::FieldWriter &w) { w.memo(col::ADDR, text); });
}

QString AddressRows::memo(const QString &key)
{
    const xbase::Table *row = m_core.findKey(store::TableId::AddressAdd, tag::ID, col::ID, key);
    return row ? rows::memoText(*row, col::ADDR) : QStringLiteral("");
}
