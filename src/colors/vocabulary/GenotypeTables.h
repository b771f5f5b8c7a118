#pragma once

#include "GenotypeRow.h"
#include "Locus.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

// The built-in vocabulary of colours, breeds, markings and genotypes. It is read
// once from the data file in the resources and never changes afterwards; the row
// order is part of the data (term IDs are built from it).
class GenotypeTables
{
public:
    static const GenotypeTables &instance();

    // Colour groups "AA", "aa", "AAep", "aaep", "ar", "tan", "arep" and breed tables
    // "KURZ", "LANG", each in the order of the data file.
    const QStringList &colourGroupKeys() const { return m_colourKeys; }
    const QStringList &breedTableKeys() const { return m_breedKeys; }
    // An unknown key gives an empty table.
    const QList<GenotypeRow> &colourGroup(const QString &key) const;
    const QList<GenotypeRow> &breedTable(const QString &key) const;

    const QList<GenotypeRow> &markings() const { return m_markings; }
    const QList<GenotypeRow> &patternColours() const { return m_patterns; }
    const QList<GenotypeRow> &bicolours() const { return m_bicolours; }
    const QStringList &singleColours() const { return m_singleColours; }
    const QStringList &eyeColours() const { return m_eyeColours; }
    // 35 cells, five rows of seven (A, B, C, E, P, Rn, S), read row by row.
    const QStringList &geneSymbols() const { return m_geneSymbols; }

    // Every valid token of a locus, in the order the genotype menu offers them.
    const QStringList &genotypes(Locus locus) const;
    bool isGenotype(Locus locus, const QString &token) const { return genotypes(locus).contains(token); }
    // The numeric value of a token; none for tokens not listed and for the loci
    // Rn, S, Sk and Bd, which have no values.
    std::optional<int> value(Locus locus, const QString &token) const;

private:
    GenotypeTables() = default;
    static GenotypeTables parse(const QString &text);
    void addSection(const QString &name, const QList<QStringList> &rows);

    QStringList m_colourKeys;
    QStringList m_breedKeys;
    QHash<QString, QList<GenotypeRow>> m_colourGroups;
    QHash<QString, QList<GenotypeRow>> m_breedTables;
    QList<GenotypeRow> m_markings;
    QList<GenotypeRow> m_patterns;
    QList<GenotypeRow> m_bicolours;
    QStringList m_singleColours;
    QStringList m_eyeColours;
    QStringList m_geneSymbols;
    std::array<QStringList, LocusCount> m_genotypes;
    std::array<QList<int>, LocusCount> m_values;
};
