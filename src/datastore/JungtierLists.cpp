/*
 * Answers list and count questions about young animals by walking litanim.dbf. Most methods walk
 * only the rows of one litter or one buyer through forEachKeyRow, whose return value serves as the
 * count of rows visited. Availability, years, stillbirths and litter size are decided by tests on
 * each row during the walk. The buyer test for availability is delegated to JungtierRecords.
 */
#include "JungtierLists.h"

#include "AnimalKey.h"
#include "JungtierRecords.h"
#include "LitterSizeText.h"
#include "SexWords.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <algorithm>

using Id = store::TableId;

namespace {
bool blank(const xbase::Table &row, const QString &field) { return rows::text(row, field).isEmpty(); }
} // namespace

JungtierLists::JungtierLists(StoreCore &core, JungtierRecords &young) : m_core(core), m_young(young) {}

QStringList JungtierLists::ids(const QString &wurf)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::TID)); });
    return ids;
}

QStringList JungtierLists::nummern(const QString &wurf)
{
    QStringList numbers;
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &row) {
        const QString key = rows::text(row, col::TID);
        // Young keys are shortened to their number; other keys are kept whole.
        numbers.append(AnimalKey::isYoung(key) ? AnimalKey::youngNumber(key) : key);
    });
    return numbers;
}

int JungtierLists::count(const QString &wurf)
{
    // The visitor does nothing; only the number of matching rows is returned.
    return m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [](xbase::Table &) {});
}

QStringList JungtierLists::idsByAbnehmer(const QString &abnehmer)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Litanim, tag::ABN, col::ABNEHMER, abnehmer,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::TID)); });
    return ids;
}

int JungtierLists::countAbgabenOfAbnehmer(const QString &abnehmer)
{
    int count = 0;
    m_core.forEachKeyRow(Id::Litanim, tag::ABN, col::ABNEHMER, abnehmer, [&](xbase::Table &row) {
        // Only young not taken into the stock count as hand-overs, together with every Staab row
        // of the same buyer.
        if (blank(row, col::SID))
            ++count;
    });
    return count + m_core.forEachKeyRow(Id::Staab, tag::IDAB, col::IDAB, abnehmer, [](xbase::Table &) {});
}

QStringList JungtierLists::verfuegbareIds()
{
    QStringList ids;
    const QString picture = StoreCore::datePicture();
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // A young is available when it is not in the stock, has no cause, no hand-over or death
        // date, and no buyer designation. A buyer key that resolves to an empty designation counts
        // as no buyer.
        const bool available = blank(row, col::SID) && blank(row, col::URSACHE) &&
                               rows::dateText(row, col::ABAM, picture).isEmpty() &&
                               rows::dateText(row, col::TODAM, picture).isEmpty() &&
                               m_young.buyerDesignation(rows::stored(row, col::ABNEHMER)).isEmpty();
        if (available)
            ids.append(rows::stored(row, col::TID));
    });
    return ids;
}

QStringList JungtierLists::verfuegbareTexts()
{
    QStringList texts;
    xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return texts;
    // Walking in litter order groups the texts by litter.
    animals->selectTag(animals->tagIndex(tag::WID));
    const QString picture = StoreCore::datePicture();
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // Unlike verfuegbareIds, a hand-over date or a buyer does not exclude the young here.
        if (!blank(row, col::SID) || !blank(row, col::URSACHE) || !rows::dateText(row, col::TODAM, picture).isEmpty())
            return;
        const QString key = rows::text(row, col::TID);
        const QString name = rows::text(row, col::NAME);
        // Gives "key - name", or the key followed by "namenlos" in quotes when the name is empty.
        texts.append(name.isEmpty() ? tr("%1 - \"namenlos\"").arg(key) : tr("%1 - %2").arg(key, name));
    });
    return texts;
}

QStringList JungtierLists::ex1List()
{
    QStringList entries;
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        const QString ex1 = rows::text(row, col::EX1);
        // Only EX1 texts starting with a digit are taken. Each entry is the text, "$$$" and the
        // stored TID: "12a" for key K gives "12a$$$K".
        if (!ex1.isEmpty() && ex1.at(0).isDigit())
            entries.append(ex1 + QStringLiteral("$$$") + rows::stored(row, col::TID));
    });
    return entries;
}

QList<int> JungtierLists::abgabeJahre() { return jahre(col::ABAM); }

QList<int> JungtierLists::todJahre() { return jahre(col::TODAM); }

QList<int> JungtierLists::jahre(const QString &dateField)
{
    QList<int> years;
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // The year is the first four characters of the stored date. A blank date gives 0 and is
        // skipped. Each year appears once, in ascending order.
        const int year = static_cast<int>(rows::number(rows::stored(row, dateField).left(4)));
        if (year != 0 && !years.contains(year))
            years.append(year);
    });
    std::sort(years.begin(), years.end());
    return years;
}

QList<int> JungtierLists::wurfCounts(const QString &wurf)
{
    const QString stillborn = tr("Totgeburt");
    // Slots: 0 all, 1 with a sex that is not female, 2 female, 3 stillborn, 4 stillborn and not
    // female (including no sex), 5 stillborn and female. Slot 6 stays 0.
    QList<int> counts(7, 0);
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &row) {
        const QString sex = rows::text(row, col::SEX);
        const bool isFemale = SexWords::isFemale(sex);
        // A young is stillborn only when its cause equals the translated marker exactly;
        // wurfStaerkeText also accepts the marker anywhere in the stored cause.
        const bool isStillborn = rows::text(row, col::URSACHE) == stillborn;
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

double JungtierLists::countTotgeburten()
{
    xbase::Table *animals = m_core.table(Id::Litanim);
    if (!animals)
        return 0;
    animals->selectTag(animals->tagIndex(tag::WID));
    const QString stillborn = tr("Totgeburt");
    double count = 0;
    m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        // Counts across all litters; the tag chosen above only sets the walk order.
        if (rows::text(row, col::URSACHE) == stillborn)
            ++count;
    });
    return count;
}

QString JungtierLists::wurfStaerkeText(const QString &wurf)
{
    const QString stillborn = tr("Totgeburt");
    int total = 0, males = 0, females = 0, stillbornMales = 0, stillbornFemales = 0, stillbornOther = 0;
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &row) {
        const SexKind sex = SexWords::kind(rows::text(row, col::SEX));
        // Castrates count as males. A sex of unknown kind counts only in the total, and as other
        // when stillborn.
        const bool isMale = sex == SexKind::Male || sex == SexKind::Castrate;
        const bool isFemale = sex == SexKind::Female;
        const bool isStillborn = rows::stored(row, col::URSACHE).contains(stillborn);
        ++total;
        males += isMale ? 1 : 0;
        females += isFemale ? 1 : 0;
        if (isStillborn)
            ++(isMale ? stillbornMales : isFemale ? stillbornFemales : stillbornOther);
    });
    return litterSizeText(true, total, males, females, stillbornMales, stillbornFemales, stillbornOther);
}
