/*
 * Answers list and count queries over the Litanim table for ObjectDataStore. Most methods visit
 * the rows matching one key through forEachKeyRow, using the WID TAG index for a wurf key or the
 * ABN TAG index for an abnehmer key, and collect TID values, counts or per-sex tallies from them.
 * The other methods scan every row with forEachRow and filter on blank SID and URSACHE columns,
 * date columns and the buyer. getVerfuegbareJungtierTexts and countTotgeburten select WID TAG
 * before scanning, so their rows come in that index order. Both year lists share jungtierJahre,
 * and getWurfStaerkeText hands its tallies to litterSizeText.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "LitterSizeText.h"

#include <algorithm>

using Id = ObjectDataStore::TableId;

namespace {
const QString WidTag = QStringLiteral("WID TAG");
const QString WidField = QStringLiteral("WID");
const QString TidField = QStringLiteral("TID");
const QString BuyerTag = QStringLiteral("ABN TAG");
const QString BuyerField = QStringLiteral("ABNEHMER");
const QString SidField = QStringLiteral("SID");
const QString CauseField = QStringLiteral("URSACHE");

// True when rows::text gives an empty string for the field; used as the "not set" test for SID and
// URSACHE.
bool blank(const xbase::Table &row, const QString &field)
{
    return rows::text(row, field).isEmpty();
}

// Compares only the first character. It is false when either string is empty, so an empty SEX
// never matches a sex letter.
bool startsWith(const QString &text, const QString &letter)
{
    return !text.isEmpty() && !letter.isEmpty() && text.at(0) == letter.at(0);
}
} // namespace

QStringList ObjectDataStore::getJungtierIds(const QString &wurf)
{
    QStringList ids;
    // Each row whose WID equals wurf adds its stored TID value, in index order.
    forEachKeyRow(Id::Litanim, WidTag, WidField, wurf,
                  [&](xbase::Table &row) { ids.append(rows::stored(row, TidField)); });
    return ids;
}

QStringList ObjectDataStore::getJungtierNummern(const QString &wurf)
{
    QStringList numbers;
    forEachKeyRow(Id::Litanim, WidTag, WidField, wurf, [&](xbase::Table &row) {
        const QString key = rows::text(row, TidField);
        // Keeps the part after the first 'j'; for example, key "123j4" gives "4", and a key
        // without 'j' is kept whole.
        const qsizetype j = key.indexOf(QLatin1Char('j'));
        numbers.append(j < 0 ? key : key.mid(j + 1));
    });
    return numbers;
}

int ObjectDataStore::countJungtiere(const QString &wurf)
{
    // The callback does nothing, so the count is forEachKeyRow's return value alone.
    return forEachKeyRow(Id::Litanim, WidTag, WidField, wurf, [](xbase::Table &) {});
}

QStringList ObjectDataStore::getJungtierIdsByAbnehmer(const QString &abnehmer)
{
    QStringList ids;
    forEachKeyRow(Id::Litanim, BuyerTag, BuyerField, abnehmer,
                  [&](xbase::Table &row) { ids.append(rows::stored(row, TidField)); });
    return ids;
}

int ObjectDataStore::countAbgabenOfAbnehmer(const QString &abnehmer)
{
    int count = 0;
    // Only Litanim rows of this abnehmer with a blank SID count here; the Staab rows are added
    // after this.
    forEachKeyRow(Id::Litanim, BuyerTag, BuyerField, abnehmer, [&](xbase::Table &row) {
        if (blank(row, SidField))
            ++count;
    });
    // Every Staab row whose IDAB equals abnehmer adds one, again using forEachKeyRow's return as
    // the count.
    return count + forEachKeyRow(Id::Staab, QStringLiteral("IDAB TAG"), QStringLiteral("IDAB"), abnehmer,
                                 [](xbase::Table &) {});
}

QStringList ObjectDataStore::getVerfuegbareJungtierIds()
{
    QStringList ids;
    const QString picture = datePicture();
    forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // A row is available only when SID and URSACHE are blank, ABAM and TODAM hold no date, and
        // the stored ABNEHMER resolves to no buyerDesignation.
        const bool available = blank(row, SidField) && blank(row, CauseField) &&
                               rows::dateText(row, QStringLiteral("ABAM"), picture).isEmpty() &&
                               rows::dateText(row, QStringLiteral("TODAM"), picture).isEmpty() &&
                               buyerDesignation(rows::stored(row, BuyerField)).isEmpty();
        if (available)
            ids.append(rows::stored(row, TidField));
    });
    return ids;
}

QStringList ObjectDataStore::getVerfuegbareJungtierTexts()
{
    QStringList texts;
    xbase::Table *animals = table(Id::Litanim);
    if (!animals)
        return texts;
    // Selects WID TAG before scanning, so the texts come out in that index order.
    animals->selectTag(animals->tagIndex(WidTag));
    const QString picture = datePicture();
    forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // Unlike getVerfuegbareJungtierIds, this filter checks neither ABAM nor the buyer, so rows
        // with an ABAM date or an ABNEHMER still appear.
        if (!blank(row, SidField) || !blank(row, CauseField) ||
            !rows::dateText(row, QStringLiteral("TODAM"), picture).isEmpty())
            return;
        const QString key = rows::text(row, TidField);
        const QString name = rows::text(row, QStringLiteral("NAME"));
        // An empty NAME gives, for example, 123j4 - "namenlos"; a named row gives 123j4 - Rex.
        texts.append(name.isEmpty() ? tr("%1 - \"namenlos\"").arg(key) : tr("%1 - %2").arg(key, name));
    });
    return texts;
}

QStringList ObjectDataStore::getJungtierEx1List()
{
    QStringList entries;
    forEachRow(Id::Litanim, [&](xbase::Table &row) {
        const QString ex1 = rows::text(row, QStringLiteral("EX1"));
        // Only EX1 values that start with a digit are kept, joined to the stored TID with "$$$";
        // for example, "5a" and "123j4" give "5a$$$123j4".
        if (!ex1.isEmpty() && ex1.at(0).isDigit())
            entries.append(ex1 + QStringLiteral("$$$") + rows::stored(row, TidField));
    });
    return entries;
}

QList<int> ObjectDataStore::getJungtierAbgabeJahre()
{
    return jungtierJahre(QStringLiteral("ABAM"));
}

QList<int> ObjectDataStore::getJungtierTodJahre()
{
    return jungtierJahre(QStringLiteral("TODAM"));
}

QList<int> ObjectDataStore::jungtierJahre(const QString &dateField)
{
    QList<int> years;
    forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // The first four characters of the stored date are read as the year, so "20190315" gives
        // 2019. A result of 0 is skipped, so rows without a date add no year.
        const int year = static_cast<int>(rows::number(rows::stored(row, dateField).left(4)));
        if (year != 0 && !years.contains(year))
            years.append(year);
    });
    // Years are collected without duplicates and then sorted ascending.
    std::sort(years.begin(), years.end());
    return years;
}

QList<int> ObjectDataStore::getWurfCounts(const QString &wurf)
{
    const QString female = tr("w");
    const QString stillborn = tr("Totgeburt");
    // Slots: 0 counts all rows, 1 counts rows with a non-empty sex that does not start with the
    // female letter, 2 counts female rows, 3 counts stillborn rows, 4 counts stillborn rows that
    // are not female, and 5 counts stillborn female rows. Slot 6 is never written here and stays
    // 0.
    QList<int> counts(7, 0);
    forEachKeyRow(Id::Litanim, WidTag, WidField, wurf, [&](xbase::Table &row) {
        const QString sex = rows::text(row, QStringLiteral("SEX"));
        const bool isFemale = startsWith(sex, female);
        // Requires an exact match with the Totgeburt text, whereas getWurfStaerkeText only tests
        // that the stored URSACHE contains it.
        const bool isStillborn = rows::text(row, CauseField) == stillborn;
        ++counts[0];
        if (!sex.isEmpty() && !isFemale)
            ++counts[1];
        if (isFemale)
            ++counts[2];
        if (isStillborn) {
            ++counts[3];
            ++counts[isFemale ? 5 : 4];
        }
    });
    return counts;
}

double ObjectDataStore::countTotgeburten()
{
    xbase::Table *animals = table(Id::Litanim);
    if (!animals)
        return 0;
    animals->selectTag(animals->tagIndex(WidTag));
    const QString stillborn = tr("Totgeburt");
    // Counts every Litanim row whose URSACHE equals the Totgeburt text, across all wurf values,
    // and returns the count as a double.
    double count = 0;
    forEachRow(Id::Litanim, [&](xbase::Table &row) {
        if (rows::text(row, CauseField) == stillborn)
            ++count;
    });
    return count;
}

QString ObjectDataStore::getWurfStaerkeText(const QString &wurf)
{
    const QString male = tr("m");
    const QString castrate = tr("K");
    const QString female = tr("w");
    const QString stillborn = tr("Totgeburt");
    int total = 0, males = 0, females = 0, stillbornMales = 0, stillbornFemales = 0, stillbornOther = 0;
    forEachKeyRow(Id::Litanim, WidTag, WidField, wurf, [&](xbase::Table &row) {
        const QString sex = rows::text(row, QStringLiteral("SEX"));
        // A sex starting with either the m or the K letter counts as male. For example, rows m, K,
        // w and a stillborn w give total 4, males 2, females 1 and stillbornFemales 1.
        const bool isMale = startsWith(sex, male) || startsWith(sex, castrate);
        const bool isFemale = startsWith(sex, female);
        const bool isStillborn = rows::stored(row, CauseField).contains(stillborn);
        ++total;
        males += isMale ? 1 : 0;
        females += isFemale ? 1 : 0;
        // A stillborn row that is neither male nor female goes to stillbornOther.
        if (isStillborn)
            ++(isMale ? stillbornMales : isFemale ? stillbornFemales : stillbornOther);
    });
    return litterSizeText(true, total, males, females, stillbornMales, stillbornFemales, stillbornOther);
}
