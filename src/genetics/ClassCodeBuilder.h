#pragma once

#include "PairShares.h"

#include <QList>
#include <QStringList>

#include <optional>

struct LocusClassList;

// Builds numeric class codes locus by locus: every partial code branches into the
// classes of the next locus, its share multiplied by theirs, while the share of
// undeterminable young goes to the open share. Each locus contributes each class
// once, so no two paths end in the same code; codes and open share add up to 1.
class ClassCodeBuilder
{
public:
    // The first count tokens of a gene code (split at blanks, empty parts
    // dropped), marks such as "+GV" left out; none when there are more or fewer.
    static std::optional<QStringList> locusTokens(const QString &code, qsizetype count);
    // Every locus token of a gene code, marks such as "+GV" left out, wherever they stand.
    static QStringList lociOf(const QString &code);

    // A locus decided by the pair-code device: class 0 with the dominant share,
    // class 2 with the recessive share.
    void addPairLocus(const PairShares &shares);
    // A locus with its class list; class -1 is undeterminable.
    void addClassLocus(const LocusClassList &classes);

    // The codes, their class numbers separated by one blank, in the order made.
    QStringList codes() const;
    QList<double> shares() const;
    double openShare() const { return m_open; }

private:
    struct Partial
    {
        QString code; // class numbers so far, each followed by one blank
        double share;
    };
    QList<Partial> m_partials{Partial{QString(), 1.0}};
    double m_open = 0;
};
