/*
 * Reads and writes breed and colour terms in the Trans table, each row holding one term's wording
 * in German, US English, English and the user's own words, plus category, gene and other columns.
 * Lookups answer in the list language from the setting, whose column and index tag are chosen anew
 * on each call. Rows marked hidden in BIT drop out of the offered lists. ger, byO1 and byGer
 * answer "unknown" when nothing matches.
 */
#include "TranslationRecords.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TRANSLATION_.h"
#include "TableRows.h"
#include "TermLanguage.h"

using Id = store::TableId;

namespace {
// Holds references to the column and index tag of the list language; both point at the shared col
// and tag constants.
struct Language
{
    const QString &field;
    const QString &tag;
};

// Setting 2 pairs the EN column with the GB tag; code 3 and anything else picks the own-wording
// column.
Language listLanguage()
{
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

// Code 9, not 0, selects German here; an unmapped code gives null, and setText then writes
// nothing.
const QString *columnOfCode(int code)
{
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

// Copies every column of the current row; the memo comes through memoText.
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
} // namespace

void TranslationRecords::add(const TRANSLATION_ &term)
{
    // Only non-empty members are written, so an add over an existing term keeps the columns the
    // new term leaves blank; BIT is always written.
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
    // An existing ID is rewritten in the row findKey found rather than appended a second time.
    if (m_core.findKey(Id::Trans, tag::ID, col::ID, term.id))
        m_core.writeRow(Id::Trans, fill);
    else
        m_core.appendRow(Id::Trans, fill);
}

void TranslationRecords::setText(const QString &id, const QString &text, int code)
{
    const QString *field = columnOfCode(code);
    if (field)
        m_core.writeKeyRow(Id::Trans, tag::ID, col::ID, id, [&](rows::FieldWriter &w) { w.text(*field, text); });
}

// Collects the list-language wording of each row whose indexed column equals key, skipping hidden
// rows and rows without that wording, sorted alphabetically.
QStringList TranslationRecords::offered(const QString &tag, const QString &field, const QString &key)
{
    const Language language = listLanguage();
    QStringList terms;
    m_core.forEachKeyRow(Id::Trans, tag, field, key, [&](xbase::Table &row) {
        const QString term = rows::text(row, language.field);
        if (!hidden(row) && !term.isEmpty())
            terms.append(term);
    });
    terms.sort();
    return terms;
}

QStringList TranslationRecords::ofKat(const QString &kat) { return offered(tag::KAT, col::KAT, kat); }

QStringList TranslationRecords::ofGer(const QString &ger) { return offered(tag::GER, col::GER, ger); }

QStringList TranslationRecords::agoutiTerms()
{
    const Language language = listLanguage();
    QStringList terms;
    m_core.forEachRow(Id::Trans, [&](xbase::Table &row) {
        // Keeps visible terms whose category does not start with "ar" and whose German wording
        // contains "gouti".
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
QString TranslationRecords::lastMatch(const QString &name, const QString &field)
{
    const Language language = listLanguage();
    QString found;
    // Each matching row overwrites found, so the last one in tag order wins.
    m_core.forEachKeyRow(Id::Trans, language.tag, language.field, name,
                         [&](xbase::Table &row) { found = rows::text(row, field); });
    return found;
}

QString TranslationRecords::gen(const QString &name) { return lastMatch(name, col::GEN); }

QString TranslationRecords::ger(const QString &name)
{
    // Only a missing match becomes "unknown"; a match with an empty German column stays empty.
    const QString german = lastMatch(name, col::GER);
    return german.isNull() ? unknown() : german;
}

QString TranslationRecords::byO1(const QString &o1)
{
    const xbase::Table *row = m_core.findKey(Id::Trans, tag::O1, col::O1, o1);
    // A found row returns its wording even when that is empty.
    return row ? rows::text(*row, listLanguage().field) : unknown();
}

// A term without a wording in the list language gives way to the next one of the same German name.
QString TranslationRecords::byGer(const QString &ger)
{
    const Language language = listLanguage();
    QString found;
    m_core.forEachKeyRow(Id::Trans, tag::GER, col::GER, ger, [&](xbase::Table &row) {
        // The first non-empty wording sticks; later rows of the same German name cannot replace
        // it.
        if (found.isEmpty())
            found = rows::text(row, language.field);
    });
    return found.isNull() ? unknown() : found;
}

int TranslationRecords::count()
{
    const xbase::Table *table = m_core.table(Id::Trans);
    return table ? table->recordCount() : 0;
}

QList<TRANSLATION_> TranslationRecords::all()
{
    QList<TRANSLATION_> terms;
    xbase::Table *table = m_core.table(Id::Trans);
    if (!table)
        return terms;
    // With index -1 the walk reads every row, not one tag's order.
    table->selectTag(-1);
    m_core.forEachRow(Id::Trans, [&](xbase::Table &row) { terms.append(readTerm(row)); });
    return terms;
}

TRANSLATION_ TranslationRecords::recordByO1(const QString &o1)
{
    const xbase::Table *row = m_core.findKey(Id::Trans, tag::O1, col::O1, o1);
    return row ? readTerm(*row) : TRANSLATION_();
}
