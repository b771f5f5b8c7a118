/*
 * Keeps appointments, notes and diary entries, each in its own table. Appointments and diary
 * entries are found by their ID; notes are mostly found by their title. Appointments use the fixed
 * day-month-year picture, and notes and diary entries use the user's picture from StoreCore. New
 * rows get keys from the core's counters, and changes rewrite the row found by its key. Adding a
 * diary entry rewrites an existing one when its ID is found and appends a new one otherwise.
 */
#include "StoreCalendar.h"

#include "DIARY_.h"
#include "DatePicture.h"
#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TERMIN_.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// The calendar writes and reads "dd.MM.yyyy"; the user's date format plays no part.
const QString Picture = QStringLiteral("DD.MM.CCYY");

// Every column is written, null members as empty strings, so modifying a note replaces all its
// fields.
void writeNote(rows::FieldWriter &w, const NOTIZ_ &note)
{
    w.text(col::BOOK, orEmpty(note.book))
        .text(col::CHAPTER, orEmpty(note.chapter))
        .text(col::SMALL, orEmpty(note.small))
        .memo(col::BEM, orEmpty(note.bem))
        .date(col::DATE, orEmpty(note.dateText), StoreCore::datePicture());
}

// The title is the key every operation finds the note by: read as stored, blanks
// inside kept, so that it finds the note again.
QString title(const xbase::Table &row)
{
    // Only trailing blanks are cut: "Feeding  plan   " gives "Feeding  plan", with the inner
    // double blank kept.
    QString stored = rows::stored(row, col::CHAPTER);
    qsizetype length = stored.size();
    while (length > 0 && stored.at(length - 1) == QLatin1Char(' '))
        --length;
    stored.truncate(length);
    return stored;
}

// A null date text leaves the stored date as it is.
void writeEntry(rows::FieldWriter &w, const DIARY_ &entry)
{
    // Null texts are written as empty; only the date is skipped when null.
    w.memo(col::DESC, orEmpty(entry.desc))
        .text(col::BEZ, orEmpty(entry.bez))
        .text(col::TG, orEmpty(entry.tg))
        .dateIfSet(col::DATE, entry.dateText, StoreCore::datePicture());
}
} // namespace

StoreCalendar::StoreCalendar(StoreCore &core, StoreAddresses &addresses, StoreLitters &litters,
                             StoreForeign &foreign, StoreAnimals &animals)
    : m_core(core), m_addresses(addresses), m_litters(litters), m_foreign(foreign), m_animals(animals)
{
}

// Appointments
QString StoreCalendar::addTermin(const TERMIN_ &appointment)
{
    // Category and priority are always written, empty when null; the other columns only when set.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Termin, [&](rows::FieldWriter &w) {
        w.text(col::KAT, orEmpty(appointment.kat))
            .text(col::PRIO, orEmpty(appointment.prio))
            .textIfSet(col::KURZ, appointment.kurz)
            .memoIfSet(col::BEM, appointment.bem)
            .textIfSet(col::TIME, appointment.time)
            .dateIfSet(col::DATE, appointment.dateText, Picture);
    });
    return key ? *key : QString();
}

TERMIN_ StoreCalendar::getTermin(const QString &id)
{
    TERMIN_ appointment;
    const xbase::Table *row = m_core.findKey(Id::Dtw, tag::DID, col::DID, id);
    if (!row)
        return appointment;
    appointment.did = rows::text(*row, col::DID);
    appointment.prio = rows::text(*row, col::PRIO);
    appointment.kat = rows::text(*row, col::KAT);
    appointment.bem = orEmpty(rows::memo(*row, col::BEM));
    appointment.time = rows::text(*row, col::TIME);
    appointment.kurz = rows::text(*row, col::KURZ);
    // Read back with the same fixed picture the appointment was written with.
    appointment.dateText = rows::dateText(*row, col::DATE, Picture);
    return appointment;
}

void StoreCalendar::modTermin(const QString &id, const TERMIN_ &appointment)
{
    // Every column is rewritten, null members as empty, so nothing stored survives a modify.
    m_core.writeKeyRow(Id::Dtw, tag::DID, col::DID, id, [&](rows::FieldWriter &w) {
        w.date(col::DATE, orEmpty(appointment.dateText), Picture)
            .text(col::KAT, orEmpty(appointment.kat))
            .memo(col::BEM, orEmpty(appointment.bem))
            .text(col::TIME, orEmpty(appointment.time))
            .text(col::KURZ, orEmpty(appointment.kurz))
            .text(col::PRIO, orEmpty(appointment.prio));
    });
}

void StoreCalendar::delTermin(const QString &id) { m_core.dropKeyRow(Id::Dtw, tag::DID, col::DID, id, true); }

// Notes
// The whole note goes into the new row itself, so that its text can never land
// in another note of the same title.
QString StoreCalendar::addNotiz(const NOTIZ_ &note)
{
    const auto key = m_core.appendWithNewKey(store::IdCounter::Notiz,
                                             [&](rows::FieldWriter &w) { writeNote(w, note); });
    return key ? *key : QString();
}

NOTIZ_ StoreCalendar::getNotiz(const QString &chapter)
{
    NOTIZ_ note;
    // Looked up by title through the chapter tag.
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter);
    if (!row)
        return note;
    note.id = rows::text(*row, col::ID);
    note.book = rows::text(*row, col::BOOK);
    note.chapter = title(*row);
    note.small = rows::text(*row, col::SMALL);
    note.bem = orEmpty(rows::memo(*row, col::BEM));
    note.dateText = rows::dateText(*row, col::DATE, StoreCore::datePicture());
    return note;
}

void StoreCalendar::modNotiz(const QString &chapter, const NOTIZ_ &note)
{
    m_core.writeKeyRow(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter,
                       [&](rows::FieldWriter &w) { writeNote(w, note); });
}

void StoreCalendar::delNotiz(const QString &chapter, const QString &book)
{
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter);
    // The note goes only when its book matches as well; the table is packed only after the mark
    // succeeded.
    if (row && rows::text(*row, col::BOOK) == book && m_core.markDeleted(Id::Notz))
        m_core.packTable(Id::Notz, true);
}

QString StoreCalendar::getNotizId(const QString &chapter)
{
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter);
    return row ? rows::stored(*row, col::ID) : QString();
}

QString StoreCalendar::getNotizChapter(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::ID, col::ID, id);
    return row ? title(*row) : QString();
}

NAMEIDLISTEN_ StoreCalendar::getNotizChaptersOfBook(const QString &book)
{
    NAMEIDLISTEN_ lists;
    // Names and IDs are added in step, so equal positions belong to one note.
    m_core.forEachKeyRow(Id::Notz, tag::BOOK, col::BOOK, book, [&](xbase::Table &row) {
        lists.addName(title(row));
        lists.addId(rows::stored(row, col::ID));
    });
    return lists;
}

QStringList StoreCalendar::getBook0NotizTexts()
{
    QStringList texts;
    // Only notes filed under book "0" are listed.
    m_core.forEachKeyRow(Id::Notz, tag::BOOK, col::BOOK, QStringLiteral("0"),
                         [&](xbase::Table &row) { texts.append(rows::text(row, col::SMALL)); });
    return texts;
}

// Diary
QString StoreCalendar::addDiary(const QString &id, const DIARY_ &entry)
{
    // A known ID rewrites that entry and returns the same ID, or null when the write fails; an
    // empty or unknown ID appends a new entry under a fresh key.
    if (!id.isEmpty() && m_core.findKey(Id::Diai, tag::ID, col::ID, id))
        return m_core.writeRow(Id::Diai, [&](rows::FieldWriter &w) { writeEntry(w, entry); }) ? id : QString();
    const auto key = m_core.appendWithNewKey(store::IdCounter::Diary,
                                             [&](rows::FieldWriter &w) { writeEntry(w, entry); });
    return key ? *key : QString();
}

DIARY_ StoreCalendar::getDiary(const QString &id)
{
    DIARY_ entry;
    const xbase::Table *row = m_core.findKey(Id::Diai, tag::ID, col::ID, id);
    if (!row)
        return entry;
    entry.id = id;
    entry.desc = orEmpty(rows::memo(*row, col::DESC));
    entry.bez = rows::text(*row, col::BEZ);
    entry.tg = rows::text(*row, col::TG);
    // The date lives in a character column in its stored form.
    const QString stored = rows::stored(*row, col::DATE);
    // The first eight stored characters are year, month and day, as the next line reads them, and
    // are shown in the user's picture.
    entry.dateText = DatePicture::format(stored.left(8).toLatin1(), StoreCore::datePicture());
    // A malformed stored date gives an invalid QDate and so a Julian day of 0.
    entry.date = QDate(stored.left(4).toInt(), stored.mid(4, 2).toInt(), stored.mid(6, 2).toInt());
    entry.julianDay = entry.date.isValid() ? static_cast<int>(entry.date.toJulianDay()) : 0;
    return entry;
}

void StoreCalendar::delDiary(const QString &id) { m_core.dropKeyRow(Id::Diai, tag::ID, col::ID, id, true); }

QString StoreCalendar::findDiaryId(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Diai, tag::ID, col::ID, id);
    return row ? rows::stored(*row, col::ID) : QString();
}

QStringList StoreCalendar::getDiaryIdsOfAnimal(const QString &animal)
{
    QStringList ids;
    // IDs are returned as stored, padding included.
    m_core.forEachKeyRow(Id::Diai, tag::TG, col::TG, animal,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::ID)); });
    return ids;
}
