/*
 * Searches the animal tables by name, code, colour or chip code and returns the hits as a
 * SUCHTREFFER_, which gets a name, an ID and a detail text per hit, added in that order. A Pattern
 * turns the typed text into one of four modes. The three scanning modes test the simplified field
 * text, while a whole-value search compares the stored value with the text fitted to the field
 * width. Name searches walk their own table row by row. Colour and chip searches first collect
 * matching (ID, detail) pairs and then load each animal for its name and sex, so the sex filter is
 * applied per animal.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
// "*" at both ends: contains; at the start: ends with; at the end: begins with;
// anywhere else it is an ordinary character.
struct Pattern
{
    // Examples: "*ab*" gives Contains "ab", "*ab" gives EndsWith "ab", "ab*" gives BeginsWith
    // "ab", and "a*b" stays WholeValue with needle "a*b".
    enum Mode { Contains, EndsWith, BeginsWith, WholeValue };
    Mode mode = WholeValue;
    QString needle;

    explicit Pattern(const QString &text) : needle(text)
    {
        const bool first = text.startsWith(QLatin1Char('*'));
        const bool last = text.endsWith(QLatin1Char('*'));
        if (first && last) {
            mode = Contains;
            // A lone "*" is both first and last with size 1, so the needle becomes empty; "**"
            // gives the same through mid(1, 0). Any text contains an empty needle, so every row
            // matches.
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
        // WholeValue needs the field width and the stored value, so callers test it through
        // equalsWhole instead; here it never matches.
        case WholeValue: break;
        }
        return false;
    }
};

// The stored value equals the pattern up to trailing blanks; a pattern longer
// than the field never does.
bool equalsWhole(const xbase::Table &row, const QString &field, const QString &pattern)
{
    const int width = rows::fieldWidth(row, field);
    // Example: with a field width of 5, a 6-character pattern fails the size test before the
    // stored value is read.
    return pattern.size() <= width && rows::stored(row, field) == rows::fitKey(pattern, width);
}
} // namespace

bool ObjectDataStore::passesSexFilter(const QString &sex, int filter)
{
    // Filter 0 lets every animal pass, and 1 and 2 need the sex text to begin with the translated
    // letter. Any other value rejects every animal. The colour searches pass sex on unchecked, so
    // an out-of-range value there yields no hits.
    switch (filter) {
    case 0: return true;
    case 1: return sex.startsWith(tr("m"));
    case 2: return sex.startsWith(tr("w"));
    default: return false;
    }
}

SUCHTREFFER_ ObjectDataStore::searchNames(const NameSearch &search, const QString &text, int sex, int criterion)
{
    SUCHTREFFER_ hits;
    xbase::Table *animals = table(search.table);
    // A missing table or a sex filter outside 0 to 2 gives an empty result at once.
    if (!animals || sex < 0 || sex > 2)
        return hits;
    const Pattern pattern(text);
    // search.tag is selected whenever it is set. Otherwise beginsWithTag is selected only for a
    // begins-with pattern, and the walk runs with whatever tag the table already has.
    if (!search.tag.isEmpty() || (pattern.mode == Pattern::BeginsWith && !search.beginsWithTag.isEmpty()))
        animals->selectTag(animals->tagIndex(search.tag.isEmpty() ? search.beginsWithTag : search.tag));
    // Criterion 0 scans the first field and 1 the second. Any other criterion scans an empty text,
    // so only an empty needle can match, while a whole-value search then compares the second
    // field.
    const QString field = criterion == 0 ? search.first : criterion == 1 ? search.second : QString();
    const QString wholeField = criterion == 0 ? search.first : search.second;
    forEachRow(search.table, [&](xbase::Table &row) {
        const bool match = pattern.mode == Pattern::WholeValue
                               ? equalsWhole(row, wholeField, text)
                               : pattern.matches(field.isNull() ? QStringLiteral("") : rows::text(row, field));
        if (!match || !passesSexFilter(rows::stored(row, QStringLiteral("SEX")), sex))
            return;
        hits.addName(rows::text(row, QStringLiteral("NAME")));
        hits.addId(rows::stored(row, search.key));
        // simplifiedDetail chooses the simplified text of the detail field over its stored form.
        hits.addCode(search.simplifiedDetail ? rows::text(row, search.detail) : rows::stored(row, search.detail));
    });
    return hits;
}

SUCHTREFFER_ ObjectDataStore::searchStammtiere(const QString &pattern, int sex, int criterion)
{
    const NameSearch search{Id::Basis, QStringLiteral("NAME"), QStringLiteral("CODE"), QStringLiteral("ID"),
                            QStringLiteral("CODE"), true, QStringLiteral("NAME TAG"), QString()};
    return searchNames(search, pattern, sex, criterion);
}

SUCHTREFFER_ ObjectDataStore::searchFremdtiere(const QString &pattern, int sex, int criterion)
{
    const NameSearch search{Id::Genealani, QStringLiteral("NAME"), QStringLiteral("COLOR"), QStringLiteral("ID"),
                            QStringLiteral("COLOR"), false, QString(), QString()};
    return searchNames(search, pattern, sex, criterion);
}

SUCHTREFFER_ ObjectDataStore::searchJungtiere(const QString &pattern, int sex, int criterion)
{
    const NameSearch search{Id::Litanim, QStringLiteral("NAME"), QStringLiteral("COLOR_ADD"), QStringLiteral("TID"),
                            QStringLiteral("COLOR_ADD"), false, QString(), QStringLiteral("NAME TAG")};
    return searchNames(search, pattern, sex, criterion);
}

// The colour rows whose breed (criterion 3) or colour (otherwise) fits the
// pattern, with that field as stored. Begins-with and whole-value searches go
// through the tag of the field.
QList<std::pair<QString, QString>> ObjectDataStore::matchingColourRows(TableId id, const QString &text, int criterion)
{
    QList<std::pair<QString, QString>> found;
    xbase::Table *colours = table(id);
    if (!colours)
        return found;
    const QString field = criterion == 3 ? QStringLiteral("RASSE") : QStringLiteral("FARBE");
    const QString tag = field + QStringLiteral(" TAG");
    const Pattern pattern(text);
    auto take = [&](xbase::Table &row) {
        found.append({rows::stored(row, QStringLiteral("ID")), rows::stored(row, field)});
    };
    // Contains and ends-with patterns can't use the index, so every row is scanned with the
    // simplified field text.
    if (pattern.mode == Pattern::Contains || pattern.mode == Pattern::EndsWith) {
        forEachRow(id, [&](xbase::Table &row) {
            if (pattern.matches(rows::text(row, field)))
                take(row);
        });
        return found;
    }
    colours->selectTag(colours->tagIndex(tag));
    // Begins-with seeks the needle on the field's tag and keeps every row that seekNext still
    // finds.
    if (pattern.mode == Pattern::BeginsWith) {
        for (xbase::Status s = colours->seek(pattern.needle); s == xbase::Status::Ok;
             s = colours->seekNext(pattern.needle))
            take(*colours);
        return found;
    }
    const int width = rows::fieldWidth(*colours, QStringLiteral("RASSE"));
    // A text longer than the key width gives no rows. Otherwise each seek hit is kept only when
    // the stored field equals the padded text exactly.
    if (text.size() > width)
        return found;
    const QString padded = rows::fitKey(text, width);
    for (xbase::Status s = colours->seek(padded); s == xbase::Status::Ok; s = colours->seekNext(padded)) {
        if (rows::stored(*colours, field) == padded)
            take(*colours);
    }
    return found;
}

SUCHTREFFER_ ObjectDataStore::searchStammColors(const QString &pattern, int sex, int criterion)
{
    SUCHTREFFER_ hits;
    if (xbase::Table *colours = table(Id::Colbas)) {
        const QString tag = criterion == 4 ? QStringLiteral("FARBE TAG") : QStringLiteral("RASSE TAG");
        colours->selectTag(colours->tagIndex(tag));
    }
    // The colour row's ID loads the Stammtier, whose own ID and name go into the hit; the detail
    // is the matched field as stored.
    for (const auto &[id, detail] : matchingColourRows(Id::Colbas, pattern, criterion)) {
        const STAMMTIER_ animal = getStammtier(id);
        if (!passesSexFilter(animal.sex, sex))
            continue;
        hits.addName(animal.name);
        hits.addId(animal.id);
        hits.addCode(detail);
    }
    return hits;
}

SUCHTREFFER_ ObjectDataStore::searchFremdtierColors(const QString &pattern, int sex, int criterion)
{
    return colourRowHits(Id::Frecolbas, pattern, sex, criterion, [this](const QString &id) {
        const FREMDTIER_ animal = getFremdtier(id);
        return std::pair{animal.name, animal.sex};
    });
}

SUCHTREFFER_ ObjectDataStore::searchJungtierColors(const QString &pattern, int sex, int criterion)
{
    return colourRowHits(Id::Litcolbas, pattern, sex, criterion, [this](const QString &id) {
        const JUNGTIER_ young = getJungtier(id);
        return std::pair{young.name, young.sex};
    });
}

// The loop shared by the Fremdtier and Jungtier colour searches. nameAndSex maps a colour row's ID
// to the animal's name and sex, and the hit keeps the colour row's ID itself.
SUCHTREFFER_ ObjectDataStore::colourRowHits(TableId id, const QString &pattern, int sex, int criterion,
                                            const std::function<std::pair<QString, QString>(const QString &)> &nameAndSex)
{
    SUCHTREFFER_ hits;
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

SUCHTREFFER_ ObjectDataStore::searchStammExtras(const QString &text, int sex)
{
    SUCHTREFFER_ hits;
    if (sex < 0 || sex > 2)
        return hits;
    // X2 is the extras column holding the chip code.
    const QString chip = QStringLiteral("X2");
    const Pattern pattern(text);
    QList<std::pair<QString, QString>> found;
    forEachRow(Id::Staaddbas, [&](xbase::Table &row) {
        // Whole-value hits keep the chip code as stored, scanning hits its simplified text.
        if (pattern.mode == Pattern::WholeValue) {
            if (equalsWhole(row, chip, text))
                found.append({rows::stored(row, QStringLiteral("ID")), rows::stored(row, chip)});
        } else if (pattern.matches(rows::text(row, chip))) {
            found.append({rows::stored(row, QStringLiteral("ID")), rows::text(row, chip)});
        }
    });
    // All rows are collected during the walk, and the animals are looked up only afterwards.
    for (const auto &[id, detail] : found) {
        const STAMMTIER_ animal = getStammtier(id);
        if (!passesSexFilter(animal.sex, sex))
            continue;
        hits.addName(animal.name);
        hits.addId(animal.id);
        hits.addCode(detail);
    }
    return hits;
}
