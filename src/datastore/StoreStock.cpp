#include "StoreStock.h"

#include "ABSTAMMUNG_.h"
#include "COLOR_.h"
#include "DatePicture.h"
#include "NAMEIDLISTEN_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StammColorRecords.h"
#include "StammExtraRecords.h"
#include "StammListRow.h"
#include "StammLists.h"
#include "StammRecords.h"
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

QString storedAt(const xbase::Table &basis, int column) { return column < 0 ? QString() : basis.str(column); }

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


// All animals in name order, or the one animal of onlyId.
QList<StammListRow> stammListRows(StoreCore &core, StammColorRecords &stammColors, const QString &onlyId,
                                  bool withColours)
{
    QList<StammListRow> list;
    xbase::Table *basis = core.table(Id::Basis);
    if (!basis)
        return list;
    const Designations groups(core, Id::Zgf);
    const Designations cages(core, Id::Container);
    const ListColumns columns(*basis);
    ListedTexts sexes(true);
    ListedTexts origins(false);
    if (!onlyId.isNull()) {
        if (xbase::Table *row = core.findKey(Id::Basis, tag::ID, col::ID, onlyId))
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
            const COLOR_ colour = stammColors.get(row.id, true);
            row.colourNames = colour.namesText;
            row.colourCodes = colour.codesText;
        }
        return list;
    }
    if (!withColours)
        return list;
    const QHash<QString, StammColorRecords::ListTexts> colours = stammColors.listTexts();
    for (StammListRow &row : list) {
        const auto colour = colours.constFind(rows::fitKey(row.id, IdWidth));
        if (colour == colours.constEnd())
            continue;
        row.colourNames = colour->names;
        row.colourCodes = colour->codes;
    }
    return list;
}

} // namespace


StoreStock::StoreStock(StoreCore &core, StammColorRecords &stammColors, StammExtraRecords &stammExtras,
                       StammRecords &stamm, StammLists &stammLists)
    : m_core(core), m_stammColors(stammColors), m_stammExtras(stammExtras), m_stamm(stamm), m_stammLists(stammLists)
{
}

// Stock animals
QString StoreStock::addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent)
{
    return m_stamm.add(animal, colour, makeCurrent);
}
STAMMTIER_ StoreStock::getStammtier(const QString &id) { return m_stamm.get(id); }
void StoreStock::modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour) { m_stamm.mod(animal, colour); }
bool StoreStock::delStammtier(const QString &id) { return m_stamm.del(id); }
QString StoreStock::getStammField(const QString &id, int code) { return m_stamm.field(id, code); }
void StoreStock::setStammField(const QString &id, const QString &value, int code)
{
    m_stamm.setField(id, value, code);
}
int StoreStock::getStammSubStatus(const QString &id) { return m_stamm.subStatus(id); }
QList<int> StoreStock::getStammPixList(const QString &id) { return m_stamm.pixList(id); }
QString StoreStock::getStammCode(const QString &id) { return m_stamm.code(id); }
void StoreStock::setStammLinie(const QString &id, const QString &linie) { m_stamm.setLinie(id, linie); }
bool StoreStock::clearBeckenInStamm(const QString &becken) { return m_stamm.clearBecken(becken); }
ABSTAMMUNG_ StoreStock::getStammAbstammungRecord(const QString &id) { return m_stamm.abstammung(id); }
QString StoreStock::getStammPicturePath(const QString &id) { return m_stamm.picturePath(id); }

// The current animal
bool StoreStock::loadCurrentStammtier(const QString &id) { return m_stamm.loadCurrent(id); }
void StoreStock::loadCurrentStammColor(const QString &id) { m_stammColors.loadCurrent(id); }
const STAMMTIER_ &StoreStock::getCurrentStammtier() const { return m_stamm.current(); }
const COLOR_ &StoreStock::getCurrentStammColor() const { return m_stammColors.current(); }
void StoreStock::clearCurrentStammtier() { m_stamm.clearCurrent(); }
void StoreStock::clearCurrentStammColor() { m_stammColors.clearCurrent(); }
void StoreStock::setCurrentStammField(const QString &value, int code) { m_stamm.setCurrentField(value, code); }
bool StoreStock::delCurrentStammtier() { return m_stamm.delCurrent(); }
void StoreStock::setCurrentStammPix(int photoRow, int slot) { m_stamm.setCurrentPix(photoRow, slot); }
void StoreStock::setCurrentStammPixText(const QString &text) { m_stamm.setCurrentPixText(text); }
bool StoreStock::hasCurrentStammZuchtpaar(bool male) { return m_stamm.currentHasZuchtpaar(male); }
bool StoreStock::hasCurrentStammWurf(bool male) { return m_stamm.currentHasWurf(male); }
void StoreStock::reloadWeibchenLists() { m_stammLists.reload(true); }
void StoreStock::reloadMaennchenLists() { m_stammLists.reload(false); }
NAMEIDLISTEN_ StoreStock::getStammNameIds(bool females) { return m_stammLists.nameIds(females); }
QStringList StoreStock::getStammNamesInStock() { return m_stammLists.namesInStock(); }
QStringList StoreStock::getStammNamesStatusBelow3() { return m_stammLists.namesStatusBelow3(); }
QStringList StoreStock::getStammNamesForContract() { return m_stammLists.namesForContract(); }
QStringList StoreStock::getFormerMaennchenNames() { return m_stammLists.formerMaennchenNames(); }
QStringList StoreStock::getFormerWeibchenNames() { return m_stammLists.formerWeibchenNames(); }
QStringList StoreStock::getZuchtWeibchenIds() { return m_stammLists.zuchtWeibchenIds(); }
QStringList StoreStock::getAngebotStammIds() { return m_stammLists.angebotIds(); }
QStringList StoreStock::getStammIdsByHerkunft(const QString &herkunft)
{
    return m_stammLists.idsByHerkunft(herkunft);
}
QStringList StoreStock::getStammIdsByAbnehmer(const QString &abnehmer)
{
    return m_stammLists.idsByAbnehmer(abnehmer);
}
QString StoreStock::getStammIdByName(const QString &name) { return m_stammLists.idByName(name); }
bool StoreStock::hasStammName(const QString &name) { return m_stammLists.hasName(name); }
int StoreStock::countStammtiere() { return m_stammLists.count(); }
QString StoreStock::getStammHtml(const QString &id, const QString &caption)
{
    return m_stammLists.html(id, caption);
}
QString StoreStock::getZuchtStammHtml(const QString &gruppe) { return m_stammLists.zuchtStammHtml(gruppe); }
QString StoreStock::getZuchttierStatistikHtml() { return m_stammLists.zuchttierStatistikHtml(); }

// Stock colour rows and extra data
void StoreStock::addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent)
{
    m_stammColors.add(id, colour, makeCurrent);
}
COLOR_ StoreStock::getStammColor(const QString &id, bool reduced) { return m_stammColors.get(id, reduced); }
COLOR_ StoreStock::getStammColorPlain(const QString &id) { return m_stammColors.getPlain(id); }
QString StoreStock::getStammColorNames(const QString &id) { return m_stammColors.names(id); }
void StoreStock::modStammColor(const QString &id, const COLOR_ &colour) { m_stammColors.mod(id, colour); }
void StoreStock::modStammColorPlain(const QString &id, const COLOR_ &colour)
{
    m_stammColors.modPlain(id, colour);
}
bool StoreStock::delStammColor(const QString &id) { return m_stammColors.del(id); }
void StoreStock::addStammExtra(const STAMMEXTRA_ &extra) { m_stammExtras.add(extra); }
STAMMEXTRA_ StoreStock::getStammExtra(const QString &id) { return m_stammExtras.get(id); }
void StoreStock::modStammExtra(const STAMMEXTRA_ &extra) { m_stammExtras.mod(extra); }

// The animal list
QList<StammListRow> StoreStock::getStammListRows(bool withColours)
{
    return stammListRows(m_core, m_stammColors, QString(), withColours);
}

StammListRow StoreStock::getStammListRow(const QString &id)
{
    const QList<StammListRow> rows = stammListRows(m_core, m_stammColors, id, true);
    return rows.isEmpty() ? StammListRow() : rows.first();
}
