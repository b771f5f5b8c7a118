// The weighing page's part of a litter save.
#include "LitterSave.h"

#include "AnimalKey.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreTransaction.h"

namespace {
// "yyyyMMdd" of a day string, so that texts sort by date.
QString sortKey(const QString &day) { return day.right(4) + day.mid(3, 2) + day.left(2); }

// Sorts "dd.MM.yyyy" days by date. Each day becomes its "yyyyMMdd" key, and the keys sort as plain
// text in date order because every part has a fixed width. Each key is then cut back into its dd,
// MM and yyyy parts. Duplicates are kept.
QStringList sortedDays(const QStringList &days)
{
    QStringList keys;
    for (const QString &day : days)
        keys.append(sortKey(day));
    keys.sort();
    QStringList sorted;
    for (const QString &key : std::as_const(keys))
        sorted.append(key.mid(6, 2) + QLatin1Char('.') + key.mid(4, 2) + QLatin1Char('.') + key.left(4));
    return sorted;
}
} // namespace

// Writes one cell as the young's weight for that column's day, keyed by young key and day. It then
// stores the cell's mark day in the young's field for that mark: birth in ex1, weaning in code,
// sale in ex2. Row and column must lie inside cells.
void LitterSave::writeWeight(const QString &litterId, const LitterWeighings &weighings, int row, int column)
{
    const QString &day = weighings.days[column];
    const LitterWeighings::Cell &cell = weighings.cells[row][column];
    JUNGWAAGE_ weight;
    weight.tid = AnimalKey::young(litterId, weighings.numbers[row]);
    weight.id = JUNGWAAGE_::keyOf(weight.tid, day);
    weight.wid = litterId;
    weight.dateText = day;
    weight.gramm = cell.grams;
    m_store.husbandry().modJungWaage(weight);
    switch (cell.mark) {
    case LitterWeighings::BirthMark: m_store.litters().setJungtierEx1(weight.tid, day); break;
    case LitterWeighings::WeaningMark: m_store.litters().setJungtierCode(weight.tid, day); break;
    case LitterWeighings::SaleMark: m_store.litters().setJungtierEx2(weight.tid, day); break;
    default: break;
    }
    // A cell in the birth column sets ex1 to the birth day even when it carries no birth mark.
    if (cell.mark != LitterWeighings::BirthMark && day == weighings.birthDay)
        m_store.litters().setJungtierEx1(weight.tid, day);
}

// The answer starts as allDates as given. It is replaced by the sorted list only when writeWeights
// rewrites the stored day list.
Result<QStringList> LitterSave::saveWeights(const QString &litterId, const LitterWeighings &weighings, bool newLitter)
{
    StoreTransaction transaction(m_store);
    QStringList dates = weighings.allDates;
    writeWeights(litterId, weighings, newLitter, &dates);
    return transaction.commit(dates);
}

// dates: set to the litter's weighing days as they now stand.
void LitterSave::writeWeights(const QString &litterId, const LitterWeighings &weighings, bool newLitter,
                              QStringList *dates)
{
    // Every key below is built from the simplified ID, so padding in litterId never reaches the
    // stored keys.
    const QString id = litterId.simplified();
    const int rows = int(weighings.numbers.size());
    const int columns = int(weighings.days.size());
    auto youngId = [&](int row) { return AnimalKey::young(id, weighings.numbers[row]); };

    // All removed weights in one go: the table is packed once, not once per young and date.
    QStringList removed;
    // Each removed day yields one key per row: two removed days and three young give six keys,
    // deleted in a single call.
    for (const QString &day : weighings.removedDates) {
        if (weighings.allDates.contains(day))
            continue; // a column has the date again: its weights are rewritten, not lost
        for (int row = 0; row < rows; ++row)
            removed.append(JUNGWAAGE_::keyOf(youngId(row), day));
    }
    m_store.husbandry().delJungWaagen(removed);

    // A column whose day is new is written whole, every row. Loaded columns are written only
    // through the changes below.
    for (int column = 0; column < columns; ++column) {
        if (!weighings.newDates.contains(weighings.days[column]))
            continue;
        for (int row = 0; row < rows; ++row)
            writeWeight(id, weighings, row, column);
    }
    // A new litter with columns but no new day stores only the first column's grams, under the
    // birth day, and sets each young's ex1 to that day.
    const bool birthOnly = newLitter && weighings.newDates.isEmpty() && columns > 0;
    for (int row = 0; birthOnly && row < rows; ++row) {
        JUNGWAAGE_ weight;
        weight.tid = youngId(row);
        weight.id = JUNGWAAGE_::keyOf(weight.tid, weighings.birthDay);
        weight.wid = id;
        weight.dateText = weighings.birthDay;
        weight.gramm = weighings.cells[row][0].grams;
        m_store.husbandry().modJungWaage(weight);
        m_store.litters().setJungtierEx1(weight.tid, weighings.birthDay);
    }
    // The stored day list is rewritten, sorted, only when days were added or removed or the birth
    // weights were just written.
    if (!weighings.removedDates.isEmpty() || !weighings.newDates.isEmpty() || birthOnly) {
        JUNGWAAGEDATEN_ stored;
        stored.id = id;
        stored.dates = sortedDays(weighings.allDates);
        m_store.husbandry().modJungWaageDaten(stored);
        if (dates)
            *dates = stored.dates;
    }
    // Changes that point past the current rows or columns are skipped.
    for (const LitterWeighings::Change &change : weighings.changes) {
        if (change.row >= rows || change.column >= columns)
            continue;
        writeWeight(id, weighings, change.row, change.column);
        // A change that took a cell's mark away also clears the matching mark day stored on the
        // young.
        if (change.markChange && weighings.cells[change.row][change.column].mark == LitterWeighings::NoMark)
            dropMarkDate(youngId(change.row), weighings.days[change.column]);
    }
}

// A removed mark takes the young's stored date of that mark with it.
void LitterSave::dropMarkDate(const QString &youngId, const QString &day)
{
    // Only the weaning day (code) and the sale day (ex2) are cleared, and only when they hold this
    // day. The birth day in ex1 is left as stored.
    const JUNGTIER_ stored = m_store.litters().getJungtier(youngId);
    if (stored.code.simplified() == day)
        m_store.litters().setJungtierCode(youngId, QString());
    if (stored.ex2.simplified() == day)
        m_store.litters().setJungtierEx2(youngId, QString());
}
