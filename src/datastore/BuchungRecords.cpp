/*
 * Reads and writes the bookings of one table, income (EINNAHME_) and expense (AUSGABE_) alike,
 * through StoreCore. The same templates serve both kinds: the partner lives in KUNDE for income
 * and in HANDLER for expenses, and only income carries the own-consumption flag VERBRAUCH. add()
 * appends under a fresh key from the counter. mod() rewrites the row with the booking's ID and
 * falls back to add() when no such row exists. rows() walks the date index by prefix, and get()
 * reads one booking with its memo.
 */
#include "BuchungRecords.h"

#include "AUSGABE_.h"
#include "DatePicture.h"
#include "EINNAHME_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <type_traits>

namespace {

// Stores a flag as the text "1" or "0".
QString flag(bool set)
{
    return set ? QStringLiteral("1") : QStringLiteral("0");
}

// A flag counts as set when the column's stored text reads as a nonzero number.
bool isSet(const xbase::Table &row, const QString &column)
{
    return rows::number(rows::stored(row, column)) != 0;
}

// Chooses, at compile time, the branches that only income bookings have.
template<class Booking>
constexpr bool IsIncome = std::is_same_v<Booking, EINNAHME_>;

// KUNDE for income, HANDLER for any other booking type.
template<class Booking>
const QString &partnerColumn()
{
    return IsIncome<Booking> ? col::KUNDE : col::HANDLER;
}

// These overloads let the shared templates reach the partner field under its type's own name, for
// writing and for reading.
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
    // Expense bookings have no own-consumption column, so nothing is written for them.
    if constexpr (IsIncome<Booking>) {
        // On a new row the flag is always written; on an edit only when the stored meaning
        // differs, e.g. stored "1" with verbrauch false writes "0", while stored "1" with
        // verbrauch true writes nothing.
        if (added || isSet(w.table(), col::VERBRAUCH) != booking.verbrauch)
            w.text(col::VERBRAUCH, flag(booking.verbrauch));
    }
}

} // namespace

// Keeps references to the core, the table and the key counter this instance works on; it opens
// nothing itself.
BuchungRecords::BuchungRecords(StoreCore &core, store::TableId table, store::IdCounter counter)
    : m_core(core), m_table(table), m_counter(counter)
{
}

template<class Booking>
QString BuchungRecords::add(const Booking &booking)
{
    // The fill writes every column but ID, which appendWithNewKey supplies from m_counter;
    // booking.id is not used.
    const auto key = m_core.appendWithNewKey(m_counter, [&](rows::FieldWriter &w) {
        writeColumns(w, booking);
        writeOwnUse(w, booking, true);
        // The correction flag is written only when adding; mod() leaves the stored KORR as it
        // stands.
        w.text(col::KORR, flag(booking.korr));
    });
    // An empty string tells the caller that no row was appended.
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
    // Assignment through the reference sets kunde or handler, whichever the type has.
    partner(booking) = rows::text(row, partnerColumn<Booking>());
    booking.korr = isSet(row, col::KORR);
    // A blank date shows as the picture's separators, as the lists expect.
    booking.datum = DatePicture::format(row.raw(rows::column(row, col::DATUM)), picture);
    if constexpr (IsIncome<Booking>)
        booking.verbrauch = isSet(row, col::VERBRAUCH);
    return booking;
}

} // namespace

// Collects the bookings whose raw stored DATUM begins with datePrefix, in date-index order; an
// empty prefix yields every row from the top. Because the DATUM tag orders rows by date, the walk
// stops at the first row past the prefix, so a prefix of a year's four digits gives only that
// year's bookings.
template<class Booking>
QList<Booking> BuchungRecords::rows(const QString &datePrefix)
{
    QList<Booking> bookings;
    xbase::Table *t = m_core.table(m_table);
    // No table gives an empty list, the same as no matching rows.
    if (!t)
        return bookings;
    // The seek and the early break below rely on this tag being selected; it stays selected after
    // the call.
    t->selectTag(t->tagIndex(tag::DATUM));
    const QByteArray prefix = datePrefix.toLatin1();
    const int date = rows::column(*t, col::DATUM);
    const QString picture = StoreCore::datePicture(); // read from the settings once, not per row
    // Any status but Ok ends the walk, including the end of the table.
    for (xbase::Status s = prefix.isEmpty() ? t->top() : t->seek(datePrefix); s == xbase::Status::Ok; s = t->skip(1)) {
        const QByteArray stored = t->raw(date);
        if (!stored.startsWith(prefix))
            break;
        Booking booking = readBuchungColumns<Booking>(*t, picture);
        // date comes from the raw bytes, while datum above is the text in the user's picture.
        booking.date = DatePicture::toDate(stored);
        bookings.append(booking);
    }
    return bookings;
}

// Unlike rows(), this also reads the DESC memo; an unknown ID gives a default-constructed booking.
template<class Booking>
Booking BuchungRecords::get(const QString &id)
{
    const xbase::Table *row = m_core.findKey(m_table, tag::ID, col::ID, id);
    if (!row)
        return Booking{};
    Booking booking = readBuchungColumns<Booking>(*row, StoreCore::datePicture());
    booking.desc = rows::orEmpty(rows::memo(*row, col::DESC));
    return booking;
}

// Rewrites the columns of the row keyed by booking.id. When that fails and no row with the ID
// exists, the booking is added as new, under a fresh key rather than its own ID. When the row
// exists but the write fails, nothing more happens.
template<class Booking>
void BuchungRecords::mod(const Booking &booking)
{
    if (!m_core.writeKeyRow(m_table, tag::ID, col::ID, booking.id,
                            [&](rows::FieldWriter &w) {
                                writeColumns(w, booking);
                                writeOwnUse(w, booking, false);
                            }) &&
        !has(booking.id))
        add(booking);
}

bool BuchungRecords::has(const QString &id)
{
    return m_core.hasKey(m_table, tag::ID, col::ID, id);
}

void BuchungRecords::del(const QString &id)
{
    m_core.dropKeyRow(m_table, tag::ID, col::ID, id, true);
}

// One pack at the end rewrites the table once, however many bookings go.
void BuchungRecords::delOfPosten(const QString &article)
{
    // Marks every row whose POSID matches the article, found through the POS tag; the returned
    // count is the number of rows marked.
    const int marked = m_core.forEachKeyRow(m_table, tag::POS, col::POSID, article,
                                            [&](xbase::Table &) { m_core.markDeleted(m_table); });
    // With nothing marked, the table is left unpacked.
    if (marked > 0)
        m_core.packTable(m_table, true);
}

// The templates are defined in this file, so every kind used elsewhere needs its instantiation
// here or the link fails.
template QString BuchungRecords::add<EINNAHME_>(const EINNAHME_ &);
template QString BuchungRecords::add<AUSGABE_>(const AUSGABE_ &);
template EINNAHME_ BuchungRecords::get<EINNAHME_>(const QString &);
template QList<EINNAHME_> BuchungRecords::rows<EINNAHME_>(const QString &);
template QList<AUSGABE_> BuchungRecords::rows<AUSGABE_>(const QString &);
template AUSGABE_ BuchungRecords::get<AUSGABE_>(const QString &);
template void BuchungRecords::mod<EINNAHME_>(const EINNAHME_ &);
template void BuchungRecords::mod<AUSGABE_>(const AUSGABE_ &);
