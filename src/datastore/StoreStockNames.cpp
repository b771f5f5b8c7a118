#include "StoreStockNames.h"

#include "AlternatingRows.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "Clock.h"
#include "ColourRows.h"
#include "ColourTexts.h"
#include "DatePicture.h"
#include "HERKUNFT_.h"
#include "HtmlTemplate.h"
#include "NameOrder.h"
#include "SexWords.h"
#include "StammListRow.h"
#include "StammRows.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreSchema.h"
#include "StoreStock.h"
#include "TableRows.h"
#include "TemplateText.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using Id = store::TableId;

namespace {
constexpr int ListIdWidth = 7;

int signedStatus(const xbase::Table &row) { return rows::text(row, col::STATUS).toInt(); }

void sortNames(QStringList &names) { names = NameOrder::sorted(names); }

// Pensioners (1), animals unfit for breeding (2) and castrates (4) do not breed.
bool isBreedingSubStatus(int subStatus) { return subStatus != 1 && subStatus != 2 && subStatus != 4; }

QLatin1String bytesOf(QByteArrayView stored) { return QLatin1String(stored.data(), stored.size()); }

struct ListedAnimal
{
    QString name;
    bool female;
    bool breeding;
};

// The rows of the sexes asked for, each read once from its stored bytes. The
// walk follows the name tag, so that the names mostly come already sorted.
std::vector<ListedAnimal> listedAnimals(xbase::Table &basis, bool females, bool males)
{
    std::vector<ListedAnimal> animals;
    animals.reserve(size_t(basis.recordCount()));
    const rows::PositionGuard keep(basis);
    basis.readWhole();
    const int name = rows::column(basis, col::NAME);
    const int sex = rows::column(basis, col::SEX);
    const int status = rows::column(basis, col::STATUS);
    const int subStatus = rows::column(basis, col::COLOR);
    basis.selectTag(basis.tagIndex(tag::NAME));
    for (xbase::Status s = basis.top(); s == xbase::Status::Ok; s = basis.skip(1)) {
        const bool female = SexWords::kind(bytesOf(basis.view(sex))) == SexKind::Female;
        if (female ? !females : !males)
            continue;
        const unsigned long statusNumber = rows::number(bytesOf(basis.view(status)));
        const bool breeding = statusNumber == 1 ||
                              (statusNumber == 0 && isBreedingSubStatus(rows::integer(bytesOf(basis.view(subStatus)))));
        animals.push_back({rows::simplified(basis.view(name), basis.codePage()), female, breeding});
    }
    return animals;
}

// In the reader's order of names (NameOrder); names that read alike keep the tag's order.
void sortByName(std::vector<ListedAnimal> &animals)
{
    QStringList names;
    names.reserve(qsizetype(animals.size()));
    for (const ListedAnimal &animal : animals)
        names.append(animal.name);
    const QList<qsizetype> order = NameOrder::order(names);
    std::vector<ListedAnimal> sorted;
    sorted.reserve(animals.size());
    for (const qsizetype i : order)
        sorted.push_back(std::move(animals[size_t(i)]));
    animals = std::move(sorted);
}

QString listEscaped(const QString &text) { return text.toHtmlEscaped(); }

// Share of part in total in per cent, cut towards zero; 0 when there is no total.
double percentOf(double part, double total) { return total > 0 ? std::trunc(part / (total * 0.01)) : 0.0; }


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
            if (key.size() == ListIdWidth && isPlain(row.view(row.fieldIndex(col::ID))))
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
            return m_byId.value(rows::fitKey(basis.str(column).trimmed(), ListIdWidth));
        while (!stored.isEmpty() && stored.front() == ' ')
            stored = stored.sliced(1);
        stored.truncate(std::min<qsizetype>(stored.size(), ListIdWidth));
        while (!stored.isEmpty() && stored.back() == ' ')
            stored.chop(1);
        const auto found = m_byBytes.find(packed(stored));
        return found == m_byBytes.end() ? QString() : found->second;
    }

private:
    // An ID's bytes blank-padded to its width, as one number: found without hashing text.
    static quint64 packed(QByteArrayView id)
    {
        static_assert(ListIdWidth < 8);
        quint64 key = 0;
        for (qsizetype i = 0; i < ListIdWidth; ++i)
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
} // namespace

StoreStockNames::StoreStockNames(StoreCore &core, StoreStock &stock, StoreAddresses &addresses)
    : m_core(core), m_stock(stock), m_addresses(addresses)
{
}

void StoreStockNames::build() { current(); }

void StoreStockNames::reloadWeibchenLists() { fill(Sides::Females); }

void StoreStockNames::reloadMaennchenLists() { fill(Sides::Males); }

// One walk and one sort serve all lists of the sexes asked for. After a write
// since the last build, both sexes are built again: the other one is stale too.
void StoreStockNames::fill(Sides sides)
{
    const quint64 writes = m_core.writeCount(Id::Basis);
    if (!m_built || writes != m_builtAt)
        sides = Sides::Both;
    m_built = true;
    m_builtAt = writes;
    const bool females = sides != Sides::Males;
    const bool males = sides != Sides::Females;
    if (females) {
        m_zuchtWeibchen.clear();
        m_weibchen.clear();
    }
    if (males) {
        m_zuchtMaennchen.clear();
        m_maennchen.clear();
    }
    xbase::Table *basis = m_core.table(Id::Basis);
    if (!basis)
        return;
    std::vector<ListedAnimal> animals = listedAnimals(*basis, females, males);
    sortByName(animals);
    // Each list gets its room at once: growing it would copy it and touch fresh memory on every step.
    qsizetype breeding[2] = {0, 0}, all[2] = {0, 0};
    for (const ListedAnimal &animal : animals) {
        breeding[animal.female] += animal.breeding ? 1 : 0;
        ++all[animal.female];
    }
    m_zuchtWeibchen.reserve(breeding[1]);
    m_weibchen.reserve(all[1]);
    m_zuchtMaennchen.reserve(breeding[0]);
    m_maennchen.reserve(all[0]);
    for (ListedAnimal &animal : animals) {
        if (animal.breeding)
            (animal.female ? m_zuchtWeibchen : m_zuchtMaennchen).append(animal.name);
        (animal.female ? m_weibchen : m_maennchen).append(std::move(animal.name));
    }
}

// A closed table keeps the lists as they were; nothing opens it for them.
StoreStockNames &StoreStockNames::current()
{
    if ((!m_built || m_core.writeCount(Id::Basis) != m_builtAt) && m_core.handle(Id::Basis))
        fill(Sides::Both);
    return *this;
}

NAMEIDLISTEN_ StoreStockNames::getStammNameIds(bool females)
{
    QStringList names;
    QStringList ids;
    m_core.forEachRow(Id::Basis, [&](xbase::Table &row) {
        if ((SexWords::kind(rows::text(row, col::SEX)) == SexKind::Female) == females) {
            names.append(rows::text(row, col::NAME));
            ids.append(rows::text(row, col::ID));
        }
    });
    NAMEIDLISTEN_ lists;
    for (const qsizetype i : NameOrder::order(names)) {
        lists.addName(names[i]);
        lists.addId(ids[i]);
    }
    return lists;
}

QStringList StoreStockNames::sortedNamesOf(const std::function<bool(const xbase::Table &row)> &wanted)
{
    QStringList names;
    m_core.forEachRow(Id::Basis, [&](xbase::Table &row) {
        if (wanted(row))
            names.append(rows::text(row, col::NAME));
    });
    sortNames(names);
    return names;
}

QStringList StoreStockNames::getStammNamesInStock()
{
    return sortedNamesOf([](const xbase::Table &row) {
        const unsigned long status = rows::number(rows::stored(row, col::STATUS));
        return status < 2 || status == 5;
    });
}

QStringList StoreStockNames::getStammNamesStatusBelow3()
{
    return sortedNamesOf([](const xbase::Table &row) { return signedStatus(row) < 3; });
}

QStringList StoreStockNames::getStammNamesForContract()
{
    return sortedNamesOf([](const xbase::Table &row) {
        const int status = signedStatus(row);
        return status < 3 || status == 5;
    });
}

// The initials of the sex words are sought as key beginnings, so that the
// words of either language are found.
QStringList StoreStockNames::namesBySex(const QList<SexKind> &kinds, const std::function<bool(int)> &wanted, bool ids)
{
    QStringList found;
    xbase::Table *basis = m_core.table(Id::Basis);
    if (!basis)
        return found;
    basis->selectTag(basis->tagIndex(tag::SEX));
    QStringList initials;
    for (SexKind kind : kinds)
        initials += SexWords::initials(kind);
    for (const QString &initial : initials) {
        for (xbase::Status s = basis->seek(initial); s == xbase::Status::Ok; s = basis->seekNext(initial)) {
            if (wanted(signedStatus(*basis)))
                found.append(ids ? rows::stored(*basis, col::ID) : rows::text(*basis, col::NAME));
        }
    }
    if (ids)
        found.sort(Qt::CaseSensitive);
    else
        sortNames(found);
    return found;
}

QStringList StoreStockNames::getFormerMaennchenNames()
{
    return namesBySex(
        {SexKind::Male, SexKind::Castrate}, [](int status) { return status > 1; }, false);
}

QStringList StoreStockNames::getFormerWeibchenNames()
{
    return namesBySex(
        {SexKind::Female}, [](int status) { return status > 1; }, false);
}

QStringList StoreStockNames::getZuchtWeibchenIds()
{
    return namesBySex(
        {SexKind::Female}, [](int status) { return status == 1; }, true);
}

QStringList StoreStockNames::idsByKey(const QString &tag, const QString &field, const QString &key)
{
    QStringList found;
    m_core.forEachKeyRow(Id::Basis, tag, field, key,
                         [&](xbase::Table &row) { found.append(rows::stored(row, col::ID)); });
    return found;
}

QStringList StoreStockNames::getAngebotStammIds() { return idsByKey(tag::STATUS, col::STATUS, QStringLiteral("5")); }

QStringList StoreStockNames::getStammIdsByHerkunft(const QString &herkunft)
{
    return idsByKey(tag::HER, col::HERKUNFT, herkunft);
}

// Only animals that are still away count: one taken back into the stock or
// offered for sale again is left out.
QStringList StoreStockNames::getStammIdsByAbnehmer(const QString &abnehmer)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Staab, tag::IDAB, col::IDAB, abnehmer,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::ID)); });
    QStringList found;
    for (const QString &id : ids) {
        const QString status = m_stock.getStammField(id, 9);
        if ((status == QLatin1String("4") || status == QLatin1String("2")) && !found.contains(id))
            found.append(id);
    }
    return found;
}

// Names match exactly, case included; a name longer than the column matches none.
QString StoreStockNames::getStammIdByName(const QString &name)
{
    xbase::Table *basis = m_core.table(Id::Basis);
    if (!basis || !rows::fits(*basis, col::NAME, name) || !rows::gotoKey(*basis, tag::NAME, col::NAME, name))
        return QString();
    return rows::text(*basis, col::ID);
}

bool StoreStockNames::hasStammName(const QString &name)
{
    const xbase::Table *basis = m_core.table(Id::Basis);
    return basis && rows::fits(*basis, col::NAME, name) && rows::hasKey(*basis, tag::NAME, col::NAME, name);
}

int StoreStockNames::countStammtiere()
{
    const xbase::Table *basis = m_core.table(Id::Basis);
    return basis ? basis->recordCount() : 0;
}

// Every value is listEscaped and each template filled in one pass, so that a "%1"
// or markup in a name stays text.
QString StoreStockNames::getStammHtml(const QString &id, const QString &caption)
{
    const QString key = rows::fitKey(id, ListIdWidth);
    const xbase::Table *row = m_stock.findStamm(key);
    if (!row)
        return QString();
    const QString name = rows::text(*row, col::NAME);
    const QString birth = stammrows::shownDate(*row, col::BIRTH, StoreCore::datePicture());
    const QString herkunft = rows::stored(*row, col::HERKUNFT);
    const HERKUNFT_ origin = m_addresses.getHerkunft(herkunft);
    const QString picture = m_stock.getStammPicturePath(key);
    const QString icon = AppPaths::instance().iconsDir() + QStringLiteral("zstamm_pic.xpm");
    const QString colours = m_stock.getStammField(key, 10);
    if (!picture.isEmpty()) {
        return tr("<qt><table><tr><td colspan=3 bgcolor=#D7D7ff><b>%1</b></td><td align=\"right\"><img src=\"%2\" />"
                  "</td></tr><tr><td colspan=6><b>_____________________</b></td></tr><tr><td width=20><b>Name:</b>"
                  "</td><td colspan=2>%3</td><td rowspan=5><img src=\"%4\" width=80 height=80/></td></tr><tr>"
                  "<td width=20><b>Zuchtname:</b></td><td colspan=2>%5</td></tr><tr><td width=20><b>geboren:</b>"
                  "</td><td colspan=2>%6</td></tr><tr><td width=20><b>Farbschlag:</b></td><td colspan=2>%7</td>"
                  "</tr><tr><td width=20><b>Züchter:</b></td><td colspan=2>%9</td></tr></table>")
            .arg(listEscaped(caption), listEscaped(icon), listEscaped(name), listEscaped(picture), listEscaped(origin.clan), listEscaped(birth),
                 listEscaped(colours), listEscaped(origin.bez));
    }
    return tr("<qt><table><tr><td colspan=2 bgcolor=#D7FFD7><b>%1</b></td><td align=\"right\"><img src=\"%2\" /></td>"
              "</tr><tr><td colspan=3><b>_____________________</b></td></tr><tr><td width=20><b>Name:</b></td>"
              "<td colspan=2>%3</td></tr><tr><td width=20><b>Zuchtname:</b></td><td colspan=2>%4</td></tr><tr>"
              "<td width=20><b>geboren:</b></td><td colspan=2>%5</td></tr><tr><td width=20><b>Farbschlag:</b></td>"
              "<td colspan=2>%6</td></tr><tr><td width=20><b>Züchter:</b></td><td colspan=2>%7</td></tr></table>")
        .arg(listEscaped(caption), listEscaped(icon), listEscaped(name), listEscaped(origin.clan), listEscaped(birth), listEscaped(colours),
             listEscaped(origin.bez));
}

QString StoreStockNames::getZuchtStammHtml(const QString &gruppe)
{
    QString html = QStringLiteral("<html><table border=0 cellpadding=2>");
    xbase::Table *basis = m_core.table(Id::Basis);
    if (basis) {
        const QString key = rows::fitKey(gruppe, rows::fieldWidth(*basis, col::LINIE));
        struct Member
        {
            QString id, name, sex;
        };
        QList<Member> members;
        basis->selectTag(basis->tagIndex(tag::STATUS));
        m_core.forEachRow(Id::Basis, [&](xbase::Table &row) {
            if (rows::stored(row, col::LINIE) == key && row.toLong(rows::column(row, col::STATUS)) == 1)
                members.append({rows::stored(row, col::ID), rows::text(row, col::NAME), rows::text(row, col::SEX)});
        });
        for (const Member &m : members) {
            html += fillTemplate(tr("<tr><td><b><a href=\"A:%1\">%2,</a></b></td><td>%3</td><td>%4</td></tr>"),
                                 {listEscaped(m.id), listEscaped(m.name), listEscaped(m.sex),
                                  listEscaped(m_stock.getStammColor(m.id, false).namesText)});
        }
    }
    return html + QStringLiteral("</table></html>");
}

// Castrates and animals without a sex word count in the ages but in neither sex.
QString StoreStockNames::getZuchttierStatistikHtml()
{
    double males = 0;
    double females = 0;
    double ageSum = 0;
    int dated = 0;
    int youngest = 0;
    int oldest = 0;
    const QDate today = Clock::today();
    m_core.forEachKeyRow(Id::Basis, tag::STATUS, col::STATUS, QStringLiteral("1"), [&](xbase::Table &row) {
        const SexKind sex = SexWords::kind(rows::stored(row, col::SEX));
        if (sex == SexKind::Male)
            ++males;
        else if (sex == SexKind::Female)
            ++females;
        const QByteArray birth = row.raw(row.fieldIndex(col::BIRTH));
        const int year = birth.left(4).toInt();
        if (year == 0)
            return;
        const int age = int(QDate(year, birth.mid(4, 2).toInt(), birth.mid(6, 2).toInt()).daysTo(today));
        ageSum += age;
        ++dated;
        if (age < youngest || youngest == 0)
            youngest = age;
        if (age > oldest || oldest == 0)
            oldest = age;
    });
    const double total = males + females;
    const double averageAge = dated > 0 ? std::trunc(ageSum / dated) : 0.0;
    auto general = [](double value) { return QString::number(value, 'g', 6); };
    auto twoDecimals = [](double value) { return QString::number(value, 'f', 2); };
    const HtmlTemplate figure(tr("<td>%1</td><td align=\"right\">%2</td>"));
    const HtmlTemplate share(tr("<td>%1</td><td align=\"right\">%2</td><td align=\"right\">-> %3 %</td>"));
    AlternatingRows rows(QStringLiteral("<tr bgcolor=#e2eaff>%1</tr>"), QStringLiteral("<tr>%1</tr>"));
    HtmlFragment body = rows.next({figure.fill({tr("Aktuelle Zahl an Zuchttieren:"), general(total)})});
    body += rows.next({share.fill({tr("davon männlich:"), general(males), twoDecimals(percentOf(males, total))})});
    body += rows.next({share.fill({tr("davon weiblich:"), general(females), twoDecimals(percentOf(females, total))})});
    body += rows.next({figure.fill({tr("Durchschnittsalter (Tage):"), twoDecimals(averageAge)})});
    body += rows.next({figure.fill({tr("Ältestes Zuchttier (Tage):"), oldest})});
    body += rows.next({figure.fill({tr("Jüngstes Zuchttier (Tage):"), youngest})});
    return tr("<tr><td><table width=100%><tr><td width=60%><table width=100%><tr><td colspan=2 bgcolor=#FFFFFF>"
              "<font size=+2><b>Zuchttierdaten</b></font></td></tr>")
           + body.html() + QStringLiteral("</table></td><td width=40%></td></tr></table></td></tr>");
}

QList<StammListRow> StoreStockNames::getStammListRows(bool withColours) { return listRows(QString(), withColours); }

StammListRow StoreStockNames::getStammListRow(const QString &id)
{
    const QList<StammListRow> rows = listRows(id, true);
    return rows.isEmpty() ? StammListRow() : rows.first();
}

QList<StammListRow> StoreStockNames::listRows(const QString &onlyId, bool withColours)
{
    QList<StammListRow> list;
    xbase::Table *basis = m_core.table(Id::Basis);
    if (!basis)
        return list;
    const Designations groups(m_core, Id::Zgf);
    const Designations cages(m_core, Id::Container);
    const ListColumns columns(*basis);
    ListedTexts sexes(true);
    ListedTexts origins(false);
    if (!onlyId.isNull()) {
        if (xbase::Table *row = m_core.findKey(Id::Basis, tag::ID, col::ID, onlyId))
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
            const COLOR_ colour = m_stock.getStammColor(row.id, true);
            row.colourNames = colour.namesText;
            row.colourCodes = colour.codesText;
        }
        return list;
    }
    if (!withColours)
        return list;
    const QHash<QString, ListedColour> colours = colourTexts();
    for (StammListRow &row : list) {
        const auto colour = colours.constFind(rows::fitKey(row.id, ListIdWidth));
        if (colour == colours.constEnd())
            continue;
        row.colourNames = colour->names;
        row.colourCodes = colour->codes;
    }
    return list;
}

QHash<QString, StoreStockNames::ListedColour> StoreStockNames::colourTexts()
{
    QHash<QString, ListedColour> texts;
    xbase::Table *t = m_core.table(store::TableId::Colbas);
    if (!t)
        return texts;
    const rows::PositionGuard keep(*t);
    std::optional<QHash<QString, QString>> skins; // read when the first colour row is found
    QHash<QString, ListedColour> described;    // by colour and hairless loci
    m_core.forEachRow(store::TableId::Colbas, [&](xbase::Table &row) {
        const QString id = rows::fitKey(rows::stored(row, col::ID), ListIdWidth);
        if (texts.contains(id))
            return; // a lookup finds the first row of an ID
        if (!skins)
            skins = m_stock.getStoredSkins();
        const COLOR_ colour = ColourRows::columns(row);
        const QString skin = skins->value(id, StoreStock::hairedSkin());
        const QChar gap(0x1F);
        const QString shape = colour.rasse + gap + colour.farbe + gap + colour.zeichnung + gap + colour.rcode + gap
            + colour.fcode + gap + skin;
        auto found = described.constFind(shape);
        if (found == described.constEnd())
            found = described.insert(shape, {ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung),
                                             ColourTexts::codesReduced(colour.rcode, colour.fcode, skin)});
        texts.insert(id, *found);
    });
    return texts;
}
