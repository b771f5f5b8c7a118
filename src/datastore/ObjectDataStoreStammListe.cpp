#include "ObjectDataStore.h"

#include "COLOR_.h"
#include "StammColorRecords.h"
#include "StammListRow.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreSchema.h"
#include "TableRows.h"

#include <QHash>

using Id = ObjectDataStore::TableId;

namespace {

constexpr int IdWidth = 7;

// Designations by stored ID, read once for a whole list instead of a seek per animal.
QHash<QString, QString> designationsById(StoreCore &core, Id id)
{
    QHash<QString, QString> byId;
    // A folder without the table keeps it so: reading the list creates no table.
    if (!core.handle(id) && core.existingFile(storeschema::table(id).file).isEmpty())
        return byId;
    core.forEachRow(id, [&](xbase::Table &row) { byId.insert(rows::stored(row, col::ID), rows::text(row, col::BEZ)); });
    return byId;
}

StammListRow readStammListRow(const xbase::Table &basis, const QHash<QString, QString> &groups,
                              const QHash<QString, QString> &cages)
{
    StammListRow row;
    row.id = rows::stored(basis, col::ID);
    row.storedName = rows::stored(basis, col::NAME);
    row.name = row.storedName.simplified();
    row.sex = rows::text(basis, col::SEX);
    row.birth = rows::date(basis, col::BIRTH);
    row.status = rows::text(basis, col::STATUS).toInt();
    // Without breeding groups or cages there is nothing to look up.
    if (!groups.isEmpty())
        row.zuchtgruppe = groups.value(rows::fitKey(rows::stored(basis, col::LINIE).trimmed(), 7));
    if (!cages.isEmpty())
        row.becken = cages.value(rows::fitKey(rows::stored(basis, col::BECKEN).trimmed(), 7));
    return row;
}

} // namespace

QList<StammListRow> ObjectDataStore::getStammListRows()
{
    return stammListRows(QString());
}

StammListRow ObjectDataStore::getStammListRow(const QString &id)
{
    const QList<StammListRow> rows = stammListRows(id);
    return rows.isEmpty() ? StammListRow() : rows.first();
}

// All animals in name order, or the one animal of onlyId.
QList<StammListRow> ObjectDataStore::stammListRows(const QString &onlyId)
{
    QList<StammListRow> list;
    xbase::Table *basis = m_core->table(Id::Basis);
    if (!basis)
        return list;
    const QHash<QString, QString> groups = designationsById(*m_core, Id::Zgf);
    const QHash<QString, QString> cages = designationsById(*m_core, Id::Container);
    if (!onlyId.isNull()) {
        if (xbase::Table *row = m_core->findKey(Id::Basis, tag::ID, col::ID, onlyId))
            list.append(readStammListRow(*row, groups, cages));
    } else {
        const rows::PositionGuard keep(*basis);
        basis->selectTag(basis->tagIndex(tag::NAME));
        list.reserve(basis->recordCount());
        for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1))
            list.append(readStammListRow(*basis, groups, cages));
    }
    if (!onlyId.isNull()) {
        for (StammListRow &row : list) {
            const COLOR_ colour = getStammColor(row.id, true);
            row.colourNames = colour.namesText;
            row.colourCodes = colour.codesText;
        }
        return list;
    }
    const QHash<QString, StammColorRecords::ListTexts> colours = m_stammColors->listTexts();
    for (StammListRow &row : list) {
        const auto colour = colours.constFind(rows::fitKey(row.id, IdWidth));
        if (colour == colours.constEnd())
            continue;
        row.colourNames = colour->names;
        row.colourCodes = colour->codes;
    }
    return list;
}
