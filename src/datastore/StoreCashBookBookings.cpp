/*
 * Implements the income and expense bookings once, as templates over the record type, with
 * BookingTable choosing the table and the ID counter. The partner overloads and partnerColumn map
 * each record to its KUNDE or HANDLER column, and IsIncome switches on the own-consumption flag
 * for income only. Adding writes every column plus both flags. Changing rewrites the columns but
 * leaves the correction flag alone, and rewrites own consumption only when its meaning changed.
 * Lists read rows in DATUM tag order without the remark, and single records add the remark.
 */
#include "StoreCashBook.h"

#include "AUSGABE_.h"
#include "DatePicture.h"
#include "EINNAHME_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <type_traits>

namespace {

// Flags are stored as "1" or "0"; isSet reads any nonzero number as set.
QString flag(bool set)
{
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

bool isSet(const xbase::Table &row, const QString &column)
{
    return rows::number(rows::stored(row, column)) != 0;
}

template<class Booking>
constexpr bool IsIncome = std::is_same_v<Booking, EINNAHME_>;

template<class Booking>
const QString &partnerColumn()
{
    // The column is decided at compile time by the record type, so one writeColumns and one reader
    // serve both tables.
    return IsIncome<Booking> ? col::KUNDE : col::HANDLER;
}

QString &partner(EINNAHME_ &booking)
{
    return booking.kunde;
}

QString &partner(AUSGABE_ &booking)
{
    return booking.handler;
}

const QString &partner(const EINNAHME_ &booking)
{
    return booking.kunde;
}

const QString &partner(const AUSGABE_ &booking)
{
    return booking.handler;
}

// Every column but the ID, the correction flag and the own-consumption flag.
template<class Booking>
void writeColumns(rows::FieldWriter &w, const Booking &booking)
{
    w.text(col::X3, booking.x3)
        .text(col::POSID, booking.posid)
        .text(col::MENGE, booking.menge)
        .text(col::SUFFIX, booking.suffix)
        .amount(col::PREIS, booking.preis)
        .text(partnerColumn<Booking>(), partner(booking))
        .date(col::DATUM, booking.datum, StoreCore::datePicture())
        .memo(col::DESC, rows::orEmpty(booking.desc));
}

// A stored flag of another spelling ("J") stays as long as the booking keeps its meaning.
template<class Booking>
void writeOwnUse(rows::FieldWriter &w, const Booking &booking, bool added)
{
    // Expense records have no such flag, so this block compiles to nothing for them.
    if constexpr (IsIncome<Booking>) {
        // On a change, a stored flag that already means the same is left untouched; for example, a
        // set flag with verbrauch true writes nothing.
        if (added || isSet(w.table(), col::VERBRAUCH) != booking.verbrauch)
            w.text(col::VERBRAUCH, flag(booking.verbrauch));
    }
}

} // namespace

template<class Booking>
QString StoreCashBook::addBooking(BookingTable bookings, const Booking &booking)
{
    const auto key = m_core.appendWithNewKey(bookings.counter, [&](rows::FieldWriter &w) {
        writeColumns(w, booking);
        writeOwnUse(w, booking, true);
        // The correction flag is written only here; modBooking never rewrites it.
        w.text(col::KORR, flag(booking.korr));
    });
    return key ? *key : QString();
}

namespace {

// Every column a list shows: all but the remark memo.
template<class Booking>
Booking readBuchungColumns(const xbase::Table &row, const QString &picture)
{
    Booking booking;
    booking.id = rows::text(row, col::ID);
    booking.x3 = rows::text(row, col::X3);
    booking.posid = rows::text(row, col::POSID);
    booking.menge = rows::text(row, col::MENGE);
    booking.suffix = rows::text(row, col::SUFFIX);
    booking.preis = rows::text(row, col::PREIS);
    partner(booking) = rows::text(row, partnerColumn<Booking>());
    booking.korr = isSet(row, col::KORR);
    // A blank date shows as the picture's separators, as the lists expect.
    booking.datum = DatePicture::format(row.raw(rows::column(row, col::DATUM)), picture);
    if constexpr (IsIncome<Booking>)
        booking.verbrauch = isSet(row, col::VERBRAUCH);
    return booking;
}

} // namespace

template<class Booking>
QList<Booking> StoreCashBook::bookingRows(BookingTable bookings, const QString &datePrefix)
{
    QList<Booking> found;
    xbase::Table *t = m_core.table(bookings.table);
    if (!t)
        return found;
    t->selectTag(t->tagIndex(tag::DATUM));
    // Under the DATUM tag in CCYYMMDD order, all dates that start with a prefix form one run. For
    // "202403" the seek lands on the first March 2024 booking, and the loop stops at the first
    // later date.
    const QByteArray prefix = datePrefix.toLatin1();
    const int date = rows::column(*t, col::DATUM);
    const QString picture = StoreCore::datePicture(); // read from the settings once, not per row
    // An empty prefix starts at the top; startsWith of an empty array is always true, so every row
    // is read.
    for (xbase::Status s = prefix.isEmpty() ? t->top() : t->seek(datePrefix); s == xbase::Status::Ok; s = t->skip(1)) {
        const QByteArray stored = t->raw(date);
        if (!stored.startsWith(prefix))
            break;
        Booking booking = readBuchungColumns<Booking>(*t, picture);
        // date is parsed from the raw stored text, while datum holds the formatted text.
        booking.date = DatePicture::toDate(stored);
        found.append(booking);
    }
    return found;
}

template<class Booking>
Booking StoreCashBook::getBooking(BookingTable bookings, const QString &id)
{
    const xbase::Table *row = m_core.findKey(bookings.table, tag::ID, col::ID, id);
    if (!row)
        return Booking{};
    Booking booking = readBuchungColumns<Booking>(*row, StoreCore::datePicture());
    booking.desc = rows::orEmpty(rows::memo(*row, col::DESC));
    return booking;
}

template<class Booking>
void StoreCashBook::modBooking(BookingTable bookings, const Booking &booking)
{
    // A failed write alone does not add. Only an ID that is truly absent is appended, and then
    // under a new counter ID rather than booking.id.
    if (!m_core.writeKeyRow(bookings.table, tag::ID, col::ID, booking.id,
                            [&](rows::FieldWriter &w) {
                                writeColumns(w, booking);
                                writeOwnUse(w, booking, false);
                            }) &&
        !hasBooking(bookings, booking.id))
        addBooking(bookings, booking);
}

bool StoreCashBook::hasBooking(BookingTable bookings, const QString &id)
{
    return m_core.hasKey(bookings.table, tag::ID, col::ID, id);
}

void StoreCashBook::delBooking(BookingTable bookings, const QString &id)
{
    m_core.dropKeyRow(bookings.table, tag::ID, col::ID, id, true);
}

// One pack at the end rewrites the table once, however many bookings go.
void StoreCashBook::delBookingsOfPosten(BookingTable bookings, const QString &article)
{
    // Each visited row is marked deleted in place; the returned count tells whether a pack is
    // needed.
    const int marked = m_core.forEachKeyRow(bookings.table, tag::POS, col::POSID, article,
                                            [&](xbase::Table &) { m_core.markDeleted(bookings.table); });
    if (marked > 0)
        m_core.packTable(bookings.table, true);
}

// Income and consumption bookings
QString StoreCashBook::addEinnahme(const EINNAHME_ &booking) { return addBooking(Einnahmen, booking); }
// The public wrappers differ only in the BookingTable they pass and the record type they name.
EINNAHME_ StoreCashBook::getEinnahme(const QString &id) { return getBooking<EINNAHME_>(Einnahmen, id); }
QList<EINNAHME_> StoreCashBook::getEinnahmeRows(const QString &datePrefix)
{
    return bookingRows<EINNAHME_>(Einnahmen, datePrefix);
}
bool StoreCashBook::hasEinnahme(const QString &id) { return hasBooking(Einnahmen, id); }
void StoreCashBook::modEinnahme(const EINNAHME_ &booking) { modBooking(Einnahmen, booking); }
void StoreCashBook::delEinnahme(const QString &id) { delBooking(Einnahmen, id); }
void StoreCashBook::delEinnahmenOfPosten(const QString &article) { delBookingsOfPosten(Einnahmen, article); }

// Expense and purchase bookings
QString StoreCashBook::addAusgabe(const AUSGABE_ &booking) { return addBooking(Ausgaben, booking); }
AUSGABE_ StoreCashBook::getAusgabe(const QString &id) { return getBooking<AUSGABE_>(Ausgaben, id); }
QList<AUSGABE_> StoreCashBook::getAusgabeRows(const QString &datePrefix)
{
    return bookingRows<AUSGABE_>(Ausgaben, datePrefix);
}
bool StoreCashBook::hasAusgabe(const QString &id) { return hasBooking(Ausgaben, id); }
void StoreCashBook::modAusgabe(const AUSGABE_ &booking) { modBooking(Ausgaben, booking); }
void StoreCashBook::delAusgabe(const QString &id) { delBooking(Ausgaben, id); }
void StoreCashBook::delAusgabenOfPosten(const QString &article) { delBookingsOfPosten(Ausgaben, article); }
