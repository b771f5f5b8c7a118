/*
 * Reads and writes the colour-term table (Trans) and the favourite colours table (Favbas). Lists
 * and lookups answer in the list language of the settings, which listLanguage turns anew on each
 * call into the column and index tag to read. Term rows flagged hidden are left out of lists.
 * Keyed lookups go through StoreCore's findKey or keyed walks; findKey leaves the table on the
 * found row, so that writeRow can then change it. Whole-table lists follow whichever index tag was
 * selected before the walk.
 */
#include "StoreColourTerms.h"

#include "COLOR_.h"
#include "ColourTexts.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TRANSLATION_.h"
#include "TableRows.h"
#include "TermLanguage.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// References to the shared column and tag names of one language, not copies of them.
struct Language
{
    const QString &field;
    const QString &tag;
};

Language listLanguage()
{
    // Setting 0 is German, 1 US English, and 2 English, searched through the GB tag; any other
    // value is the user's own wording.
    switch (termlanguage::listLanguage()) {
    case 0:
        return {col::GER, tag::GER};
    case 1:
        return {col::US, tag::US};
    case 2:
        return {col::EN, tag::GB};
    default:
        return {col::YOUR, tag::YOUR};
    }
}

const QString *columnOfCode(int code)
{
    // These codes differ from the list-language numbers: German is 9 here, not 0, and an unknown
    // code gives null, so nothing is written.
    switch (code) {
    case 9:
        return &col::GER;
    case 1:
        return &col::US;
    case 2:
        return &col::EN;
    case 3:
        return &col::YOUR;
    default:
        return nullptr;
    }
}

// The stored terms carry "0"; "1" marks one the lists leave out.
bool hidden(const xbase::Table &row) { return rows::text(row, col::BIT).startsWith(QLatin1Char('1')); }

QString unknown() { return QStringLiteral("unknown"); }

// Copies every column, the memo included, from the row the table stands on.
TRANSLATION_ readTerm(const xbase::Table &row)
{
    TRANSLATION_ term;
    term.id = rows::text(row, col::ID);
    term.ger = rows::text(row, col::GER);
    term.us = rows::text(row, col::US);
    term.en = rows::text(row, col::EN);
    term.your = rows::text(row, col::YOUR);
    term.kat = rows::text(row, col::KAT);
    term.over = rows::text(row, col::OVER);
    term.gen = rows::text(row, col::GEN);
    term.o1 = rows::text(row, col::O1);
    term.bit = rows::text(row, col::BIT);
    term.memo = rows::memoText(row, col::MEMO);
    return term;
}

// Tag and column are chosen together, so a favourite lookup searches the index that matches the
// field it compares.
const QString &keyTag(bool byBreed) { return byBreed ? tag::RASSE : tag::FARBE; }
const QString &keyField(bool byBreed) { return byBreed ? col::RASSE : col::FARBE; }
} // namespace

StoreColourTerms::StoreColourTerms(StoreCore &core) : m_core(core) {}

// Colour terms
void StoreColourTerms::addTranslation(const TRANSLATION_ &term)
{
    // Only non-empty members are written. On an existing row the others keep their stored text; on
    // a new row they stay blank. BIT is always written.
    const auto fill = [&](rows::FieldWriter &w) {
        const std::pair<const QString &, const QString &> members[] = {
            {col::ID, term.id},     {col::EN, term.en},     {col::US, term.us},   {col::YOUR, term.your},
            {col::GER, term.ger},   {col::OVER, term.over}, {col::KAT, term.kat}, {col::GEN, term.gen},
            {col::O1, term.o1}};
        for (const auto &[field, value] : members) {
            if (!value.isEmpty())
                w.text(field, value);
        }
        if (!term.memo.isEmpty())
            w.memo(col::MEMO, term.memo);
        w.text(col::BIT, rows::orEmpty(term.bit));
    };
    // findKey leaves the table on the row with this ID, which writeRow then overwrites; without
    // such a row, a new one is appended.
    if (m_core.findKey(Id::Trans, tag::ID, col::ID, term.id))
        m_core.writeRow(Id::Trans, fill);
    else
        m_core.appendRow(Id::Trans, fill);
}

void StoreColourTerms::setTranslationText(const QString &id, const QString &text, int code)
{
    const QString *field = columnOfCode(code);
    if (field)
        m_core.writeKeyRow(Id::Trans, tag::ID, col::ID, id, [&](rows::FieldWriter &w) { w.text(*field, text); });
}

QStringList StoreColourTerms::offeredTranslations(const QString &tag, const QString &field, const QString &key)
{
    const Language language = listLanguage();
    QStringList terms;
    // Every row whose key in the given index equals key is visited. Hidden rows and rows without a
    // wording in the list language are skipped; duplicates stay, and the result is sorted.
    m_core.forEachKeyRow(Id::Trans, tag, field, key, [&](xbase::Table &row) {
        const QString term = rows::text(row, language.field);
        if (!hidden(row) && !term.isEmpty())
            terms.append(term);
    });
    terms.sort();
    return terms;
}

QStringList StoreColourTerms::getTranslationsOfKat(const QString &kat)
{
    return offeredTranslations(tag::KAT, col::KAT, kat);
}

QStringList StoreColourTerms::getTranslationsOfGer(const QString &ger)
{
    return offeredTranslations(tag::GER, col::GER, ger);
}

QStringList StoreColourTerms::getAgoutiTerms()
{
    const Language language = listLanguage();
    QStringList terms;
    m_core.forEachRow(Id::Trans, [&](xbase::Table &row) {
        // Walks the whole table and keeps a term only when it is visible, its KAT does not start
        // with "ar", and its German name contains "gouti", which matches both "Agouti" and
        // "agouti".
        if (hidden(row) || rows::text(row, col::KAT).startsWith(QLatin1String("ar")) ||
            !rows::text(row, col::GER).contains(QLatin1String("gouti")))
            return;
        const QString term = rows::text(row, language.field);
        if (!term.isEmpty())
            terms.append(term);
    });
    terms.sort();
    return terms;
}

// The named column of the last term whose list-language wording is the name; null when none.
QString StoreColourTerms::lastTranslationMatch(const QString &name, const QString &field)
{
    const Language language = listLanguage();
    QString found;
    // Each matching row overwrites found, so when two rows carry the same wording, the later one
    // in the index wins.
    m_core.forEachKeyRow(Id::Trans, language.tag, language.field, name,
                         [&](xbase::Table &row) { found = rows::text(row, field); });
    return found;
}

QString StoreColourTerms::getTranslationGen(const QString &name) { return lastTranslationMatch(name, col::GEN); }

QString StoreColourTerms::getTranslationGer(const QString &name)
{
    const QString german = lastTranslationMatch(name, col::GER);
    return german.isNull() ? unknown() : german;
}

QString StoreColourTerms::getTranslationByO1(const QString &o1)
{
    const xbase::Table *row = m_core.findKey(Id::Trans, tag::O1, col::O1, o1);
    // Only the first row with this O1 is read, in the list-language column.
    return row ? rows::text(*row, listLanguage().field) : unknown();
}

// A term without a wording in the list language gives way to the next one of the same German name.
QString StoreColourTerms::getTranslationByGer(const QString &ger)
{
    const Language language = listLanguage();
    QString found;
    m_core.forEachKeyRow(Id::Trans, tag::GER, col::GER, ger, [&](xbase::Table &row) {
        // Once a non-empty wording is found it is kept; with no matching row, found stays null and
        // "unknown" is returned.
        if (found.isEmpty())
            found = rows::text(row, language.field);
    });
    return found.isNull() ? unknown() : found;
}

int StoreColourTerms::countTranslations()
{
    const xbase::Table *table = m_core.table(Id::Trans);
    // An unavailable table counts as 0 terms.
    return table ? table->recordCount() : 0;
}

QList<TRANSLATION_> StoreColourTerms::getTranslationRecords()
{
    QList<TRANSLATION_> terms;
    xbase::Table *table = m_core.table(Id::Trans);
    if (!table)
        return terms;
    // Tag -1 selects no index, so forEachRow walks the rows in the order they are stored.
    table->selectTag(-1);
    m_core.forEachRow(Id::Trans, [&](xbase::Table &row) { terms.append(readTerm(row)); });
    return terms;
}

TRANSLATION_ StoreColourTerms::getTranslationRecordByO1(const QString &o1)
{
    const xbase::Table *row = m_core.findKey(Id::Trans, tag::O1, col::O1, o1);
    return row ? readTerm(*row) : TRANSLATION_();
}

// Favourite colours
void StoreColourTerms::addFavorit(const COLOR_ &colour)
{
    m_core.appendRow(Id::Favbas, [&](rows::FieldWriter &w) {
        // Breed, colour and their codes are always written, empty when unset; the marking and its
        // code are written only when given.
        w.text(col::FARBE, orEmpty(colour.farbe))
            .text(col::RASSE, orEmpty(colour.rasse))
            .text(col::FCODE, orEmpty(colour.fcode))
            .text(col::RCODE, orEmpty(colour.rcode));
        if (!colour.zeichnung.isEmpty())
            w.text(col::ZEICHNUNG, colour.zeichnung);
        if (!colour.zcode.isEmpty())
            w.text(col::ZCODE, colour.zcode);
    });
}

COLOR_ StoreColourTerms::getFavorit(const QString &name, bool byBreed)
{
    COLOR_ colour;
    // Only the first favourite with this name is read, and ColourTexts::fill then completes the
    // colour from the row's texts.
    const xbase::Table *row = m_core.findKey(Id::Favbas, keyTag(byBreed), keyField(byBreed), name);
    if (!row)
        return colour;
    colour.farbe = rows::text(*row, col::FARBE);
    colour.rasse = rows::text(*row, col::RASSE);
    colour.zeichnung = rows::text(*row, col::ZEICHNUNG);
    colour.fcode = rows::text(*row, col::FCODE);
    colour.rcode = rows::text(*row, col::RCODE);
    colour.zcode = rows::text(*row, col::ZCODE);
    ColourTexts::fill(colour, ColourTexts::reducedBySetting());
    return colour;
}

bool StoreColourTerms::hasFavorit(const QString &name, bool byBreed)
{
    return m_core.hasKey(Id::Favbas, keyTag(byBreed), keyField(byBreed), name);
}

bool StoreColourTerms::delFavorit(const QString &name, bool byBreed)
{
    // false leaves the memo file uncompressed; when no row matches, nothing is deleted and false
    // is returned.
    return m_core.dropKeyRow(Id::Favbas, keyTag(byBreed), keyField(byBreed), name, false);
}

QStringList StoreColourTerms::favoritNames(const QString &tag, const QString &field)
{
    QStringList names;
    xbase::Table *table = m_core.table(Id::Favbas);
    if (!table)
        return names;
    // The chosen tag sets the walk order, so names come in that index's order; empty names are
    // skipped and duplicates kept.
    table->selectTag(table->tagIndex(tag));
    m_core.forEachRow(Id::Favbas, [&](xbase::Table &row) {
        const QString name = rows::text(row, field);
        if (!name.isEmpty())
            names.append(name);
    });
    return names;
}

QStringList StoreColourTerms::getFavoritRassen() { return favoritNames(tag::RASSE, col::RASSE); }

QStringList StoreColourTerms::getFavoritFarben() { return favoritNames(tag::FARBE, col::FARBE); }
