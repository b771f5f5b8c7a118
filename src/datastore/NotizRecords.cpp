/*
 * Stores notebook notes in the Notz table, each found by its chapter title on the CHAPTER tag.
 * get, mod, del and id look the title up, and chapter goes from an ID back to the title. add and
 * mod both write through writeNote, so a new note and a changed note carry the same fields. title
 * gives the stored CHAPTER text with only its trailing pad cut.
 */
#include "NotizRecords.h"

#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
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
    QString stored = rows::stored(row, col::CHAPTER);
    qsizetype length = stored.size();
    // Example: a stored "Hay  and water   " becomes "Hay  and water"; the double blank inside
    // stays.
    while (length > 0 && stored.at(length - 1) == QLatin1Char(' '))
        --length;
    stored.truncate(length);
    return stored;
}
} // namespace

// The whole note goes into the new row itself, so that its text can never land
// in another note of the same title.
QString NotizRecords::add(const NOTIZ_ &note)
{
    const auto key = m_core.appendWithNewKey(store::IdCounter::Notiz,
                                             [&](rows::FieldWriter &w) { writeNote(w, note); });
    return key ? *key : QString();
}

NOTIZ_ NotizRecords::get(const QString &chapter)
{
    NOTIZ_ note;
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

void NotizRecords::mod(const QString &chapter, const NOTIZ_ &note)
{
    m_core.writeKeyRow(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter,
                       [&](rows::FieldWriter &w) { writeNote(w, note); });
}

void NotizRecords::del(const QString &chapter, const QString &book)
{
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter);
    // Only a note of the given book is deleted, so a note of the same title in another book stays;
    // the table is packed only after a successful mark.
    if (row && rows::text(*row, col::BOOK) == book && m_core.markDeleted(Id::Notz))
        m_core.packTable(Id::Notz, true);
}

QString NotizRecords::id(const QString &chapter)
{
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::CHAPTER, col::CHAPTER, chapter);
    // The ID comes back as stored, padding included.
    return row ? rows::stored(*row, col::ID) : QString();
}

QString NotizRecords::chapter(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Notz, tag::ID, col::ID, id);
    return row ? title(*row) : QString();
}

NAMEIDLISTEN_ NotizRecords::chaptersOfBook(const QString &book)
{
    NAMEIDLISTEN_ lists;
    m_core.forEachKeyRow(Id::Notz, tag::BOOK, col::BOOK, book, [&](xbase::Table &row) {
        // One name and one ID are added per row, in BOOK tag order.
        lists.addName(title(row));
        lists.addId(rows::stored(row, col::ID));
    });
    return lists;
}

QStringList NotizRecords::book0Texts()
{
    QStringList texts;
    // Only notes whose BOOK key is "0" are read, and each gives its short text.
    m_core.forEachKeyRow(Id::Notz, tag::BOOK, col::BOOK, QStringLiteral("0"),
                         [&](xbase::Table &row) { texts.append(rows::text(row, col::SMALL)); });
    return texts;
}
