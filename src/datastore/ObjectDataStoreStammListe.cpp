#include "ObjectDataStore.h"

#include "StoreSchema.h"
#include "TableRows.h"

#include <QHash>

using Id = ObjectDataStore::TableId;

namespace {
const QString IdField = QStringLiteral("ID");
const QString IdTag = QStringLiteral("ID TAG");
const QString DesignationField = QStringLiteral("BEZ");

// Designations by stored ID, read once for a whole list instead of a seek per animal.
QHash<QString, QString> designationsById(xbase::Table *table)
{
    QHash<QString, QString> byId;
    if (!table)
        return byId;
    for (xbase::Status s = table->top(); s == xbase::Status::Ok; s = table->skip(1))
        byId.insert(rows::stored(*table, IdField), rows::text(*table, DesignationField));
    return byId;
}

StammListRow readStammListRow(const xbase::Table &basis, const QHash<QString, QString> &groups,
                              const QHash<QString, QString> &cages)
{
    StammListRow row;
    row.id = rows::stored(basis, IdField);
    row.storedName = rows::stored(basis, QStringLiteral("NAME"));
    row.name = row.storedName.simplified();
    row.sex = rows::text(basis, QStringLiteral("SEX"));
    row.birth = rows::date(basis, QStringLiteral("BIRTH"));
    row.status = rows::text(basis, QStringLiteral("STATUS")).toInt();
    const QString group = rows::stored(basis, QStringLiteral("LINIE"));
    const QString cage = rows::stored(basis, QStringLiteral("BECKEN"));
    row.zuchtgruppe = groups.value(rows::fitKey(group.trimmed(), 7));
    row.becken = cages.value(rows::fitKey(cage.trimmed(), 7));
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
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return list;
    // A folder without groups or cages keeps it so: reading the list creates no table.
    auto ifPresent = [this](Id id) {
        return handle(id) || !existingFile(storeschema::table(id).file).isEmpty() ? table(id) : nullptr;
    };
    const QHash<QString, QString> groups = designationsById(ifPresent(Id::Zgf));
    const QHash<QString, QString> cages = designationsById(ifPresent(Id::Container));
    if (!onlyId.isNull()) {
        if (rows::gotoKey(*basis, IdTag, IdField, onlyId))
            list.append(readStammListRow(*basis, groups, cages));
    } else {
        const int tag = basis->selectedTag();
        basis->selectTag(basis->tagIndex(QStringLiteral("NAME TAG")));
        list.reserve(basis->recordCount());
        for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1))
            list.append(readStammListRow(*basis, groups, cages));
        basis->selectTag(tag);
    }
    for (StammListRow &row : list) {
        const COLOR_ colour = getStammColor(row.id, true);
        row.colourNames = colour.namesText;
        row.colourCodes = colour.codesText;
    }
    return list;
}
