#include "LocusTable.h"

#include "GenotypeTables.h"

#include <vector>

namespace {

// The class of each row of a locus, in the order of the vocabulary's rows.
// Two-allele loci (B and the breed loci but L) share one pattern: the dominant
// allele present is 0, two recessive alleles are 2. "S-" counts as "SS", "Rn-"
// as the roan "Rnrn" and "L-" as "LL": a breeder writes the open allele beside
// a dominant one that shows, so the class follows the shown allele.
QList<int> classesOf(Locus locus)
{
    switch (locus) {
    case Locus::A:
        return {0, 0, 0, 0, 0, 1, 1, 1, -1, 3, 3, -1, 2, -1, -1};
    case Locus::C:
        return {0, 0, 0, 0, 0, 0, 3, 33, 333, 3333, -1, 5, 555, 5555, -1, 4, 44, -1, 2, -1, -1};
    case Locus::E:
    case Locus::P:
        return {0, 0, 0, 0, 3, 3, 2, -1, -1, -1};
    case Locus::Rn:
        return {0, 3, 2, 3, -1, -1};
    case Locus::S:
        return {0, 2, 2, 0, -1, -1};
    case Locus::L:
        return {0, 1, 2, 0, -1, -1};
    case Locus::B:
    case Locus::Ch:
    case Locus::Fz:
    case Locus::Lu:
    case Locus::M:
    case Locus::Rh:
    case Locus::Rx:
    case Locus::Sn:
    case Locus::St:
        return {0, 0, 2, 0, -1, -1};
    case Locus::Sk:
    case Locus::Bd:
        break; // the hairless loci have no classes
    }
    return {};
}

const QString Open = QStringLiteral("-");

// The length of a token's first allele (see LocusTable::split).
qsizetype firstAlleleLength(const QString &token, const QString &symbol)
{
    if (token.startsWith(QLatin1Char('-')))
        return 1;
    if (token.indexOf(QLatin1Char(']')) == 3)
        return 4;
    return symbol.size();
}

} // namespace

const LocusTable &LocusTable::of(Locus locus)
{
    static const std::vector<LocusTable> tables = [] {
        const GenotypeTables &vocabulary = GenotypeTables::instance();
        std::vector<LocusTable> all;
        all.reserve(LocusCount);
        for (int i = 0; i < LocusCount; ++i) {
            const auto each = static_cast<Locus>(i);
            all.push_back(LocusTable(each, vocabulary.genotypes(each), classesOf(each)));
        }
        return all;
    }();
    return tables[static_cast<std::size_t>(locus)];
}

LocusTable::LocusTable(Locus locus, const QStringList &rows, QList<int> classes)
    : m_locus(locus), m_symbol(locusSymbol(locus)), m_rows(rows), m_classes(std::move(classes))
{
    // A class list that does not match the rows would give rows the wrong class.
    if (m_classes.size() != m_rows.size())
        m_classes.clear();
    m_alleles.append(Open);
    for (const QString &row : m_rows) {
        const qsizetype first = firstAlleleLength(row, m_symbol);
        for (const QString &allele : {row.left(first), row.mid(first)}) {
            if (!allele.isEmpty() && !m_alleles.contains(allele))
                m_alleles.append(allele);
        }
    }
}

std::optional<std::pair<QString, QString>> LocusTable::split(const QString &token) const
{
    const qsizetype first = firstAlleleLength(token, m_symbol);
    if (token.size() <= first)
        return std::nullopt;
    std::pair<QString, QString> alleles{token.left(first), token.mid(first)};
    if (!m_alleles.contains(alleles.first) || !m_alleles.contains(alleles.second))
        return std::nullopt;
    return alleles;
}

QString LocusTable::compose(const QString &x, const QString &y) const
{
    const QString written = x + y;
    if (m_rows.contains(written))
        return written;
    const QString turned = y + x;
    return m_rows.contains(turned) ? turned : QString();
}

int LocusTable::classOf(const QString &genotype) const
{
    return classOfRow(rowOf(genotype));
}

int LocusTable::classOfRow(int row) const
{
    return row >= 0 && row < m_classes.size() ? m_classes.at(row) : -1;
}
