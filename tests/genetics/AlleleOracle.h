#pragma once

// A brute-force model of one locus, written apart from the engines: the alleles
// of each locus listed out, a token's alleles found by trying every ordered pair,
// and a young's class decided from its two alleles by the phenotype rules.

#include "Locus.h"
#include "QStringPrinter.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>
#include <utility>

namespace oracle {

const QString Open = QStringLiteral("-");

struct LocusModel
{
    Locus locus;
    int type;            // the locus type of the per-locus cross
    QStringList alleles; // dominant first, the open allele not listed
    QList<unsigned int> classes;
};

inline const QList<LocusModel> &loci()
{
    static const QList<LocusModel> all{
        {Locus::A, 0, {"A", "a[r]", "a[t]", "a"}, {0, 1, 2, 3}},
        {Locus::B, 1, {"B", "b"}, {0, 2}},
        {Locus::C, 2, {"C", "c[k]", "c[d]", "c[r]", "c[a]"}, {0, 3, 33, 333, 3333, 5, 555, 5555, 4, 44, 2}},
        {Locus::E, 3, {"E", "e[p]", "e"}, {0, 2, 3}},
        {Locus::P, 4, {"P", "p[r]", "p"}, {0, 2, 3}},
        {Locus::Rn, 5, {"Rn", "rn"}, {0, 2, 3}},
        {Locus::S, 6, {"S", "s"}, {0, 2}},
        {Locus::L, 7, {"L", "l"}, {0, 1, 2}},
        {Locus::Rh, 8, {"Rh", "rh"}, {0, 2}},
        {Locus::M, 9, {"M", "m"}, {0, 2}},
        {Locus::St, 10, {"St", "st"}, {0, 2}},
        {Locus::Rx, 11, {"Rx", "rx"}, {0, 2}},
        {Locus::Fz, 12, {"Fz", "fz"}, {0, 2}},
        {Locus::Lu, 13, {"Lu", "lu"}, {0, 2}},
        {Locus::Ch, 14, {"Ch", "ch"}, {0, 2}},
        {Locus::Sn, 15, {"Sn", "sn"}, {0, 2}},
    };
    return all;
}

inline QStringList withOpen(const LocusModel &model) { return model.alleles + QStringList{Open}; }

// The two alleles whose texts make up the token; empty texts when none do.
inline std::pair<QString, QString> allelesOf(const LocusModel &model, const QString &token)
{
    for (const QString &x : withOpen(model)) {
        for (const QString &y : withOpen(model)) {
            if (x + y == token)
                return {x, y};
        }
    }
    return {};
}

// The token among rows that holds x and y in either order.
inline QString rowHolding(const LocusModel &model, const QStringList &rows, const QString &x, const QString &y)
{
    for (const QString &row : rows) {
        const auto alleles = allelesOf(model, row);
        if ((alleles.first == x && alleles.second == y) || (alleles.first == y && alleles.second == x))
            return row;
    }
    return {};
}

// The class of a young with alleles x and y; -1 when open alleles leave it undeterminable.
inline int classOf(const LocusModel &model, const QString &x, const QString &y)
{
    const QString top = model.alleles.first();
    const bool open = x == Open || y == Open;
    const bool topPresent = x == top || y == top;
    const auto rank = [&](const QString &allele) { return model.alleles.indexOf(allele); };
    const auto higher = std::min(rank(x), rank(y));
    const auto lower = std::max(rank(x), rank(y));
    switch (model.locus) {
    case Locus::A:
        if (topPresent)
            return 0;
        if (open)
            return -1;
        return QList<int>{0, 1, 3, 2}.at(higher);
    case Locus::C: {
        if (topPresent)
            return 0;
        if (open)
            return -1;
        static const QMap<std::pair<qsizetype, qsizetype>, int> pairs{
            {{1, 1}, 3},   {{1, 2}, 33},  {{1, 3}, 333}, {{1, 4}, 3333}, {{2, 2}, 5},
            {{2, 3}, 555}, {{2, 4}, 5555}, {{3, 3}, 4},  {{3, 4}, 44},    {{4, 4}, 2}};
        return pairs.value({higher, lower});
    }
    case Locus::E:
    case Locus::P:
        if (topPresent)
            return 0;
        if (open)
            return -1;
        return higher == 1 ? 3 : 2;
    case Locus::Rn:
        if (x == top && y == top)
            return 0;
        if (topPresent)
            return 3; // the roan beside a recessive or an open allele
        return open ? -1 : 2;
    case Locus::S:
        if (topPresent)
            return open || (x == top && y == top) ? 0 : 2;
        return open ? -1 : 2;
    case Locus::L:
        if (topPresent)
            return open || (x == top && y == top) ? 0 : 1;
        return open ? -1 : 2;
    default: // the two-allele loci: the dominant allele shows
        if (topPresent)
            return 0;
        return open ? -1 : 2;
    }
}

// The young of two tokens: per class its share, and per class the genotypes (as
// rows) with their counts in order of first occurrence.
struct Litter
{
    QMap<int, double> classShares;
    QMap<int, QList<std::pair<QString, int>>> genotypes;
    QStringList combinations; // (x1, y1), (x1, y2), (x2, y1), (x2, y2) as rows
};

inline Litter litter(const LocusModel &model, const QStringList &rows, const QString &first, const QString &second)
{
    Litter result;
    const auto a = allelesOf(model, first);
    const auto b = allelesOf(model, second);
    for (const QString &x : {a.first, a.second}) {
        for (const QString &y : {b.first, b.second}) {
            const int number = classOf(model, x, y);
            const QString row = rowHolding(model, rows, x, y);
            result.combinations.append(row);
            result.classShares[number] += 0.25;
            auto &list = result.genotypes[number];
            auto found = std::find_if(list.begin(), list.end(), [&](const auto &entry) { return entry.first == row; });
            if (found == list.end())
                list.append({row, 1});
            else
                ++found->second;
        }
    }
    return result;
}

} // namespace oracle
