// Every pair of rows of every locus against the brute-force model: the class
// lists, the pair-code device, the per-locus expansion and both class crosses.

#include "AlleleOracle.h"
#include "CoatGeneCross.h"
#include "ColorGeneCross.h"
#include "GenotypeTables.h"
#include "LocusClassList.h"
#include "LocusCross.h"
#include "PairShares.h"

#include <gtest/gtest.h>

namespace {

// Shares are built from quarters, so the model and the engines agree up to floating-point
// rounding, which is all 1e-12 allows for.
constexpr double Tolerance = 1e-12;

// Filler tokens follow the order of ColourLoci, because the tested token replaces the entry at its
// locus's position. Each is homozygous without an open allele, so every other field holds one
// class with share 1, and the shares summed at the tested position equal the one-locus litter.
const QStringList ColourBase{"AA", "BB", "CC", "EE", "PP", "rnrn", "SS"};
const QStringList BreedBase{"ChCh", "FzFz", "LL", "LuLu", "MM", "RhRh", "RxRx", "SnSn", "StSt"};

bool isPairLocus(Locus locus)
{
    // True exactly for the loci that oracle::classOf handles in its default branch, where only the
    // dominant allele shows. Only these are checked against pairClassShares, which gives just
    // dominant, recessive and open shares.
    return locus != Locus::A && locus != Locus::C && locus != Locus::E && locus != Locus::P && locus != Locus::Rn
           && locus != Locus::S && locus != Locus::L;
}

// Gives the index of locus in a locus array, or -1 when it is absent; it tells colour from breed
// loci and finds the code field a locus fills.
template<std::size_t N>
qsizetype positionIn(const std::array<Locus, N> &loci, Locus locus)
{
    const auto found = std::find(loci.begin(), loci.end(), locus);
    return found == loci.end() ? -1 : std::distance(loci.begin(), found);
}

// Gives the rows of a locus as the engines list them; the oracle decodes each row by trying every
// ordered pair of its alleles.
QStringList rowsOf(const oracle::LocusModel &model) { return GenotypeTables::instance().genotypes(model.locus); }

std::string caseName(const oracle::LocusModel &model, const QString &first, const QString &second)
{
    // Builds a trace label of symbol, first token and second token, shown with every failure
    // inside the loops.
    return (locusSymbol(model.locus) + QLatin1String(": ") + first + QLatin1String(" x ") + second).toStdString();
}

// The shares of a result, summed by the class number at one position of the codes.
QMap<int, double> sharesAt(const QStringList &codes, const QList<double> &shares, qsizetype position)
{
    // For example, codes {"0 2", "2 2"} with shares {0.75, 0.25} give {0: 0.75, 2: 0.25} at
    // position 0 and {2: 1} at position 1.
    QMap<int, double> result;
    for (qsizetype i = 0; i < codes.size(); ++i)
        result[codes.at(i).split(QLatin1Char(' ')).at(position).toInt()] += shares.at(i);
    return result;
}

void expectSameShares(const QMap<int, double> &actual, const QMap<int, double> &expected)
{
    // Class sets must match exactly before values are compared, so a class present on one side
    // only is a failure and not a near match; the ASSERT leaves the helper at once.
    ASSERT_EQ(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_NEAR(actual.value(it.key()), it.value(), Tolerance) << "class " << it.key();
}

} // namespace

// With n alleles plus the open allele, each unordered pair with repeats is one row. For example,
// B, b and the open allele make 3 * 4 / 2 = 6 rows, and each ordered pair, read either way, must
// find its row.
TEST(BruteForce, EveryUnorderedPairOfAllelesIsOneRow)
{
    for (const oracle::LocusModel &model : oracle::loci()) {
        const QStringList rows = rowsOf(model);
        const QStringList alleles = oracle::withOpen(model);
        EXPECT_EQ(rows.size(), alleles.size() * (alleles.size() + 1) / 2) << locusSymbol(model.locus).toStdString();
        for (const QString &x : alleles) {
            for (const QString &y : alleles)
                EXPECT_FALSE(oracle::rowHolding(model, rows, x, y).isEmpty()) << x.toStdString() << y.toStdString();
        }
    }
}

TEST(BruteForce, ClassListsOfEveryPairOfRows)
{
    for (const oracle::LocusModel &model : oracle::loci()) {
        const QStringList rows = rowsOf(model);
        for (const QString &first : rows) {
            for (const QString &second : rows) {
                SCOPED_TRACE(caseName(model, first, second));
                const oracle::Litter expected = oracle::litter(model, rows, first, second);
                // The list must give the four combinations in the oracle's order, x1y1, x1y2,
                // x2y1, x2y2, as rows. Its classes may repeat, so shares are summed per class, and
                // the -1 class of undeterminable young counts as a class too.
                const LocusClassList list = LocusClassList::cross(model.locus, first, second);
                EXPECT_EQ(list.combinations, expected.combinations);
                QMap<int, double> actual;
                for (qsizetype i = 0; i < list.classes.size(); ++i) {
                    actual[list.classes.at(i)] += list.classShares.at(static_cast<std::size_t>(i));
                    EXPECT_EQ(list.classTexts.at(i), QString::number(list.classes.at(i)));
                }
                expectSameShares(actual, expected.classShares);
            }
        }
    }
}

TEST(BruteForce, PairCodeDeviceOfEveryPairOfRows)
{
    for (const oracle::LocusModel &model : oracle::loci()) {
        if (!isPairLocus(model.locus))
            continue;
        const QStringList rows = rowsOf(model);
        for (int a = 0; a < rows.size(); ++a) {
            for (int b = 0; b < rows.size(); ++b) {
                SCOPED_TRACE(caseName(model, rows.at(a), rows.at(b)));
                const QMap<int, double> expected = oracle::litter(model, rows, rows.at(a), rows.at(b)).classShares;
                // pairClassShares works on row indexes, not tokens; a class the litter lacks is
                // expected at share 0 through QMap::value.
                const PairShares shares = pairClassShares(a, b);
                EXPECT_NEAR(shares.dominant, expected.value(0), Tolerance);
                EXPECT_NEAR(shares.recessive, expected.value(2), Tolerance);
                EXPECT_NEAR(shares.open, expected.value(-1), Tolerance);
            }
        }
    }
}

TEST(BruteForce, LocusCrossOfEveryPairOfRowsAndEveryClass)
{
    for (const oracle::LocusModel &model : oracle::loci()) {
        const QStringList rows = rowsOf(model);
        for (const QString &first : rows) {
            for (const QString &second : rows) {
                const oracle::Litter expected = oracle::litter(model, rows, first, second);
                for (const unsigned int number : model.classes) {
                    SCOPED_TRACE(caseName(model, first, second) + " class " + std::to_string(number));
                    // For each class, the cross lists the genotypes giving it in order of first
                    // occurrence, each with its share within the class. For example, Bb x Bb in
                    // class 0 gives BB, Bb, Bb, so BB gets 1/3 and Bb 2/3.
                    const LocusCross cross(first, second, model.type, number);
                    QStringList genotypes;
                    QList<double> shares;
                    // A class the litter never gives has no entry, so the cross must list nothing
                    // for it.
                    const auto wanted = expected.genotypes.value(static_cast<int>(number));
                    int total = 0;
                    for (const auto &entry : wanted)
                        total += entry.second;
                    // The lethal roan class has no young to expand.
                    if (!(model.locus == Locus::Rn && number == 0)) {
                        for (const auto &entry : wanted) {
                            genotypes.append(entry.first);
                            // Counts become fractions of the class total, so the shares of one
                            // class sum to 1.
                            shares.append(static_cast<double>(entry.second) / total);
                        }
                    }
                    EXPECT_EQ(cross.genotypes, genotypes);
                    ASSERT_EQ(cross.shares.size(), shares.size());
                    for (qsizetype i = 0; i < shares.size(); ++i)
                        EXPECT_NEAR(cross.shares.at(i), shares.at(i), Tolerance);
                }
            }
        }
    }
}

TEST(BruteForce, ClassCrossesOfEveryPairOfRows)
{
    for (const oracle::LocusModel &model : oracle::loci()) {
        // A locus missing from ColourLoci is looked up in BreedLoci, and which list holds it
        // decides the filler and the engine.
        const qsizetype colour = positionIn(ColourLoci, model.locus);
        const bool isColour = colour >= 0;
        const qsizetype position = isColour ? colour : positionIn(BreedLoci, model.locus);
        const QStringList rows = rowsOf(model);
        for (const QString &first : rows) {
            for (const QString &second : rows) {
                SCOPED_TRACE(caseName(model, first, second));
                QStringList a = isColour ? ColourBase : BreedBase;
                QStringList b = a;
                a[position] = first;
                b[position] = second;
                QStringList codes;
                QList<double> shares;
                double open = 0;
                if (isColour) {
                    const ColorGeneCross cross(a.join(' '), b.join(' '));
                    codes = cross.resultCodes;
                    shares = cross.resultShares;
                    open = cross.openShare;
                } else {
                    const CoatGeneCross cross(a.join(' '), b.join(' '));
                    codes = cross.resultCodes;
                    shares = cross.resultShares;
                    open = cross.openShare;
                }
                QMap<int, double> expected = oracle::litter(model, rows, first, second).classShares;
                // The open share is the oracle's -1 class; taking it out leaves only the
                // determinate classes to compare at the tested field.
                EXPECT_NEAR(open, expected.take(-1), Tolerance);
                expectSameShares(sharesAt(codes, shares, position), expected);
            }
        }
    }
}
