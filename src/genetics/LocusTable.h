#pragma once

#include "Locus.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

// What the genetics engines read of one locus. Its rows are the locus's tokens of
// the shared vocabulary, in the vocabulary's order; each unordered pair of alleles
// (the open allele "-" among them) stands there exactly once. The engines keep
// three facts on that ground:
// - a token is split into its two alleles by one rule for every locus;
// - two alleles compose to the row that holds them, so a young's genotype is
//   always written as the vocabulary writes it and compares whole;
// - each row has one class number; -1 marks a row that open alleles leave
//   undeterminable (an open allele beside a lower one, "--").
class LocusTable
{
public:
    static const LocusTable &of(Locus locus);

    Locus locus() const { return m_locus; }
    const QStringList &rows() const { return m_rows; }
    // The row index of a token, compared whole and case-sensitively; -1 for none.
    int rowOf(const QString &token) const { return static_cast<int>(m_rows.indexOf(token)); }

    // The two alleles of a token in written order: the first is "-" when the
    // token starts with it, a superscripted allele when the first "]" stands at
    // index 3 ("a[r]a[t]"), else the locus symbol's length; the second is the
    // rest. None when either part is no allele of the locus.
    std::optional<std::pair<QString, QString>> split(const QString &token) const;

    // The row holding the alleles x and y: xy when that is a row, else yx; empty
    // when neither is.
    QString compose(const QString &x, const QString &y) const;

    // The class number of a row (of a composed genotype); -1 for undeterminable
    // rows and for texts that are no row.
    int classOf(const QString &genotype) const;
    int classOfRow(int row) const;

private:
    LocusTable(Locus locus, const QStringList &rows, QList<int> classes);

    Locus m_locus;
    QString m_symbol;
    QStringList m_rows;
    QStringList m_alleles; // every allele met in the rows, "-" among them
    QList<int> m_classes;  // one per row
};
