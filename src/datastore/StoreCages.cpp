/*
 * Keeps cages and their cleaning schedule in the container table and tells who lives in a cage.
 * The occupants are stock animals from the basis table, young animals with a cage of their own
 * from the litter-animal table, and young still with their mother, found through her litters. Cage
 * dates use the user's date picture and birth dates the fixed picture. Colours are looked up only
 * after each table walk has ended, through the stock group and the young-animal records. Clearing
 * a cage from the young collects record numbers first, because writing the cage column moves rows
 * within the tag being walked.
 */
#include "StoreCages.h"

#include "BECKENTIER_.h"
#include "BECKEN_.h"
#include "Clock.h"
#include "DatePicture.h"
#include "FixedDatePicture.h"
#include "JungtierRecords.h"
#include "NameOrder.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "WurfRecords.h"

using Id = store::TableId;

namespace {
// An invalid date gives 0, so a day number of 0 in BECKEN_ means no date.
int julianDay(const QDate &date) { return date.isValid() ? static_cast<int>(date.toJulianDay()) : 0; }
// The cage column value of a young animal with its own cage: " 7 " gives "B7".
QString ownCageKey(const QString &cage) { return QStringLiteral("B") + cage.trimmed(); }
} // namespace

StoreCages::StoreCages(StoreCore &core, StoreStock &stock, JungtierRecords &jungtiere,
                       WurfRecords &wuerfe)
    : m_core(core), m_stock(stock), m_jungtiere(jungtiere), m_wuerfe(wuerfe)
{
}

// Cages
QString StoreCages::addBecken(const BECKEN_ &cage)
{
    const QString picture = StoreCore::datePicture();
    const auto key = m_core.appendWithNewKey(store::IdCounter::Becken, [&](rows::FieldWriter &w) {
        // The designation is stored simplified, so doubled inner blanks and blanks at the ends are
        // removed; a null designation leaves the column unwritten.
        if (!cage.bez.isNull())
            w.text(col::BEZ, cage.bez.simplified());
        w.textIfSet(col::BIG, cage.size)
            .textIfSet(col::MENGE, cage.bedding)
            .dateIfSet(col::CLEAN, cage.cleanedText, picture)
            .textIfSet(col::CYCLUS, cage.cycle)
            .dateIfSet(col::NEXTCLEAN, cage.nextCleanText, picture);
    });
    return key ? *key : QString();
}

// Everything but the ID and the overdue flag.
BECKEN_ StoreCages::readBecken(const xbase::Table &row)
{
    const QString picture = StoreCore::datePicture();
    const rows::Day cleaned = rows::day(row, col::CLEAN, picture);
    const rows::Day next = rows::day(row, col::NEXTCLEAN, picture);
    BECKEN_ cage;
    cage.bez = rows::text(row, col::BEZ);
    cage.size = rows::text(row, col::BIG);
    cage.bedding = rows::text(row, col::MENGE);
    cage.cleanedText = cleaned.text;
    cage.cycle = rows::text(row, col::CYCLUS);
    cage.nextCleanText = next.text;
    cage.cleanedDay = julianDay(cleaned.date);
    // Next cleaning day number. daysDue then counts the days from the next cleaning date to today:
    // a date three days ago gives 3, one in two days gives -2.
    cage.nextCleanDay = julianDay(next.date);
    // Without a next cleaning date nothing is due, so no days are counted.
    cage.daysDue = next.date.isValid() ? static_cast<int>(next.date.daysTo(Clock::today())) : 0;
    return cage;
}

BECKEN_ StoreCages::getBecken(const QString &id)
{
    // readBecken does not set the ID, so the caller's ID member stays null.
    const xbase::Table *row = m_core.findKey(Id::Container, tag::ID, col::ID, id);
    return row ? readBecken(*row) : BECKEN_();
}

QList<BECKEN_> StoreCages::getBeckenList()
{
    QList<BECKEN_> cages;
    xbase::Table *table = m_core.table(Id::Container);
    if (!table)
        return cages;
    const rows::PositionGuard keep(*table);
    // The ID tag gives the list in ID order.
    table->selectTag(table->tagIndex(tag::ID));
    // Today is read once, so every cage in one list is judged against the same day.
    const QDate today = Clock::today();
    m_core.forEachRow(Id::Container, [&](xbase::Table &row) {
        BECKEN_ cage = readBecken(row);
        cage.id = rows::stored(row, col::ID);
        // Overdue means strictly before today: a cage due today is not overdue and has daysDue 0.
        const QDate next = rows::day(row, col::NEXTCLEAN, StoreCore::datePicture()).date;
        cage.overdue = next.isValid() && next < today;
        cages.append(cage);
    });
    return cages;
}

void StoreCages::modBecken(const BECKEN_ &cage)
{
    const QString picture = StoreCore::datePicture();
    m_core.writeKeyRow(Id::Container, tag::ID, col::ID, cage.id, [&](rows::FieldWriter &w) {
        // Every column is rewritten, unlike addBecken, so the cage passed in must carry all its
        // members.
        w.text(col::BEZ, cage.bez.simplified())
            .text(col::BIG, cage.size)
            .text(col::MENGE, cage.bedding)
            .text(col::CYCLUS, cage.cycle)
            .date(col::CLEAN, cage.cleanedText, picture)
            .date(col::NEXTCLEAN, cage.nextCleanText, picture);
    });
}

bool StoreCages::delBecken(const QString &id) { return m_core.dropKeyRow(Id::Container, tag::ID, col::ID, id, true); }

void StoreCages::setBeckenCleaned(const QString &id, const QString &dayText)
{
    const xbase::Table *row = m_core.findKey(Id::Container, tag::ID, col::ID, id);
    // An unknown cage or a null day text changes nothing.
    if (!row || dayText.isNull())
        return;
    const QString picture = StoreCore::datePicture();
    const QDate cleaned = DatePicture::toDate(DatePicture::parse(dayText, picture));
    // The stored cycle is taken as a number of days: a cycle of 14 puts the next cleaning 14 days
    // after the cleaning day.
    const auto cycle = static_cast<qint64>(rows::number(rows::stored(*row, col::CYCLUS)));
    // An unparsable cleaning text makes the next date come from an invalid QDate.
    const QByteArray next = DatePicture::fromDate(cleaned.isValid() ? cleaned.addDays(cycle) : QDate());
    m_core.writeRow(Id::Container, [&](rows::FieldWriter &w) {
        // The next cleaning date is written in its stored form directly, not through the picture.
        w.date(col::CLEAN, dayText, picture).text(col::NEXTCLEAN, QString::fromLatin1(next));
    });
}

bool StoreCages::isBeckenCleaningDue()
{
    // Dates are compared byte for byte in their stored form, without parsing.
    const QByteArray today = DatePicture::today();
    bool due = false;
    m_core.forEachRow(Id::Container, [&](xbase::Table &row) {
        const QByteArray next = row.raw(rows::column(row, col::NEXTCLEAN));
        // Due includes today (less or equal), unlike the list's overdue flag; a blank next date
        // never counts.
        if (!due && !next.trimmed().isEmpty() && next <= today)
            due = true;
    });
    return due;
}

// True when any stock animal names this cage, handed over or deceased animals included.
bool StoreCages::hasBeckenTiere(const QString &id) { return m_core.hasKey(Id::Basis, tag::BECKEN, col::BECKEN, id); }

QString StoreCages::getBeckenName(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Container, tag::ID, col::ID, id);
    return row ? rows::text(*row, col::BEZ) : QString();
}

QString StoreCages::getBeckenIdByName(const QString &designation)
{
    const xbase::Table *row = m_core.findKey(Id::Container, tag::BEZ, col::BEZ, designation);
    return row ? rows::text(*row, col::ID) : QString();
}

QStringList StoreCages::getBeckenNames()
{
    QStringList names;
    m_core.forEachRow(Id::Container, [&names](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    // Sorted by NameOrder, not by any index of the table.
    return NameOrder::sorted(names);
}

QStringList StoreCages::getBeckenIds()
{
    QStringList ids;
    m_core.forEachRow(Id::Container, [&ids](xbase::Table &row) { ids.append(rows::text(row, col::ID)); });
    // The IDs are sorted as plain strings.
    ids.sort();
    return ids;
}

// Who lives in a cage
QList<BECKENTIER_> StoreCages::getBeckenStammtiere(const QString &cage, bool withGone)
{
    QList<BECKENTIER_> animals;
    // A blank cage ID gives an empty list without walking the stock table.
    if (cage.trimmed().isEmpty())
        return animals;
    m_core.forEachKeyRow(Id::Basis, tag::BECKEN, col::BECKEN, cage, [&](xbase::Table &row) {
        // Statuses 2 and 3 are the ones left out unless withGone is set.
        const unsigned long status = rows::number(rows::stored(row, col::STATUS).trimmed());
        if (!withGone && (status == 2 || status == 3))
            return;
        BECKENTIER_ animal;
        animal.id = rows::stored(row, col::ID);
        animal.name = rows::text(row, col::NAME);
        animal.sex = rows::text(row, col::SEX);
        // Birth dates use the fixed picture, not the user's.
        animal.born = rows::dateText(row, col::BIRTH, FixedDatePicture);
        animals.append(animal);
    });
    // The colour rows are read once the walk over the stock table is over.
    for (BECKENTIER_ &animal : animals)
        animal.colour = m_stock.getStammColorNames(animal.id);
    return animals;
}

bool StoreCages::jungtierStillThere(const xbase::Table &row)
{
    // True when the column holds only blanks.
    const auto blank = [&row](const QString &field) { return rows::stored(row, field).trimmed().isEmpty(); };
    // The animal has gone as soon as SID or URSACHE holds anything or ABAM or TODAM carries a
    // date.
    if (!blank(col::SID) || !blank(col::URSACHE) || !rows::dateText(row, col::ABAM, FixedDatePicture).isEmpty() ||
        !rows::dateText(row, col::TODAM, FixedDatePicture).isEmpty())
        return false;
    const QString buyer = rows::stored(row, col::ABNEHMER);
    // A buyer ID that resolves to no designation does not count as a buyer, so the animal is still
    // there.
    return buyer.trimmed().isEmpty() || m_jungtiere.buyerDesignation(buyer).isEmpty();
}

BECKENTIER_ StoreCages::readJungtier(const xbase::Table &row)
{
    BECKENTIER_ animal;
    // The ID is kept as stored, padding included, for the colour lookup that follows.
    animal.id = rows::stored(row, col::TID);
    animal.name = rows::text(row, col::NAME);
    animal.sex = rows::text(row, col::SEX);
    animal.born = rows::dateText(row, col::GEB, FixedDatePicture);
    return animal;
}

QList<BECKENTIER_> StoreCages::getMutterJungtiere(const QString &mother)
{
    QList<BECKENTIER_> animals;
    if (mother.trimmed().isEmpty())
        return animals;
    // The mother's litters are collected first, then each litter's young are walked by the litter
    // tag.
    const QStringList litters = m_wuerfe.ids(mother, false);
    for (const QString &litter : litters) {
        m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, litter, [&](xbase::Table &row) {
            // Young whose cage column starts with "B" have a cage of their own and are listed by
            // getBeckenJungtiere instead.
            if (!rows::stored(row, col::ART).startsWith(QLatin1Char('B')) && jungtierStillThere(row))
                animals.append(readJungtier(row));
        });
    }
    // Colours are looked up after all the walks have finished.
    for (BECKENTIER_ &animal : animals)
        animal.colour = m_jungtiere.color(animal.id, false).namesText;
    return animals;
}

QList<BECKENTIER_> StoreCages::getBeckenJungtiere(const QString &cage)
{
    QList<BECKENTIER_> animals;
    if (cage.trimmed().isEmpty())
        return animals;
    // Finds the young whose cage column holds "B" and this cage's ID.
    m_core.forEachKeyRow(Id::Litanim, tag::ART, col::ART, ownCageKey(cage), [&](xbase::Table &row) {
        if (jungtierStillThere(row))
            animals.append(readJungtier(row));
    });
    for (BECKENTIER_ &animal : animals)
        animal.colour = m_jungtiere.color(animal.id, false).namesText;
    return animals;
}

int StoreCages::clearBeckenInJungtiere(const QString &cage)
{
    // A blank cage ID changes nothing and gives 0.
    if (cage.trimmed().isEmpty())
        return 0;
    // The rows are found first: writing ART moves a row within the tag being walked.
    QList<int> found;
    // Only the record numbers are gathered here; the writes come after the walk.
    m_core.forEachKeyRow(Id::Litanim, tag::ART, col::ART, ownCageKey(cage),
                         [&found](xbase::Table &row) { found.append(row.recno()); });
    xbase::Table *table = m_core.table(Id::Litanim);
    int cleared = 0;
    // A record that cannot be reached or written is skipped and not counted, so the result may be
    // below the number found.
    for (const int recno : found) {
        if (table && table->go(recno) == xbase::Status::Ok &&
            m_core.writeRow(Id::Litanim, [](rows::FieldWriter &w) { w.text(col::ART, QString()); }))
            ++cleared;
    }
    return cleared;
}
