/*
 * Keeps breeding pairs in the Stazu table, one row per pair key (BEMID) with male and female keys,
 * mating, put-together and separation dates and a litter field. Rows are reached through StoreCore
 * by the BEMID, MID, WID or WURF tag. Remarks live apart in StoreHusbandry under the pair ID and
 * are written only after the row writes succeed. Deleting marks every row of a key and packs the
 * table once. hasOpen, latest and forWurf consider only rows whose litter field is blank.
 */
#include "ZuchtpaarRecords.h"

#include "DatePicture.h"
#include "FixedDatePicture.h"
#include "SexWords.h"
#include "StammRecords.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreHusbandry.h"
#include "TableRows.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"

using Id = store::TableId;

namespace {
// The stock field that dates() reads to tell whether the animal is male.
constexpr int PairSexCode = 4;
// A litter fits an entry dated at least one and fewer than this many days before it.
constexpr qint64 LongestPregnancy = 160;
// latest() counts only dates after this one, so a pair dated on or before it is never returned.
const QDate LatestFloor(1980, 1, 1);

// Reads use the same FixedDatePicture that writeDatesIfSet writes with, so the stored text and its
// date stay in step.
rows::Day pairDay(const xbase::Table &row, const QString &field) { return rows::day(row, field, FixedDatePicture); }

// A litter field of blanks only counts as none, so such a pair still counts as open.
bool hasNoWurf(const xbase::Table &row) { return rows::stored(row, col::WURF).trimmed().isEmpty(); }

void writeDatesIfSet(rows::FieldWriter &w, const ZUCHTPAAR_ &pair)
{
    // Only the set members are written; in mod an unset date leaves the column as the row had it.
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
    // Both the text and the parsed date are kept: forWurf tests the texts, latest and hasOpen the
    // dates.
    pair.matedText = mated.text;
    pair.togetherText = together.text;
    pair.separatedText = separated.text;
    pair.mated = mated.date;
    pair.together = together.date;
    pair.separated = separated.date;
}
} // namespace

ZuchtpaarRecords::ZuchtpaarRecords(StoreCore &core, StoreHusbandry &remarks, StammRecords &stock)
    : m_core(core), m_remarks(remarks), m_stock(stock)
{
}

QString ZuchtpaarRecords::add(const ZUCHTPAAR_ &pair)
{
    // The new row takes the next Zuchtpaar counter value as its key; an empty result means nothing
    // was appended, and the remark is then not touched.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Zuchtpaar, [&](rows::FieldWriter &w) {
        w.text(col::MID, pair.male).text(col::WID, pair.female);
        writeDatesIfSet(w, pair);
    });
    if (!key)
        return QString();
    // A null remark leaves the remarks alone; an empty but non-null one is still written.
    if (!pair.remark.isNull())
        m_remarks.setBemerkung2(*key, pair.remark);
    return *key;
}

ZUCHTPAAR_ ZuchtpaarRecords::get(const QString &id)
{
    ZUCHTPAAR_ pair;
    // With no row for the ID the pair is returned default-made, its id empty, which callers can
    // test.
    const xbase::Table *row = m_core.findKey(Id::Stazu, tag::BEMID, col::BEMID, id);
    if (!row)
        return pair;
    pair.id = id;
    pair.male = rows::text(*row, col::MID);
    pair.female = rows::text(*row, col::WID);
    // The litter key is taken as stored, not simplified like the male and female.
    pair.wurf = rows::stored(*row, col::WURF);
    readDates(*row, pair);
    return pair;
}

void ZuchtpaarRecords::mod(const ZUCHTPAAR_ &pair)
{
    // The writes stop at the first that fails (it is told): the remark follows the rows only.
    bool written = true;
    // The && skips every write after the first failed one; found counts the rows of the ID.
    const int found = m_core.forEachKeyRow(Id::Stazu, tag::BEMID, col::BEMID, pair.id, [&](xbase::Table &) {
        written = written && m_core.writeRow(Id::Stazu, [&](rows::FieldWriter &w) {
            w.text(col::MID, pair.male).text(col::WID, pair.female);
            writeDatesIfSet(w, pair);
        });
    });
    // Without a matching row or after a failed write the remark is not written.
    if (found > 0 && written && !pair.remark.isNull())
        m_remarks.setBemerkung2(pair.id, pair.remark);
}

// Every row of the key goes; the table is packed once afterwards. The remarks stay.
void ZuchtpaarRecords::dropKeyRows(const QString &tag, const QString &field, const QString &key)
{
    // Each row of the key is only marked, and the single pack afterwards removes them all.
    m_core.forEachKeyRow(Id::Stazu, tag, field, key, [&](xbase::Table &) { m_core.markDeleted(Id::Stazu); });
    m_core.packTable(Id::Stazu, false);
}

void ZuchtpaarRecords::del(const QString &id) { dropKeyRows(tag::BEMID, col::BEMID, id); }

void ZuchtpaarRecords::setWurf(const QString &id, const QString &wurf)
{
    m_core.writeKeyRow(Id::Stazu, tag::BEMID, col::BEMID, id, [&](rows::FieldWriter &w) { w.text(col::WURF, wurf); });
}

bool ZuchtpaarRecords::clearWurf(const QString &animal, bool male, const QString &wurf)
{
    // The animal's sex picks both the tag and the column the walk matches on.
    const QString &tag = male ? tag::MID : tag::WID;
    const QString &field = male ? col::MID : col::WID;
    // Stored litters are compared trimmed, so "W12" matches a padded "W12   "; an empty litter
    // clears nothing and the result stays true.
    const QString litter = wurf.trimmed();
    bool ok = true;
    m_core.forEachKeyRow(Id::Stazu, tag, field, animal, [&](xbase::Table &row) {
        // The first failed write is reported by the core; the rest are not tried.
        if (!ok || litter.isEmpty() || rows::stored(row, col::WURF).trimmed() != litter)
            return;
        // A null text blanks the litter field; a false result stops the remaining rows.
        ok = m_core.writeRow(Id::Stazu, [](rows::FieldWriter &w) { w.text(col::WURF, QString()); });
    });
    return ok;
}

void ZuchtpaarRecords::delOfTier(const QString &animal, bool male)
{
    dropKeyRows(male ? tag::MID : tag::WID, male ? col::MID : col::WID, animal);
}

void ZuchtpaarRecords::delOfWurf(const QString &wurf) { dropKeyRows(tag::WURF, col::WURF, wurf); }

bool ZuchtpaarRecords::hasForWurf(const QString &wurf) { return m_core.hasKey(Id::Stazu, tag::WURF, col::WURF, wurf); }

bool ZuchtpaarRecords::hasOpen(const QString &female, const QDate &from)
{
    bool open = false;
    m_core.forEachKeyRow(Id::Stazu, tag::WID, col::WID, female, [&](xbase::Table &row) {
        if (open || !hasNoWurf(row))
            return;
        const QDate together = pairDay(row, col::ZUS).date;
        const QDate mated = pairDay(row, col::SEIT).date;
        // Either date on or after from makes the pair open; invalid dates are ignored, and once
        // open the remaining rows are skipped.
        open = (together.isValid() && together >= from) || (mated.isValid() && mated >= from);
    });
    return open;
}

QStringList ZuchtpaarRecords::ids(const QString &animal, bool female)
{
    QStringList ids;
    const QString &field = female ? col::WID : col::MID;
    m_core.forEachRow(Id::Stazu, [&](xbase::Table &row) {
        // The whole table is scanned without a tag; the key is fitted to the column's width before
        // the comparison with the stored value.
        if (rows::stored(row, field) == rows::fitKey(animal, rows::fieldWidth(row, field)))
            ids.append(rows::stored(row, col::BEMID));
    });
    return ids;
}

QStringList ZuchtpaarRecords::dates(const QString &animal)
{
    // An animal whose sex field is not male is looked up as a female.
    const bool male = SexWords::isMale(m_stock.field(animal, PairSexCode));
    QStringList dates;
    m_core.forEachKeyRow(Id::Stazu, male ? tag::MID : tag::WID, male ? col::MID : col::WID, animal,
                         [&dates](xbase::Table &row) {
                             // Only non-empty mating texts are listed, in the order of the tag.
                             const QString mated = pairDay(row, col::SEIT).text;
                             if (!mated.isEmpty())
                                 dates.append(mated);
                         });
    return dates;
}

ZUCHTPAAR_ ZuchtpaarRecords::latest(const QString &female)
{
    ZUCHTPAAR_ best;
    QDate bestDate = LatestFloor;
    m_core.forEachKeyRow(Id::Stazu, tag::WID, col::WID, female, [&](xbase::Table &row) {
        if (!hasNoWurf(row))
            return;
        // The put-together date counts when there is one; the mating date only without it.
        const rows::Day together = pairDay(row, col::ZUS);
        const QDate date = together.date.isValid() ? together.date : pairDay(row, col::SEIT).date;
        // Only a strictly later date wins, so of equal dates the first row visited stays.
        if (!date.isValid() || date <= bestDate)
            return;
        bestDate = date;
        // The pair is reset before it is filled, so nothing of an earlier candidate remains.
        best = ZUCHTPAAR_();
        best.id = rows::stored(row, col::BEMID);
        best.male = rows::text(row, col::MID);
        best.female = rows::text(row, col::WID);
        best.wurf = rows::stored(row, col::WURF);
        readDates(row, best);
    });
    return best;
}

QList<ZUCHTPAAR_> ZuchtpaarRecords::forWurf(const WURF_ &litter)
{
    QList<ZUCHTPAAR_> pairs;
    xbase::Table *table = m_core.table(Id::Stazu);
    if (!table)
        return pairs;
    // The birth date is parsed with the store's date picture, not with FixedDatePicture.
    const QDate born = DatePicture::toDate(DatePicture::parse(litter.dateText, StoreCore::datePicture()));
    const rows::PositionGuard keep(*table);
    // The guard is held across the walk, which then runs in WID tag order.
    table->selectTag(table->tagIndex(tag::WID));
    m_core.forEachRow(Id::Stazu, [&](xbase::Table &row) {
        if (rows::text(row, col::MID) != litter.father || rows::text(row, col::WID) != litter.mother ||
            !hasNoWurf(row))
            return;
        // Without a mating date the put-together date stands in.
        const rows::Day mated = pairDay(row, col::SEIT);
        const rows::Day since = mated.text.isEmpty() ? pairDay(row, col::ZUS) : mated;
        if (since.text.isEmpty())
            return;
        // For example a mating on 1 January and a birth on 1 March give 59 days, which fits; the
        // same day, a later mating or an unparsed date gives 0 or less and is skipped.
        const qint64 days = since.date.isValid() && born.isValid() ? since.date.daysTo(born) : 0;
        if (days <= 0 || days >= LongestPregnancy)
            return;
        ZUCHTPAAR_ pair;
        pair.id = rows::stored(row, col::BEMID);
        // Only the ID, this date text and the remark are filled; without a mating date the text is
        // the put-together date.
        pair.matedText = since.text;
        pair.remark = m_remarks.getBemerkung2(pair.id);
        pairs.append(pair);
    });
    return pairs;
}
