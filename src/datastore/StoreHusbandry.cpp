/*
 * Keeps the remark memos of the Bem and Bem2 tables, keyed by ID. Small helpers, shared by both
 * tables, find, read, overwrite or append the row through StoreCore, and the public methods choose
 * between append and overwrite.
 */
#include "StoreHusbandry.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
QString remark(StoreCore &core, Id table, const QString &id)
{
    const xbase::Table *row = core.findKey(table, tag::ID, col::ID, id);
    // memoText gives the memo in one-line form. A missing ID gives null.
    return row ? rows::memoText(*row, col::BEM) : QString();
}

// The remark as stored, line breaks kept, for an editor that writes it back.
QString rawRemark(StoreCore &core, Id table, const QString &id)
{
    const xbase::Table *row = core.findKey(table, tag::ID, col::ID, id);
    return row ? rows::orEmpty(rows::memo(*row, col::BEM)) : QString();
}

// Overwrites the ID's remark; false when the ID has no row.
bool overwrite(StoreCore &core, Id table, const QString &id, const QString &text)
{
    return core.writeKeyRow(table, tag::ID, col::ID, id, [&](rows::FieldWriter &w) { w.memo(col::BEM, text); });
}

void append(StoreCore &core, Id table, const QString &id, const QString &text)
{
    core.appendRow(table, [&](rows::FieldWriter &w) { w.text(col::ID, id).memo(col::BEM, text); });
}
} // namespace

StoreHusbandry::StoreHusbandry(StoreCore &core, JungtierRecords &jungtiere, StoreStock &stock)
    : m_core(core), m_jungtiere(jungtiere), m_stock(stock)
{
}

QString StoreHusbandry::getBemerkung(const QString &id) { return remark(m_core, Id::Bem, id); }
QString StoreHusbandry::getBemerkungRaw(const QString &id) { return rawRemark(m_core, Id::Bem, id); }

void StoreHusbandry::setBemerkung(const QString &id, const QString &text)
{
    // A missing ID gets a new row even when the text is empty.
    if (!m_core.hasKey(Id::Bem, tag::ID, col::ID, id))
        append(m_core, Id::Bem, id, text);
    else
        overwrite(m_core, Id::Bem, id, text);
}

bool StoreHusbandry::delBemerkung(const QString &id) { return m_core.dropKeyRow(Id::Bem, tag::ID, col::ID, id, true); }

QString StoreHusbandry::getBemerkung2(const QString &id) { return remark(m_core, Id::Bem2, id); }

QString StoreHusbandry::getBemerkung2Raw(const QString &id) { return rawRemark(m_core, Id::Bem2, id); }

void StoreHusbandry::setBemerkung2(const QString &id, const QString &text)
{
    // An existing second remark is overwritten even with empty text, but a new row is appended
    // only for non-empty text.
    if (m_core.hasKey(Id::Bem2, tag::ID, col::ID, id))
        overwrite(m_core, Id::Bem2, id, text);
    else if (!text.isEmpty())
        append(m_core, Id::Bem2, id, text);
}

bool StoreHusbandry::delBemerkung2(const QString &id)
{
    // When the ID has a Bem2 row, only that row goes. Otherwise the call falls through to the ID's
    // Bem remark and returns that result.
    if (m_core.hasKey(Id::Bem2, tag::ID, col::ID, id))
        return m_core.dropKeyRow(Id::Bem2, tag::ID, col::ID, id, true);
    return delBemerkung(id);
}
