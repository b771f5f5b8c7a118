#include "ObjectDataStore.h"
#include "StoreStock.h"

#include "COLOR_.h"
#include "DatePicture.h"
#include "StammColorRecords.h"
#include "StammListRow.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreSchema.h"
#include "TableRows.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using Id = ObjectDataStore::TableId;

namespace {

constexpr int IdWidth = 7;

// Designations by stored ID, read once for a whole list instead of a seek per
// animal, and found by a row's stored bytes without a string made for each.
class Designations
{
public:
    Designations(StoreCore &core, Id id)
    {
        // A folder without the table keeps it so: reading the list creates no table.
        if (!core.handle(id) && core.existingFile(storeschema::table(id).file).isEmpty())
            return;
        core.forEachRow(id, [&](xbase::Table &row) {
            const QString key = rows::stored(row, col::ID);
            const QString designation = rows::text(row, col::BEZ);
            m_byId.insert(key, designation);
            if (key.size() == IdWidth && isPlain(row.view(row.fieldIndex(col::ID))))
                m_byBytes.emplace(packed(key.toLatin1()), designation);
        });
    }

    // The designation of the ID the stored field names: the field's text
    // trimmed and fitted to the width of an ID.
    QString of(const xbase::Table &basis, int column) const
    {
        if (m_byId.isEmpty() || column < 0)
            return QString(); // nothing to look up
        QByteArrayView stored = basis.view(column);
        if (!isPlain(stored))
            return m_byId.value(rows::fitKey(basis.str(column).trimmed(), IdWidth));
        while (!stored.isEmpty() && stored.front() == ' ')
            stored = stored.sliced(1);
        stored.truncate(std::min<qsizetype>(stored.size(), IdWidth));
        while (!stored.isEmpty() && stored.back() == ' ')
            stored.chop(1);
        const auto found = m_byBytes.find(packed(stored));
        return found == m_byBytes.end() ? QString() : found->second;
    }

private:
    // An ID's bytes blank-padded to its width, as one number: found without hashing text.
    static quint64 packed(QByteArrayView id)
    {
        static_assert(IdWidth < 8);
        quint64 key = 0;
        for (qsizetype i = 0; i < IdWidth; ++i)
            key = key << 8 | quint8(i < id.size() ? id[i] : ' ');
        return key;
    }

    // Printable ASCII and blanks: such bytes are their own text, and the only white space among them is the blank.
    static bool isPlain(QByteArrayView stored)
    {
        return std::all_of(stored.begin(), stored.end(), [](char c) { return c >= ' ' && c < 0x7F; });
    }

    QHash<QString, QString> m_byId;
    std::unordered_map<quint64, QString> m_byBytes; // of plain IDs
};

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

// Stored bytes shared by many rows (sex words, origin keys) decoded once per
// list: equal texts share one string instead of a copy each.
class ListedTexts
{
public:
    explicit ListedTexts(bool simplify) : m_simplify(simplify) {}

    QString operator()(QByteArrayView stored, const xbase::CodePage &page)
    {
        const std::string_view key(stored.data(), size_t(stored.size()));
        if (m_last && m_last->first == key)
            return m_last->second; // neighbours in name order often share it
        auto found = m_decoded.find(key);
        if (found == m_decoded.end()) {
            m_keys.emplace_back(key);
            found = m_decoded.emplace(m_keys.back(), m_simplify ? rows::simplified(stored, page) : page.decode(stored))
                        .first;
        }
        m_last = &*found;
        return found->second;
    }

private:
    bool m_simplify;
    const std::pair<const std::string_view, QString> *m_last = nullptr; // nodes stay where they are
    std::deque<std::string> m_keys; // what the map's views point at
    std::unordered_map<std::string_view, QString> m_decoded;
};

// The name without its trailing blanks, and simplified: one string when both are the same.
void readListedName(StammListRow &row, const xbase::Table &basis, int column)
{
    QByteArrayView stored = basis.view(column);
    while (!stored.isEmpty() && stored.back() == ' ')
        stored.chop(1);
    row.storedName = basis.codePage().decode(stored);
    row.name = rows::simplifiedText(row.storedName);
}

StammListRow readStammListRow(const xbase::Table &basis, const ListColumns &columns,
                              const Designations &groups, const Designations &cages,
                              ListedTexts &sexes, ListedTexts &origins)
{
    StammListRow row;
    row.id = storedAt(basis, columns.id);
    if (columns.name >= 0)
        readListedName(row, basis, columns.name);
    if (columns.sex >= 0)
        row.sex = sexes(basis.view(columns.sex), basis.codePage());
    if (columns.birth >= 0)
        row.birth = DatePicture::toDate(basis.view(columns.birth));
    if (columns.status >= 0) {
        const QByteArrayView status = basis.view(columns.status);
        row.status = rows::integer(QLatin1String(status.data(), status.size()));
    }
    if (columns.herkunft >= 0)
        row.herkunft = origins(basis.view(columns.herkunft), basis.codePage());
    row.code = columns.code < 0 ? QString() : rows::simplified(basis.view(columns.code), basis.codePage());
    row.zuchtgruppe = groups.of(basis, columns.linie);
    row.becken = cages.of(basis, columns.becken);
    return row;
}

} // namespace

QList<StammListRow> StoreStock::getStammListRows(bool withColours)
{
    return m_store.stammListRows(QString(), withColours);
}

StammListRow StoreStock::getStammListRow(const QString &id)
{
    const QList<StammListRow> rows = m_store.stammListRows(id);
    return rows.isEmpty() ? StammListRow() : rows.first();
}

// All animals in name order, or the one animal of onlyId.
QList<StammListRow> ObjectDataStore::stammListRows(const QString &onlyId, bool withColours)
{
    QList<StammListRow> list;
    xbase::Table *basis = m_core->table(Id::Basis);
    if (!basis)
        return list;
    const Designations groups(*m_core, Id::Zgf);
    const Designations cages(*m_core, Id::Container);
    const ListColumns columns(*basis);
    ListedTexts sexes(true);
    ListedTexts origins(false);
    if (!onlyId.isNull()) {
        if (xbase::Table *row = m_core->findKey(Id::Basis, tag::ID, col::ID, onlyId))
            list.append(readStammListRow(*row, columns, groups, cages, sexes, origins));
    } else {
        // The rows in name order, their fields read in one pass through the
        // records, which are not kept: the list holds what it shows.
        const rows::PositionGuard keep(*basis);
        basis->selectTag(basis->tagIndex(tag::NAME));
        std::vector<int> placeOf(std::size_t(basis->recordCount()) + 1, -1); // by record number
        int places = 0;
        for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1))
            placeOf[std::size_t(basis->recno())] = places++;
        list.reserve(places); // exactly: a grown block may exceed what the heap keeps for reuse
        list.resize(places);
        // A table read anew in between (another program changed it) may hold other records.
        basis->visitRecords([&] {
            const std::size_t recno = std::size_t(basis->recno());
            if (recno < placeOf.size() && placeOf[recno] >= 0)
                list[placeOf[recno]] = readStammListRow(*basis, columns, groups, cages, sexes, origins);
        });
    }
    if (!onlyId.isNull()) {
        for (StammListRow &row : list) {
            const COLOR_ colour = stock().getStammColor(row.id, true);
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
