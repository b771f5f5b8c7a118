/*
 * Loads the built-in vocabulary once from a resource text file and then serves it read-only. The
 * text is cut into sections, each headed by a bracketed line. Each section's tab-separated rows go
 * to addSection, which dispatches on the first word of the section name (locus, colours, breeds)
 * or on the whole name. Each locus's tokens and optional values are kept in two lists indexed by
 * the Locus enum. Lookups of an unknown colour or breed key fall back to a shared empty table.
 */
#include "GenotypeTables.h"

#include <QFile>

namespace {

const QString DataFile = QStringLiteral(":/colors/GenotypeTables.txt");

// Colour and breed rows are name, code, genotype; the other tables have no code, so their second
// column is the genotype. QStringList::value gives an empty string for a missing column.
GenotypeRow rowOf(const QStringList &columns, bool withCode)
{
    GenotypeRow row;
    row.name = columns.value(0);
    if (withCode) {
        row.code = columns.value(1);
        row.genotype = columns.value(2);
    } else {
        row.genotype = columns.value(1);
    }
    return row;
}

QList<GenotypeRow> rowsOf(const QList<QStringList> &rows, bool withCode)
{
    QList<GenotypeRow> result;
    result.reserve(rows.size());
    for (const QStringList &columns : rows)
        result.append(rowOf(columns, withCode));
    return result;
}

QStringList firstColumn(const QList<QStringList> &rows)
{
    QStringList result;
    for (const QStringList &columns : rows)
        result.append(columns.value(0));
    return result;
}

// Checks every locus by its symbol; a key that matches none gives no locus, and addSection then
// ignores the section.
std::optional<Locus> locusNamed(const QString &symbol)
{
    for (int i = 0; i < LocusCount; ++i) {
        if (locusSymbol(static_cast<Locus>(i)) == symbol)
            return static_cast<Locus>(i);
    }
    return std::nullopt;
}

// On a miss this returns a function-static empty list, so the returned reference stays valid for
// the caller.
const QList<GenotypeRow> &tableOrNone(const QHash<QString, QList<GenotypeRow>> &tables, const QString &key)
{
    static const QList<GenotypeRow> none;
    const auto found = tables.constFind(key);
    return found == tables.cend() ? none : *found;
}

} // namespace

const GenotypeTables &GenotypeTables::instance()
{
    // Built on the first call only; C++ runs this static initialization once, even with concurrent
    // callers. If the resource cannot be opened, release builds get empty tables.
    static const GenotypeTables tables = [] {
        QFile file(DataFile);
        const bool opened = file.open(QIODevice::ReadOnly);
        Q_ASSERT_X(opened, "GenotypeTables", "the built-in tables are missing from the resources");
        return parse(opened ? QString::fromUtf8(file.readAll()) : QString());
    }();
    return tables;
}

GenotypeTables GenotypeTables::parse(const QString &text)
{
    GenotypeTables tables;
    QString section;
    QList<QStringList> rows;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Empty lines and lines starting with '#' are skipped. Rows before the first header fall
        // into a section with an empty name, which addSection ignores.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            tables.addSection(section, rows);
            // "[locus Fz]" becomes the name "locus Fz".
            section = line.mid(1, line.size() - 2);
            rows.clear();
            continue;
        }
        rows.append(line.split(QLatin1Char('\t')));
    }
    // The last section has no header after it, so it is flushed here.
    tables.addSection(section, rows);
    return tables;
}

void GenotypeTables::addSection(const QString &name, const QList<QStringList> &rows)
{
    // For "colours AA" the kind is "colours" and the key is "AA". For "single colours" the kind is
    // "single", so such names are matched whole below.
    const QString kind = name.section(QLatin1Char(' '), 0, 0);
    const QString key = name.section(QLatin1Char(' '), 1);
    if (kind == QLatin1String("locus")) {
        const std::optional<Locus> locus = locusNamed(key);
        if (!locus)
            return;
        const auto index = static_cast<std::size_t>(*locus);
        for (const QStringList &columns : rows) {
            // Tokens and values are appended in step. A row without a second column adds a token
            // but no value, so the two lists share indices only up to the first such row. toInt
            // gives 0 for text that is not a number.
            m_genotypes[index].append(columns.value(0));
            if (columns.size() > 1)
                m_values[index].append(columns.value(1).toInt());
        }
    } else if (kind == QLatin1String("colours")) {
        // Keys are kept in file order in their own list, since QHash does not keep insertion
        // order.
        m_colourKeys.append(key);
        m_colourGroups.insert(key, rowsOf(rows, true));
    } else if (kind == QLatin1String("breeds")) {
        m_breedKeys.append(key);
        m_breedTables.insert(key, rowsOf(rows, true));
    } else if (name == QLatin1String("markings")) {
        m_markings = rowsOf(rows, false);
    } else if (name == QLatin1String("patterns")) {
        m_patterns = rowsOf(rows, false);
    } else if (name == QLatin1String("bicolours")) {
        m_bicolours = rowsOf(rows, false);
    } else if (name == QLatin1String("single colours")) {
        m_singleColours = firstColumn(rows);
    } else if (name == QLatin1String("eyes")) {
        m_eyeColours = firstColumn(rows);
    } else if (name == QLatin1String("symbols")) {
        // The symbol grid is flattened row by row into one list.
        for (const QStringList &columns : rows)
            m_geneSymbols.append(columns);
    }
}

const QList<GenotypeRow> &GenotypeTables::colourGroup(const QString &key) const
{
    return tableOrNone(m_colourGroups, key);
}

const QList<GenotypeRow> &GenotypeTables::breedTable(const QString &key) const
{
    return tableOrNone(m_breedTables, key);
}

const QStringList &GenotypeTables::genotypes(Locus locus) const
{
    return m_genotypes[static_cast<std::size_t>(locus)];
}

std::optional<int> GenotypeTables::value(Locus locus, const QString &token) const
{
    const auto index = static_cast<std::size_t>(locus);
    const qsizetype at = m_genotypes[index].indexOf(token);
    // A token that is not listed, or whose index lies past the end of the values, has no value.
    if (at < 0 || at >= m_values[index].size())
        return std::nullopt;
    return m_values[index].at(at);
}
