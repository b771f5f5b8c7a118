/*
 * Re-points references from one key to another in the key columns of five tables. Each table is
 * walked row by row in record order, and all of a row's changes go out in one write. A row whose
 * own ID equals the new key would be made to point at itself, so that column gets "n" instead and
 * the row's ID is returned in the cut list.
 */
#include "KeyRedirection.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

QStringList KeyRedirection::redirect(const QString &oldKey, const QString &newKey)
{
    const QString from = oldKey.simplified();
    const QString to = newKey.simplified();
    QStringList cut;
    // Blank keys, or a key moved onto itself, change nothing and return an empty list.
    if (from.isEmpty() || to.isEmpty() || from == to)
        return cut;
    // Litter and Stazu have no own column, so their rows are never cut.
    const Columns all[] = {
        {Id::Genealani, col::ID, {col::MID, col::PID}},
        {Id::Geneal1, col::ID, {col::M, col::V}},
        {Id::Notani, col::ID, {col::MID, col::PID}},
        {Id::Litter, QString(), {col::MID, col::PID}},
        {Id::Stazu, QString(), {col::MID, col::WID}},
    };
    for (const Columns &columns : all)
        redirectIn(columns, from, to, cut);
    return cut;
}

// Walks in record order: the key columns are indexed, and a walk along a tag
// would meet a re-pointed row again or miss the row behind it.
void KeyRedirection::redirectIn(const Columns &columns, const QString &oldKey, const QString &newKey, QStringList &cut)
{
    xbase::Table *rowsOf = m_core.table(columns.table);
    if (!rowsOf)
        return;
    const rows::PositionGuard keep(*rowsOf);
    rowsOf->selectTag(-1);
    for (xbase::Status s = rowsOf->top(); s == xbase::Status::Ok; s = rowsOf->skip(1)) {
        if (rowsOf->isDeleted())
            continue;
        const QString own = columns.own.isEmpty() ? QString() : rows::stored(*rowsOf, columns.own).simplified();
        QList<std::pair<QString, QString>> changed;
        for (const QString &field : columns.keys) {
            if (rows::stored(*rowsOf, field).simplified() != oldKey)
                continue;
            // Example, redirecting "A1" to "B2": a row with ID "B2" and MID "A1" gets MID "n" and
            // adds "B2" to cut once, while a row with ID "C3" and PID "A1" gets PID "B2".
            const bool selfParent = !own.isEmpty() && own == newKey;
            if (selfParent && !cut.contains(own))
                cut.append(own);
            changed.append({field, selfParent ? QStringLiteral("n") : newKey});
        }
        if (!changed.isEmpty()) {
            m_core.writeRow(columns.table, [&](rows::FieldWriter &w) {
                for (const auto &[field, value] : changed)
                    w.text(field, value);
            });
        }
    }
}
