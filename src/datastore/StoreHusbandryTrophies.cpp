/*
 * Keeps show results and trophy comments in the Shf table, where each row has a counter-issued ID
 * and an animal TID. Results are written through writeResult and read back through readTrophyRow,
 * which returns memos either raw or as memo text. Some award TIDs start with the award prefix but
 * are rejected by fitsTrophyTid. Their comments go to a row whose TID is only the prefix, and the
 * info table maps the rest of the TID to that row's ID. The comment getters and setters try this
 * mapping before a plain TID lookup.
 */
#include "StoreHusbandry.h"

#include "DatePicture.h"
#include "InfoKeys.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TROPHY_.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// Marks an award TID; awardTextKey prepends it and awardRowId cuts it off again.
const QString AwardPrefix = QStringLiteral("abs");

// The date goes in as its stored form, so no date picture is involved.
void writeResult(rows::FieldWriter &w, const TROPHY_ &result)
{
    // Writes every result column except ID and TID, so modTrophy leaves a row's key and animal
    // unchanged.
    w.text(col::DATE, QString::fromLatin1(DatePicture::fromDate(result.date)))
        .memo(col::VERORT, orEmpty(result.verort))
        .text(col::VERAN, orEmpty(result.veran))
        .text(col::PLATZ, orEmpty(result.platz))
        .text(col::AUSZ, orEmpty(result.ausz))
        .memo(col::JUROREN, orEmpty(result.juroren))
        .memo(col::KOMMENT, orEmpty(result.komment))
        .text(col::EXTRA, orEmpty(result.extra));
}
} // namespace

QString StoreHusbandry::addTrophy(const TROPHY_ &result)
{
    // The key comes from the Trophy counter. TID is written here because writeResult never writes
    // it.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Trophy, [&](rows::FieldWriter &w) {
        w.text(col::TID, orEmpty(result.tid));
        writeResult(w, result);
    });
    // A null string when appendWithNewKey issued no key.
    return key ? *key : QString();
}

QString StoreHusbandry::findTrophyId(const QString &id)
{
    // Returns the id passed in when a row has it, and a null string otherwise.
    return m_core.hasKey(Id::Shf, tag::ID, col::ID, id) ? id : QString();
}

TROPHY_ StoreHusbandry::getTrophy(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Shf, tag::ID, col::ID, id);
    // Memos come back as stored. A missing row gives a default-constructed result.
    return row ? readTrophyRow(*row, TrophyMemos::AsStored) : TROPHY_();
}

QList<TROPHY_> StoreHusbandry::getTrophyList(const QString &animal)
{
    QList<TROPHY_> results;
    // An empty TID, or one the TID column rejects, yields an empty list without a walk. The
    // results carry no tid, since readTrophyRow does not read it.
    if (animal.trimmed().isEmpty() || !fitsTrophyTid(animal.trimmed()))
        return results;
    m_core.forEachKeyRow(Id::Shf, tag::TID, col::TID, animal.trimmed(),
                         [&](xbase::Table &row) { results.append(readTrophyRow(row)); });
    return results;
}

QList<TROPHY_> StoreHusbandry::getTrophiesByDate()
{
    QList<TROPHY_> results;
    xbase::Table *table = m_core.table(Id::Shf);
    if (!table)
        return results;
    // The DATE tag is made current before forEachRow walks the table.
    table->selectTag(table->tagIndex(tag::DATE));
    m_core.forEachRow(Id::Shf, [&](xbase::Table &row) {
        TROPHY_ result = readTrophyRow(row);
        // Unlike getTrophyList, each result here carries its TID, since rows of all animals are
        // mixed.
        result.tid = rows::stored(row, col::TID);
        results.append(result);
    });
    return results;
}

TROPHY_ StoreHusbandry::readTrophyRow(const xbase::Table &row, TrophyMemos memos) const
{
    const auto memo = [&](const QString &column) {
        // AsStored returns the raw memo with orEmpty applied. Any other mode reads it through
        // rows::memoText.
        return memos == TrophyMemos::AsStored ? orEmpty(rows::memo(row, column)) : rows::memoText(row, column);
    };
    TROPHY_ result;
    result.id = rows::stored(row, col::ID);
    result.date = rows::date(row, col::DATE);
    result.verort = memo(col::VERORT);
    result.veran = rows::text(row, col::VERAN);
    result.platz = rows::text(row, col::PLATZ);
    result.ausz = rows::text(row, col::AUSZ);
    result.juroren = memo(col::JUROREN);
    result.komment = memo(col::KOMMENT);
    result.extra = rows::text(row, col::EXTRA);
    return result;
}

void StoreHusbandry::modTrophy(const TROPHY_ &result)
{
    m_core.writeKeyRow(Id::Shf, tag::ID, col::ID, result.id, [&](rows::FieldWriter &w) { writeResult(w, result); });
}

bool StoreHusbandry::delTrophy(const QString &id) { return m_core.dropKeyRow(Id::Shf, tag::ID, col::ID, id, true); }

bool StoreHusbandry::fitsTrophyTid(const QString &tid)
{
    const xbase::Table *t = m_core.table(Id::Shf);
    return t && rows::fits(*t, col::TID, tid);
}

// For "  7 " the key is "abs7".
QString StoreHusbandry::awardTextKey(const QString &animal) { return AwardPrefix + animal.trimmed(); }

QString StoreHusbandry::awardRowId(const QString &tid)
{
    // Drops the three prefix characters and looks up the rest under the info-key prefix: for
    // "abs123" the info key ends in "123".
    const QString id = m_core.info(infokey::AwardTextPrefix + tid.mid(AwardPrefix.size()));
    // A mapped ID counts only while a Shf row with that ID exists, so a mapping to a deleted row
    // reads as none.
    return !id.isEmpty() && findTrophyId(id) == id ? id : QString();
}

// The earliest appended result comes first among equal keys.
const xbase::Table *StoreHusbandry::trophyKommentRow(const QString &animal)
{
    const QString tid = animal.trimmed();
    // Only a prefixed TID that the column rejects uses the mapping. If no mapped row is found, the
    // plain TID lookup below still runs.
    if (tid.startsWith(AwardPrefix) && !fitsTrophyTid(tid)) {
        if (const QString own = awardRowId(tid); !own.isNull())
            return m_core.findKey(Id::Shf, tag::ID, col::ID, own);
    }
    // Looks up the untrimmed value, unlike the check above.
    return m_core.findKey(Id::Shf, tag::TID, col::TID, animal);
}

QString StoreHusbandry::getTrophyKomment(const QString &animal)
{
    const xbase::Table *row = trophyKommentRow(animal);
    // An empty, non-null string when no row is found.
    return row ? rows::memoText(*row, col::KOMMENT) : QStringLiteral("");
}

void StoreHusbandry::setTrophyKomment(const TROPHY_ &result)
{
    const QString tid = result.tid.trimmed();
    // Prefixed TIDs the column rejects never reach the TID lookup below.
    if (tid.startsWith(AwardPrefix) && !fitsTrophyTid(tid)) {
        setLongTrophyKomment(tid, orEmpty(result.komment));
        return;
    }
    // The comment memo of the row just found is replaced; the other columns stay.
    if (m_core.findKey(Id::Shf, tag::TID, col::TID, result.tid)) {
        m_core.writeRow(Id::Shf, [&](rows::FieldWriter &w) { w.memo(col::KOMMENT, orEmpty(result.komment)); });
        return;
    }
    // No row has this TID, so a row holding only TID and comment is added under a new Trophy key.
    m_core.appendWithNewKey(store::IdCounter::Trophy, [&](rows::FieldWriter &w) {
        w.text(col::TID, orEmpty(result.tid)).memo(col::KOMMENT, orEmpty(result.komment));
    });
}

// The old row of the cut TID may be another animal's: it is left alone.
void StoreHusbandry::setLongTrophyKomment(const QString &tid, const QString &text)
{
    // A mapped row that still exists gets its comment replaced in place, found by ID.
    if (const QString own = awardRowId(tid); !own.isNull()) {
        m_core.writeKeyRow(Id::Shf, tag::ID, col::ID, own, [&](rows::FieldWriter &w) { w.memo(col::KOMMENT, text); });
        return;
    }
    const auto id = m_core.appendWithNewKey(store::IdCounter::Trophy, [&](rows::FieldWriter &w) {
        // The new row's TID is only the prefix, so several long award TIDs can share it. They are
        // told apart only through the info-table mapping.
        w.text(col::TID, AwardPrefix).memo(col::KOMMENT, text);
    });
    // The mapping is stored only when a key was issued, and with the key trimmed; awardRowId reads
    // it back.
    if (id)
        m_core.setInfo(infokey::AwardTextPrefix + tid.mid(AwardPrefix.size()), id->trimmed());
}
