/*
 * Reads and writes the cage rows of the container table through StoreCore, each found by its ID.
 * read turns a row into a BECKEN_, with the dates as text in the user picture, as Julian day
 * numbers and as days due. add takes a fresh key from the Becken counter, mod writes every column
 * of the row, and setCleaned records a cleaning and derives the next one from CYCLUS.
 * isCleaningDue compares raw stored bytes instead of parsed dates.
 */
#include "BeckenRecords.h"

#include "BECKEN_.h"
#include "Clock.h"
#include "DatePicture.h"
#include "NameOrder.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
// An invalid or blank date gives 0, the value BECKEN_ uses for a blank day.
int julianDay(const QDate &date) { return date.isValid() ? static_cast<int>(date.toJulianDay()) : 0; }
} // namespace

BeckenRecords::BeckenRecords(StoreCore &core) : m_core(core) {}

QString BeckenRecords::add(const BECKEN_ &cage)
{
    const QString picture = StoreCore::datePicture();
    const auto key = m_core.appendWithNewKey(store::IdCounter::Becken, [&](rows::FieldWriter &w) {
        // In add a null member leaves its column unwritten; BEZ is also simplified before it is
        // written.
        if (!cage.bez.isNull())
            w.text(col::BEZ, cage.bez.simplified());
        w.textIfSet(col::BIG, cage.size)
            .textIfSet(col::MENGE, cage.bedding)
            .dateIfSet(col::CLEAN, cage.cleanedText, picture)
            .textIfSet(col::CYCLUS, cage.cycle)
            .dateIfSet(col::NEXTCLEAN, cage.nextCleanText, picture);
    });
    // Gives an empty ID when the append failed.
    return key ? *key : QString();
}

// Everything but the ID and the overdue flag.
BECKEN_ BeckenRecords::read(const xbase::Table &row)
{
    const QString picture = StoreCore::datePicture();
    const rows::Day cleaned = rows::day(row, col::CLEAN, picture);
    // Example: NEXTCLEAN is the 10th; today the 13th gives daysDue 3, and today the 8th gives -2.
    const rows::Day next = rows::day(row, col::NEXTCLEAN, picture);
    BECKEN_ cage;
    cage.bez = rows::text(row, col::BEZ);
    cage.size = rows::text(row, col::BIG);
    cage.bedding = rows::text(row, col::MENGE);
    cage.cleanedText = cleaned.text;
    cage.cycle = rows::text(row, col::CYCLUS);
    cage.nextCleanText = next.text;
    cage.cleanedDay = julianDay(cleaned.date);
    cage.nextCleanDay = julianDay(next.date);
    // Without a next cleaning date nothing is due, so no days are counted.
    cage.daysDue = next.date.isValid() ? static_cast<int>(next.date.daysTo(Clock::today())) : 0;
    return cage;
}

BECKEN_ BeckenRecords::get(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Container, tag::ID, col::ID, id);
    return row ? read(*row) : BECKEN_();
}

QList<BECKEN_> BeckenRecords::list()
{
    QList<BECKEN_> cages;
    xbase::Table *table = m_core.table(Id::Container);
    if (!table)
        return cages;
    // The guard puts the table's position back after the walk, and the walk runs with the ID tag
    // selected.
    const rows::PositionGuard keep(*table);
    table->selectTag(table->tagIndex(tag::ID));
    const QDate today = Clock::today();
    m_core.forEachRow(Id::Container, [&](xbase::Table &row) {
        BECKEN_ cage = read(row);
        // The ID is taken as stored rather than simplified.
        cage.id = rows::stored(row, col::ID);
        const QDate next = rows::day(row, col::NEXTCLEAN, StoreCore::datePicture()).date;
        // Overdue only when strictly before today: a cage due today is not overdue and has daysDue
        // 0.
        cage.overdue = next.isValid() && next < today;
        cages.append(cage);
    });
    return cages;
}

void BeckenRecords::mod(const BECKEN_ &cage)
{
    const QString picture = StoreCore::datePicture();
    m_core.writeKeyRow(Id::Container, tag::ID, col::ID, cage.id, [&](rows::FieldWriter &w) {
        // Unlike add, mod writes every column, so a null member clears its column.
        w.text(col::BEZ, cage.bez.simplified())
            .text(col::BIG, cage.size)
            .text(col::MENGE, cage.bedding)
            .text(col::CYCLUS, cage.cycle)
            .date(col::CLEAN, cage.cleanedText, picture)
            .date(col::NEXTCLEAN, cage.nextCleanText, picture);
    });
}

// Drops the row and compresses the memo file.
bool BeckenRecords::del(const QString &id) { return m_core.dropKeyRow(Id::Container, tag::ID, col::ID, id, true); }

void BeckenRecords::setCleaned(const QString &id, const QString &dayText)
{
    const xbase::Table *row = m_core.findKey(Id::Container, tag::ID, col::ID, id);
    // An unknown ID or a null day text writes nothing.
    if (!row || dayText.isNull())
        return;
    const QString picture = StoreCore::datePicture();
    const QDate cleaned = DatePicture::toDate(DatePicture::parse(dayText, picture));
    // Example: a cleaning on 1 March with CYCLUS 14 gives NEXTCLEAN 15 March. A day text that does
    // not parse passes an invalid date to fromDate.
    const auto cycle = static_cast<qint64>(rows::number(rows::stored(*row, col::CYCLUS)));
    const QByteArray next = DatePicture::fromDate(cleaned.isValid() ? cleaned.addDays(cycle) : QDate());
    // writeRow takes no key, so it writes the row that findKey made current.
    m_core.writeRow(Id::Container, [&](rows::FieldWriter &w) {
        w.date(col::CLEAN, dayText, picture).text(col::NEXTCLEAN, QString::fromLatin1(next));
    });
}

bool BeckenRecords::isCleaningDue()
{
    const QByteArray today = DatePicture::today();
    bool due = false;
    m_core.forEachRow(Id::Container, [&](xbase::Table &row) {
        const QByteArray next = row.raw(rows::column(row, col::NEXTCLEAN));
        // A blank NEXTCLEAN is skipped, and the rest are compared bytewise with
        // DatePicture::today(). Once due is set it stays set, but the walk still visits every row.
        if (!due && !next.trimmed().isEmpty() && next <= today)
            due = true;
    });
    return due;
}

// A cage has animals when any stock row holds its ID in BECKEN.
bool BeckenRecords::hasTiere(const QString &id) { return m_core.hasKey(Id::Basis, tag::BECKEN, col::BECKEN, id); }

QString BeckenRecords::name(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Container, tag::ID, col::ID, id);
    return row ? rows::text(*row, col::BEZ) : QString();
}

QString BeckenRecords::idByName(const QString &designation)
{
    // Finds the cage through the BEZ tag and gives the ID of the row found.
    const xbase::Table *row = m_core.findKey(Id::Container, tag::BEZ, col::BEZ, designation);
    return row ? rows::text(*row, col::ID) : QString();
}

QStringList BeckenRecords::names()
{
    QStringList names;
    m_core.forEachRow(Id::Container, [&names](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    // Names are sorted by NameOrder, while ids below sorts plainly.
    return NameOrder::sorted(names);
}

QStringList BeckenRecords::ids()
{
    QStringList ids;
    m_core.forEachRow(Id::Container, [&ids](xbase::Table &row) { ids.append(rows::text(row, col::ID)); });
    ids.sort();
    return ids;
}
