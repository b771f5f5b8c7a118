#include "ObjectDataStore.h"

#include "COLOR_.h"
#include "DatePicture.h"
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

// The basis columns a list row reads, looked up once for a whole list.
struct ListColumns
{
    explicit ListColumns(const xbase::Table &basis)
        : id(rows::column(basis, col::ID)), name(rows::column(basis, col::NAME)), sex(rows::column(basis, col::SEX)),
          birth(rows::column(basis, col::BIRTH)), status(rows::column(basis, col::STATUS)),
          linie(rows::column(basis, col::LINIE)), becken(rows::column(basis, col::BECKEN)),
          herkunft(rows::column(basis, col::HERKUNFT)), code(rows::column(basis, col::CODE))
    {
    }
    int id, name, sex, birth, status, linie, becken, herkunft, code;
};

QString storedAt(const xbase::Table &basis, int column)
{
    return column < 0 ? QString() : basis.str(column);
}

QString designationOf(const xbase::Table &basis, int column, const QHash<QString, QString> &byId)
{
    if (byId.isEmpty() || column < 0)
        return QString(); // nothing to look up
    return byId.value(rows::fitKey(basis.str(column).trimmed(), 7));
}

StammListRow readStammListRow(const xbase::Table &basis, const ListColumns &columns,
                              const QHash<QString, QString> &groups, const QHash<QString, QString> &cages)
{
    StammListRow row;
    row.id = storedAt(basis, columns.id);
    row.storedName = storedAt(basis, columns.name);
    row.name = row.storedName.simplified();
    if (columns.sex >= 0)
        row.sex = rows::simplified(basis.view(columns.sex), basis.codePage());
    if (columns.birth >= 0)
        row.birth = DatePicture::toDate(basis.raw(columns.birth));
    if (columns.status >= 0) {
        const QByteArrayView status = basis.view(columns.status);
        row.status = rows::integer(QLatin1String(status.data(), status.size()));
    }
    row.herkunft = storedAt(basis, columns.herkunft);
    row.code = storedAt(basis, columns.code).simplified();
    row.zuchtgruppe = designationOf(basis, columns.linie, groups);
    row.becken = designationOf(basis, columns.becken, cages);
    return row;
}

} // namespace

QList<StammListRow> ObjectDataStore::getStammListRows(bool withColours)
{
    return stammListRows(QString(), withColours);
}

StammListRow ObjectDataStore::getStammListRow(const QString &id)
{
    const QList<StammListRow> rows = stammListRows(id);
    return rows.isEmpty() ? StammListRow() : rows.first();
}

// All animals in name order, or the one animal of onlyId.
QList<StammListRow> ObjectDataStore::stammListRows(const QString &onlyId, bool withColours)
{
    QList<StammListRow> list;
    xbase::Table *basis = m_core->table(Id::Basis);
    if (!basis)
        return list;
    const QHash<QString, QString> groups = designationsById(*m_core, Id::Zgf);
    const QHash<QString, QString> cages = designationsById(*m_core, Id::Container);
    const ListColumns columns(*basis);
    if (!onlyId.isNull()) {
        if (xbase::Table *row = m_core->findKey(Id::Basis, tag::ID, col::ID, onlyId))
            list.append(readStammListRow(*row, columns, groups, cages));
    } else {
        const rows::PositionGuard keep(*basis);
        basis->selectTag(basis->tagIndex(tag::NAME));
        list.reserve(basis->recordCount());
        for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1))
            list.append(readStammListRow(*basis, columns, groups, cages));
    }
    if (!onlyId.isNull()) {
        for (StammListRow &row : list) {
            const COLOR_ colour = getStammColor(row.id, true);
            row.colourNames = colour.namesText;
            row.colourCodes = colour.codesText;
        }
        return list;
    }
    if (!withColours)
        return list;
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
