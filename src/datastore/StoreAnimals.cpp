/*
 * Runs the wildcard searches over stock, foreign-bred and young animals and over their colour and
 * extra tables, collecting hits as name, key and a detail code. Pattern reads the leading and
 * trailing "*" once per search. Whole-value searches compare the stored, padded column, and the
 * other modes compare the column text. The three name searches share searchNames, set up by a
 * NameSearch that gives the table, compared columns, key, detail and tags. Colour and extra
 * searches first gather pairs of animal key and matched text, then look each animal up for its
 * name and sex, and every hit must pass the sex filter.
 */
#include "StoreAnimals.h"

#include "ABSTAMMUNG_.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "STAMMTIER_.h"
#include "SUCHTREFFER_.h"
#include "SexWords.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
// "*" at both ends: contains; at the start: ends with; at the end: begins with;
// anywhere else it is an ordinary character.
struct Pattern
{
    enum Mode { Contains, EndsWith, BeginsWith, WholeValue };
    // WholeValue stays the mode when "*" is at neither end.
    Mode mode = WholeValue;
    QString needle;

    // Example: "*ab*" gives Contains "ab", "*ab" EndsWith "ab", "ab*" BeginsWith "ab", and "a*b"
    // stays WholeValue "a*b". A lone "*" counts as both first and last and leaves an empty needle.
    explicit Pattern(const QString &text) : needle(text)
    {
        const bool first = text.startsWith(QLatin1Char('*'));
        const bool last = text.endsWith(QLatin1Char('*'));
        if (first && last) {
            mode = Contains;
            needle = text.size() < 2 ? QString() : text.mid(1, text.size() - 2);
        } else if (first) {
            mode = EndsWith;
            needle = text.mid(1);
        } else if (last) {
            mode = BeginsWith;
            needle = text.left(text.size() - 1);
        }
    }

    // A simplified field text in the three scanning modes.
    bool matches(const QString &text) const
    {
        switch (mode) {
        case Contains: return text.contains(needle);
        case EndsWith: return text.endsWith(needle);
        case BeginsWith: return text.startsWith(needle);
        // Whole-value patterns never match here; callers test them with equalsWhole instead.
        case WholeValue: break;
        }
        return false;
    }
};

// The stored value equals the pattern up to trailing blanks; a pattern longer
// than the field never does.
bool equalsWhole(const xbase::Table &row, const QString &field, const QString &pattern)
{
    // Example: in a field 5 wide, "Rex" is fitted to "Rex  " before comparing, and a 6-character
    // pattern returns false at once.
    const int width = rows::fieldWidth(row, field);
    return pattern.size() <= width && rows::stored(row, field) == rows::fitKey(pattern, width);
}
} // namespace

StoreAnimals::StoreAnimals(StoreCore &core, StoreStock &stock, StoreForeign &foreign, StoreLitters &litters)
    : m_core(core), m_stock(stock), m_foreign(foreign), m_litters(litters)
{
}

// Wildcard searches
bool StoreAnimals::passesSexFilter(const QString &sex, int filter)
{
    // Filter values outside 0 to 2 let no animal through.
    switch (filter) {
    case 0: return true;
    case 1: return SexWords::isMale(sex);
    case 2: return SexWords::isFemale(sex);
    default: return false;
    }
}

SUCHTREFFER_ StoreAnimals::searchNames(const NameSearch &search, const QString &text, int sex, int criterion)
{
    SUCHTREFFER_ hits;
    xbase::Table *animals = m_core.table(search.table);
    // A table that is not open, or a sex filter outside 0 to 2, gives no hits.
    if (!animals || sex < 0 || sex > 2)
        return hits;
    const Pattern pattern(text);
    // A fixed tag is selected for every search. The begins-with tag is used only when there is no
    // fixed tag.
    if (search.tag)
        animals->selectTag(animals->tagIndex(*search.tag));
    else if (pattern.mode == Pattern::BeginsWith && search.beginsWithTag)
        animals->selectTag(animals->tagIndex(*search.beginsWithTag));
    // Criterion 0 compares first and 1 compares second. Any other criterion compares an empty text
    // in the scanning modes and the second column in whole-value mode.
    const QString *field = criterion == 0 ? &search.first : criterion == 1 ? &search.second : nullptr;
    const QString &wholeField = criterion == 0 ? search.first : search.second;
    m_core.forEachRow(search.table, [&](xbase::Table &row) {
        const bool match = pattern.mode == Pattern::WholeValue
                               ? equalsWhole(row, wholeField, text)
                               : pattern.matches(field ? rows::text(row, *field) : QStringLiteral(""));
        if (!match || !passesSexFilter(rows::stored(row, col::SEX), sex))
            return;
        hits.addName(rows::text(row, col::NAME));
        hits.addId(rows::stored(row, search.key));
        // The detail is the simplified text or the stored value, as simplifiedDetail says.
        hits.addCode(search.simplifiedDetail ? rows::text(row, search.detail) : rows::stored(row, search.detail));
    });
    return hits;
}

SUCHTREFFER_ StoreAnimals::searchStammtiere(const QString &pattern, int sex, int criterion)
{
    // Stock animals: hits carry the ID and the simplified CODE, and the NAME tag is selected every
    // time.
    const NameSearch search{Id::Basis, col::NAME, col::CODE, col::ID, col::CODE, true, &tag::NAME, nullptr};
    return searchNames(search, pattern, sex, criterion);
}

SUCHTREFFER_ StoreAnimals::searchFremdtiere(const QString &pattern, int sex, int criterion)
{
    // Foreign-bred animals: key ID, detail COLOR as stored, and no tag is selected.
    const NameSearch search{Id::Genealani, col::NAME, col::COLOR, col::ID, col::COLOR, false, nullptr, nullptr};
    return searchNames(search, pattern, sex, criterion);
}

SUCHTREFFER_ StoreAnimals::searchJungtiere(const QString &pattern, int sex, int criterion)
{
    // Young animals: key TID, detail COLOR_ADD as stored, and the NAME tag is selected only for
    // begins-with.
    const NameSearch search{Id::Litanim,    col::NAME, col::COLOR_ADD, col::TID,
                            col::COLOR_ADD, false,     nullptr,        &tag::NAME};
    return searchNames(search, pattern, sex, criterion);
}

// The colour rows whose breed (criterion 3) or colour (otherwise) fits the
// pattern, with that field as stored. Begins-with and whole-value searches go
// through the tag of the field.
QList<std::pair<QString, QString>> StoreAnimals::matchingColourRows(Id id, const QString &text, int criterion)
{
    QList<std::pair<QString, QString>> found;
    xbase::Table *colours = m_core.table(id);
    if (!colours)
        return found;
    // Criterion 3 searches the breed column, and any other criterion searches the colour.
    const QString &field = criterion == 3 ? col::RASSE : col::FARBE;
    const QString &fieldTag = criterion == 3 ? tag::RASSE : tag::FARBE;
    const Pattern pattern(text);
    auto take = [&](xbase::Table &row) { found.append({rows::stored(row, col::ID), rows::stored(row, field)}); };
    // Contains and ends-with can't use the index, so every row is scanned, and each hit takes the
    // field as stored.
    if (pattern.mode == Pattern::Contains || pattern.mode == Pattern::EndsWith) {
        m_core.forEachRow(id, [&](xbase::Table &row) {
            if (pattern.matches(rows::text(row, field)))
                take(row);
        });
        return found;
    }
    colours->selectTag(colours->tagIndex(fieldTag));
    if (pattern.mode == Pattern::BeginsWith) {
        // Begins-with seeks the needle in the field's tag and takes rows while seekNext still
        // reports Ok.
        for (xbase::Status s = colours->seek(pattern.needle); s == xbase::Status::Ok;
             s = colours->seekNext(pattern.needle))
            take(*colours);
        return found;
    }
    const int width = rows::fieldWidth(*colours, col::RASSE);
    if (text.size() > width)
        return found;
    // Whole-value seeks the padded pattern and keeps only rows whose stored field equals it.
    const QString padded = rows::fitKey(text, width);
    for (xbase::Status s = colours->seek(padded); s == xbase::Status::Ok; s = colours->seekNext(padded)) {
        if (rows::stored(*colours, field) == padded)
            take(*colours);
    }
    return found;
}

SUCHTREFFER_ StoreAnimals::stockHits(const QList<std::pair<QString, QString>> &found, int sex)
{
    SUCHTREFFER_ hits;
    for (const auto &[id, detail] : found) {
        // Each key is read as a stock animal for its name, key and sex, while the detail keeps the
        // matched text.
        const STAMMTIER_ animal = m_stock.getStammtier(id);
        if (!passesSexFilter(animal.sex, sex))
            continue;
        hits.addName(animal.name);
        hits.addId(animal.id);
        hits.addCode(detail);
    }
    return hits;
}

SUCHTREFFER_ StoreAnimals::searchStammColors(const QString &pattern, int sex, int criterion)
{
    // Criterion 4 selects the colour tag and any other criterion selects the breed tag before the
    // rows are matched.
    if (xbase::Table *colours = m_core.table(Id::Colbas))
        colours->selectTag(colours->tagIndex(criterion == 4 ? tag::FARBE : tag::RASSE));
    return stockHits(matchingColourRows(Id::Colbas, pattern, criterion), sex);
}

SUCHTREFFER_ StoreAnimals::searchFremdtierColors(const QString &pattern, int sex, int criterion)
{
    return colourRowHits(Id::Frecolbas, pattern, sex, criterion, [this](const QString &id) {
        const FREMDTIER_ animal = m_foreign.getFremdtier(id);
        return std::pair{animal.name, animal.sex};
    });
}

SUCHTREFFER_ StoreAnimals::searchJungtierColors(const QString &pattern, int sex, int criterion)
{
    return colourRowHits(Id::Litcolbas, pattern, sex, criterion, [this](const QString &id) {
        const JUNGTIER_ young = m_litters.getJungtier(id);
        return std::pair{young.name, young.sex};
    });
}

SUCHTREFFER_ StoreAnimals::colourRowHits(Id id, const QString &pattern, int sex, int criterion,
                                         const std::function<std::pair<QString, QString>(const QString &)> &nameAndSex)
{
    SUCHTREFFER_ hits;
    // Each matched key is passed to nameAndSex, and the key itself becomes the hit's id.
    for (const auto &[key, detail] : matchingColourRows(id, pattern, criterion)) {
        const auto [name, animalSex] = nameAndSex(key);
        if (!passesSexFilter(animalSex, sex))
            continue;
        hits.addName(name);
        hits.addId(key);
        hits.addCode(detail);
    }
    return hits;
}

SUCHTREFFER_ StoreAnimals::searchStammExtras(const QString &text, int sex)
{
    // A sex filter out of range gives no hits before any scan.
    if (sex < 0 || sex > 2)
        return SUCHTREFFER_();
    const Pattern pattern(text);
    QList<std::pair<QString, QString>> found;
    m_core.forEachRow(Id::Staaddbas, [&](xbase::Table &row) {
        // Whole-value hits keep the stored X2 value as detail, and the other modes keep its
        // simplified text.
        if (pattern.mode == Pattern::WholeValue) {
            if (equalsWhole(row, col::X2, text))
                found.append({rows::stored(row, col::ID), rows::stored(row, col::X2)});
        } else if (pattern.matches(rows::text(row, col::X2))) {
            found.append({rows::stored(row, col::ID), rows::text(row, col::X2)});
        }
    });
    return stockHits(found, sex);
}
