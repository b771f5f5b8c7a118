/*
 * Stores and reads breeding pair entries, foreign litters and breeding groups through the shared
 * core. The core finds rows by index tag and key, writes the current row, appends rows under new
 * counter keys, and deletes and packs. A pair's remark is kept by the husbandry group under the
 * pair ID, and the stock group supplies an animal's sex for the date list. Most pair queries walk
 * an animal's rows under the male or female tag and filter them by the litter link and the dates.
 * A group's colours are joined into one memo on writing and split back on reading.
 */
#include "StoreBreeding.h"

#include "DatePicture.h"
#include "FixedDatePicture.h"
#include "NAMEIDLISTEN_.h"
#include "SexWords.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreHusbandry.h"
#include "TableRows.h"
#include "VERPAARUNG_.h"
#include "WURF_.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"

using Id = store::TableId;

namespace {
// Field number passed to the stock group in getZuchtpaarDates; its value is read there as a sex
// word.
constexpr int PairSexCode = 4;
// A litter fits an entry dated at least one and fewer than this many days before it.
constexpr qint64 LongestPregnancy = 160;
// Starting best date in getLatestZuchtpaar: an entry must be dated strictly later, so one dated on
// or before this day is never chosen.
const QDate LatestFloor(1980, 1, 1);

// Pair dates are always read with the fixed picture, whatever the user's date format; the result
// carries both the stored text and the parsed date.
rows::Day pairDay(const xbase::Table &row, const QString &field) { return rows::day(row, field, FixedDatePicture); }

// An entry with a blank litter link, padding ignored, is open: it has not yet been tied to a
// litter.
bool hasNoWurf(const xbase::Table &row) { return rows::stored(row, col::WURF).trimmed().isEmpty(); }

// The IfSet writers skip a member that is not set, which is how modZuchtpaar keeps the stored
// dates and litter link of null members.
void writeDatesIfSet(rows::FieldWriter &w, const ZUCHTPAAR_ &pair)
{
    w.dateIfSet(col::SEIT, pair.matedText, FixedDatePicture)
        .textIfSet(col::WURF, pair.wurf)
        .dateIfSet(col::ZUS, pair.togetherText, FixedDatePicture)
        .dateIfSet(col::TRENN, pair.separatedText, FixedDatePicture);
}

// Members 6 to 8 and 11 to 13 from the dates that are present.
void readDates(const xbase::Table &row, ZUCHTPAAR_ &pair)
{
    const rows::Day mated = pairDay(row, col::SEIT);
    const rows::Day together = pairDay(row, col::ZUS);
    const rows::Day separated = pairDay(row, col::TRENN);
    // Text and parsed date are both kept: callers show the text and compare the dates.
    pair.matedText = mated.text;
    pair.togetherText = together.text;
    pair.separatedText = separated.text;
    pair.mated = mated.date;
    pair.together = together.date;
    pair.separated = separated.date;
}

// Three section signs between the colours of a group.
const QString ColourSeparator = QStringLiteral("\u00A7\u00A7\u00A7");

// Shared by addZuchtgruppe and modZuchtgruppe, so both write all four columns the same way.
// Colours {"black", "white"} become "black§§§white"; reading splits on the separator and skips
// empty parts, so an empty colour name does not come back.
void write(rows::FieldWriter &w, const ZUCHTGRUPPE_ &group)
{
    w.text(col::BEZ, group.bez)
        .text(col::FELL, group.fell)
        .memo(col::COLOR, group.colours.join(ColourSeparator))
        .memo(col::BEM, group.description);
}
} // namespace

// The three groups are held by reference and must outlive this object.
StoreBreeding::StoreBreeding(StoreCore &core, StoreHusbandry &husbandry, StoreStock &stock)
    : m_core(core), m_husbandry(husbandry), m_stock(stock)
{
}

QString StoreBreeding::addZuchtpaar(const ZUCHTPAAR_ &pair)
{
    // The lambda fills the freshly appended row; the key comes from the pair counter and is empty
    // when the append failed.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Zuchtpaar, [&](rows::FieldWriter &w) {
        w.text(col::MID, pair.male).text(col::WID, pair.female);
        writeDatesIfSet(w, pair);
    });
    // On failure no remark is written, so no remark is left without an entry.
    if (!key)
        return QString();
    // Only a null remark is skipped; an empty but non-null one is written and so clears the stored
    // remark.
    if (!pair.remark.isNull())
        m_husbandry.setBemerkung2(*key, pair.remark);
    return *key;
}

ZUCHTPAAR_ StoreBreeding::getZuchtpaar(const QString &id)
{
    ZUCHTPAAR_ pair;
    // An unknown ID gives a default pair whose id stays null.
    const xbase::Table *row = m_core.findKey(Id::Stazu, tag::BEMID, col::BEMID, id);
    if (!row)
        return pair;
    pair.id = id;
    pair.male = rows::text(*row, col::MID);
    pair.female = rows::text(*row, col::WID);
    // The litter link is kept as stored, padding included, while the animal IDs go through
    // rows::text.
    pair.wurf = rows::stored(*row, col::WURF);
    readDates(*row, pair);
    return pair;
}

void StoreBreeding::modZuchtpaar(const ZUCHTPAAR_ &pair)
{
    // The writes stop at the first that fails (it is told): the remark follows the rows only.
    bool written = true;
    // Every row carrying this ID is rewritten with the same values; found counts them.
    const int found = m_core.forEachKeyRow(Id::Stazu, tag::BEMID, col::BEMID, pair.id, [&](xbase::Table &) {
        written = written && m_core.writeRow(Id::Stazu, [&](rows::FieldWriter &w) {
            w.text(col::MID, pair.male).text(col::WID, pair.female);
            writeDatesIfSet(w, pair);
        });
    });
    // A remark is written only when at least one row matched and every write succeeded, so no
    // remark is created for an ID without entries.
    if (found > 0 && written && !pair.remark.isNull())
        m_husbandry.setBemerkung2(pair.id, pair.remark);
}

// Every row of the key goes; the table is packed once afterwards. The remarks stay.
void StoreBreeding::dropZuchtpaarRows(const QString &tag, const QString &field, const QString &key)
{
    m_core.forEachKeyRow(Id::Stazu, tag, field, key, [&](xbase::Table &) { m_core.markDeleted(Id::Stazu); });
    m_core.packTable(Id::Stazu, false);
}

void StoreBreeding::delZuchtpaar(const QString &id) { dropZuchtpaarRows(tag::BEMID, col::BEMID, id); }

void StoreBreeding::setZuchtpaarWurf(const QString &id, const QString &wurf)
{
    // Only the litter column is written; the animals and dates stay as stored.
    m_core.writeKeyRow(Id::Stazu, tag::BEMID, col::BEMID, id, [&](rows::FieldWriter &w) { w.text(col::WURF, wurf); });
}

bool StoreBreeding::clearZuchtpaarWurf(const QString &animal, bool male, const QString &wurf)
{
    // The flag picks both the index tag and the column, so the animal is looked up as father or as
    // mother.
    const QString &tag = male ? tag::MID : tag::WID;
    const QString &field = male ? col::MID : col::WID;
    // Both sides are trimmed, so " W12 " matches a stored "W12   ". An empty litter clears
    // nothing, and the method still returns true.
    const QString litter = wurf.trimmed();
    bool ok = true;
    m_core.forEachKeyRow(Id::Stazu, tag, field, animal, [&](xbase::Table &row) {
        // The first failed write is reported by the core; the rest are not tried.
        if (!ok || litter.isEmpty() || rows::stored(row, col::WURF).trimmed() != litter)
            return;
        // Writing an empty link makes the entry open again for hasNoWurf.
        ok = m_core.writeRow(Id::Stazu, [](rows::FieldWriter &w) { w.text(col::WURF, QString()); });
    });
    return ok;
}

void StoreBreeding::delZuchtpaareOfTier(const QString &animal, bool male)
{
    // Deletes every entry in which the animal is the male or, when male is false, the female.
    dropZuchtpaarRows(male ? tag::MID : tag::WID, male ? col::MID : col::WID, animal);
}

// Deletes every entry linked to the litter through the litter tag.
void StoreBreeding::delZuchtpaareOfWurf(const QString &wurf) { dropZuchtpaarRows(tag::WURF, col::WURF, wurf); }

bool StoreBreeding::hasZuchtpaarForWurf(const QString &wurf)
{
    // True as soon as any entry carries the litter link.
    return m_core.hasKey(Id::Stazu, tag::WURF, col::WURF, wurf);
}

// An entry counts when it is open and either its put-together or its mating date falls on or after
// from. For example, an entry without a put-together date but mated ten days after from counts.
bool StoreBreeding::hasOpenZuchtpaar(const QString &female, const QDate &from)
{
    bool open = false;
    m_core.forEachKeyRow(Id::Stazu, tag::WID, col::WID, female, [&](xbase::Table &row) {
        // Once one entry is found, the remaining rows are still visited but skipped.
        if (open || !hasNoWurf(row))
            return;
        const QDate together = pairDay(row, col::ZUS).date;
        const QDate mated = pairDay(row, col::SEIT).date;
        open = (together.isValid() && together >= from) || (mated.isValid() && mated >= from);
    });
    return open;
}

QStringList StoreBreeding::getZuchtpaarIds(const QString &animal, bool female)
{
    QStringList ids;
    const QString &field = female ? col::WID : col::MID;
    // Walks every row rather than an index, so the male or female column can be chosen freely by
    // the flag.
    m_core.forEachRow(Id::Stazu, [&](xbase::Table &row) {
        // The stored value keeps its padding, so the animal ID is fitted to the column's width
        // before the comparison.
        if (rows::stored(row, field) == rows::fitKey(animal, rows::fieldWidth(row, field)))
            ids.append(rows::stored(row, col::BEMID));
    });
    return ids;
}

QStringList StoreBreeding::getZuchtpaarDates(const QString &animal)
{
    // Anything not read as male is searched as a female, an unknown sex word included.
    const bool male = SexWords::isMale(m_stock.getStammField(animal, PairSexCode));
    QStringList dates;
    m_core.forEachKeyRow(Id::Stazu, male ? tag::MID : tag::WID, male ? col::MID : col::WID, animal,
                         [&dates](xbase::Table &row) {
                             // Only entries with a mating text contribute; the text stays in the
                             // fixed picture.
                             const QString mated = pairDay(row, col::SEIT).text;
                             if (!mated.isEmpty())
                                 dates.append(mated);
                         });
    return dates;
}

ZUCHTPAAR_ StoreBreeding::getLatestZuchtpaar(const QString &female)
{
    // Stays a default pair with a null id when no open, dated entry lies after LatestFloor.
    ZUCHTPAAR_ best;
    QDate bestDate = LatestFloor;
    m_core.forEachKeyRow(Id::Stazu, tag::WID, col::WID, female, [&](xbase::Table &row) {
        // Entries already linked to a litter cannot be the latest open pairing.
        if (!hasNoWurf(row))
            return;
        // The put-together date counts when there is one; the mating date only without it.
        const rows::Day together = pairDay(row, col::ZUS);
        const QDate date = together.date.isValid() ? together.date : pairDay(row, col::SEIT).date;
        // Strictly later only: on equal dates the first entry in tag order is kept.
        if (!date.isValid() || date <= bestDate)
            return;
        bestDate = date;
        // Reset so that nothing of an earlier, now beaten candidate survives.
        best = ZUCHTPAAR_();
        best.id = rows::stored(row, col::BEMID);
        best.male = rows::text(row, col::MID);
        best.female = rows::text(row, col::WID);
        best.wurf = rows::stored(row, col::WURF);
        readDates(row, best);
    });
    return best;
}

QList<ZUCHTPAAR_> StoreBreeding::getZuchtpaareForWurf(const WURF_ &litter)
{
    QList<ZUCHTPAAR_> pairs;
    // The table itself is needed to switch its index tag before the walk.
    xbase::Table *table = m_core.table(Id::Stazu);
    if (!table)
        return pairs;
    // The litter date is parsed with the user's picture, unlike the pair dates, which use the
    // fixed picture.
    const QDate born = DatePicture::toDate(DatePicture::parse(litter.dateText, StoreCore::datePicture()));
    const rows::PositionGuard keep(*table);
    // The walk follows the female tag.
    table->selectTag(table->tagIndex(tag::WID));
    m_core.forEachRow(Id::Stazu, [&](xbase::Table &row) {
        // Only open entries of exactly this father and this mother are candidates.
        if (rows::text(row, col::MID) != litter.father || rows::text(row, col::WID) != litter.mother ||
            !hasNoWurf(row))
            return;
        // Without a mating date the put-together date stands in.
        const rows::Day mated = pairDay(row, col::SEIT);
        const rows::Day since = mated.text.isEmpty() ? pairDay(row, col::ZUS) : mated;
        if (since.text.isEmpty())
            return;
        // An invalid date on either side gives 0 days, and the entry is rejected below.
        const qint64 days = since.date.isValid() && born.isValid() ? since.date.daysTo(born) : 0;
        // A birth 20 days after the entry's date gives 20 and is kept; a birth on the same day
        // gives 0, and 160 days or more fall outside. Both are rejected.
        if (days <= 0 || days >= LongestPregnancy)
            return;
        ZUCHTPAAR_ pair;
        pair.id = rows::stored(row, col::BEMID);
        // The result carries only the ID, the date used and the remark; the animal and litter
        // members stay default.
        pair.matedText = since.text;
        // The remark is fetched from the husbandry group for each match, so a long list costs one
        // lookup per entry.
        pair.remark = m_husbandry.getBemerkung2(pair.id);
        pairs.append(pair);
    });
    return pairs;
}

// Foreign litters
QString StoreBreeding::addVerpaarung(const VERPAARUNG_ &litter)
{
    // The date is written in the fixed picture and only when given; the count is written only when
    // non-empty.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Verpaarung, [&](rows::FieldWriter &w) {
        if (!litter.dateText.isEmpty())
            w.date(col::DATE, litter.dateText, FixedDatePicture);
        if (!litter.count.isEmpty())
            w.text(col::COUNT, litter.count);
    });
    return key ? *key : QString();
}

VERPAARUNG_ StoreBreeding::getVerpaarung(const QString &id)
{
    // An unknown ID gives a default foreign litter.
    const xbase::Table *row = m_core.findKey(Id::Fwf, tag::ID, col::ID, id);
    if (!row)
        return VERPAARUNG_();
    // The braces fill VERPAARUNG_'s members in declaration order, so that order must stay ID, date
    // text, count.
    return {id, rows::dateText(*row, col::DATE, FixedDatePicture), rows::text(*row, col::COUNT)};
}

// Deleted for good, so that neither a lookup nor a list nor the export finds it.
void StoreBreeding::delVerpaarung(const QString &id) { m_core.dropKeyRow(Id::Fwf, tag::ID, col::ID, id, false); }

// Breeding groups
QString StoreBreeding::addZuchtgruppe(const ZUCHTGRUPPE_ &group)
{
    // The key comes from the group counter; a failed append gives a null string.
    const auto key =
        m_core.appendWithNewKey(store::IdCounter::Zuchtgruppe, [&](rows::FieldWriter &w) { write(w, group); });
    return key ? *key : QString();
}

// The lists show each designation simplified: a stored one with blanks at its
// ends or doubled inside is found by what they show.
const xbase::Table *StoreBreeding::findZuchtgruppeByName(const QString &designation)
{
    // The exact designation is tried first through the designation index.
    if (const xbase::Table *row = m_core.findKey(Id::Zgf, tag::BEZ, col::BEZ, designation))
        return row;
    // Fallback: the argument is simplified and compared with each row's shown designation, so "Red
    // line " finds a group shown as "Red line".
    const QString shown = designation.simplified();
    QString id;
    m_core.forEachRow(Id::Zgf, [&](xbase::Table &row) {
        // The null check keeps the first match in table order.
        if (id.isNull() && rows::text(row, col::BEZ) == shown)
            id = rows::stored(row, col::ID);
    });
    // The row pointer comes from a second lookup by ID, made after the walk has finished.
    return id.isNull() ? nullptr : m_core.findKey(Id::Zgf, tag::ID, col::ID, id);
}

ZUCHTGRUPPE_ StoreBreeding::getZuchtgruppeByName(const QString &designation)
{
    ZUCHTGRUPPE_ group;
    const xbase::Table *row = findZuchtgruppeByName(designation);
    if (!row)
        return group;
    group.id = rows::text(*row, col::ID);
    group.bez = rows::text(*row, col::BEZ);
    group.fell = rows::text(*row, col::FELL);
    // A missing description memo becomes an empty string.
    group.description = rows::orEmpty(rows::memo(*row, col::BEM));
    // An empty memo gives an empty colour list.
    group.colours = rows::memo(*row, col::COLOR).split(ColourSeparator, Qt::SkipEmptyParts);
    return group;
}

void StoreBreeding::modZuchtgruppe(const ZUCHTGRUPPE_ &group)
{
    // Every column of the group found by its ID is overwritten, so all members must be filled.
    m_core.writeKeyRow(Id::Zgf, tag::ID, col::ID, group.id, [&](rows::FieldWriter &w) { write(w, group); });
}

void StoreBreeding::delZuchtgruppe(const QString &designation)
{
    // Resolved through the same name lookup, the simplified fallback included; an unknown
    // designation deletes nothing.
    const QString id = getZuchtgruppeIdByName(designation);
    if (!id.isNull())
        m_core.dropKeyRow(Id::Zgf, tag::ID, col::ID, id, true);
}

QString StoreBreeding::getZuchtgruppeIdByName(const QString &designation)
{
    const xbase::Table *row = findZuchtgruppeByName(designation);
    return row ? rows::text(*row, col::ID) : QString();
}

QString StoreBreeding::getZuchtgruppeName(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Zgf, tag::ID, col::ID, id);
    return row ? rows::text(*row, col::BEZ) : QString();
}

QStringList StoreBreeding::getZuchtgruppeNames()
{
    QStringList names;
    xbase::Table *table = m_core.table(Id::Zgf);
    if (!table)
        return names;
    const rows::PositionGuard keep(*table);
    // Switching to the designation tag gives the names in index order.
    table->selectTag(table->tagIndex(tag::BEZ));
    m_core.forEachRow(Id::Zgf, [&names](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    return names;
}

NAMEIDLISTEN_ StoreBreeding::getZuchtgruppeNameIds()
{
    NAMEIDLISTEN_ lists;
    xbase::Table *table = m_core.table(Id::Zgf);
    if (!table)
        return lists;
    const rows::PositionGuard keep(*table);
    table->selectTag(table->tagIndex(tag::BEZ));
    // Names and IDs are added in step, so equal positions in the two lists belong to one group.
    m_core.forEachRow(Id::Zgf, [&lists](xbase::Table &row) {
        lists.addName(rows::text(row, col::BEZ));
        lists.addId(rows::text(row, col::ID));
    });
    return lists;
}
