/*
 * Checks the genotype tables singleton: the keys and row counts of every table, and sample rows
 * read by index. It also checks the order of the eye, single-colour and symbol lists, each locus's
 * genotype vocabulary and token values, and that rows sharing a code stay separate. Rows are
 * GenotypeRow values of name, code and genotype, compared whole. The last test splits every stored
 * genotype into tokens and expects each to be a genotype of its locus.
 */
#include "GenotypeTables.h"

#include <gtest/gtest.h>

namespace {

// Every test reads the same singleton instance.
const GenotypeTables &tables() { return GenotypeTables::instance(); }

// Builds an expected row from UTF-8 literals, so names with ß and umlauts compare equal to the
// tables' text.
GenotypeRow row(const char *name, const char *code, const char *genotype)
{
    return {QString::fromUtf8(name), QString::fromUtf8(code), QString::fromUtf8(genotype)};
}

// For rows without a code, such as markings and pattern colours, the code field is a null QString.
GenotypeRow row(const char *name, const char *genotype)
{
    return {QString::fromUtf8(name), QString(), QString::fromUtf8(genotype)};
}

} // namespace

TEST(GenotypeTables, HaveTheRowCountsOfEveryTable)
{
    // The colour group keys come in this fixed order, and the sizes below follow it, e.g. "AA" has
    // 52 rows and "arep" 13.
    EXPECT_EQ(tables().colourGroupKeys(), (QStringList{"AA", "aa", "AAep", "aaep", "ar", "tan", "arep"}));
    QList<qsizetype> groupSizes;
    for (const QString &key : tables().colourGroupKeys())
        groupSizes.append(tables().colourGroup(key).size());
    EXPECT_EQ(groupSizes, (QList<qsizetype>{52, 42, 33, 33, 13, 29, 13}));
    EXPECT_EQ(tables().breedTableKeys(), (QStringList{"KURZ", "LANG"}));
    EXPECT_EQ(tables().breedTable("KURZ").size(), 15);
    EXPECT_EQ(tables().breedTable("LANG").size(), 12);
    EXPECT_EQ(tables().markings().size(), 8);
    EXPECT_EQ(tables().patternColours().size(), 32);
    EXPECT_EQ(tables().eyeColours().size(), 5);
    EXPECT_EQ(tables().geneSymbols().size(), 35);
    EXPECT_EQ(tables().singleColours().size(), 35);
    EXPECT_EQ(tables().bicolours().size(), 45);
    // An unknown key yields an empty list rather than a failure.
    EXPECT_TRUE(tables().colourGroup("xx").isEmpty());
}

struct RowCase
{
    const char *name;
    const char *table;
    int index;
    GenotypeRow expected;
};

class GenotypeTableRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(GenotypeTableRow, ReadsAsTheTableGivesIt)
{
    const RowCase &c = GetParam();
    const QString table = QString::fromLatin1(c.table);
    // Chooses the row list by the case's table name; any name not listed here is taken as a colour
    // group key.
    const QList<GenotypeRow> &rows = table == "markings" ? tables().markings()
                                     : table == "patterns" ? tables().patternColours()
                                     : table == "bicolours" ? tables().bicolours()
                                     : table == "KURZ" || table == "LANG" ? tables().breedTable(table)
                                                                           : tables().colourGroup(table);
    // Stops the case before at() could read past the end of a shorter table.
    ASSERT_LT(c.index, rows.size());
    EXPECT_EQ(rows.at(c.index), c.expected);
}

// Samples pin first and last rows, names with asterisks, brackets or no hyphens, and two rows
// sharing one code. The StoredGenotype cases pin rows whose code and genotype are kept as stored.
// For example, AAep row 9 has the C value 5555 with genotype c[d]c[r], which LocusValue gives as
// 555.
INSTANTIATE_TEST_SUITE_P(Samples, GenotypeTableRow, ::testing::Values(
    RowCase{"FirstAgouti", "AA", 0, row("Goldagouti", "0 0 0 0 0", "AA BB CC EE PP")},
    RowCase{"LastAgouti", "AA", 51, row("Himalaya Salmagouti", "0 0 2 0 2", "AA BB c[a]c[a] EE pp")},
    RowCase{"SelfWithSharpS", "aa", 11, row("Weiß p.e.", "2 2 2 2 0", "aa bb c[a]c[a] ee PP")},
    RowCase{"LastSelf", "aa", 41, row("Orange", "2 2 0 2 3", "aa bb CC ee p[r]p[r]")},
    RowCase{"Asterisks", "AAep", 13, row("*Argente Beige-Weiß-Weiß*", "0 2 4 3 2", "AA bb c[r]c[r] e[p]e[p] pp")},
    RowCase{"StoredGenotypeAAep9", "AAep", 9, row("hell Lemonagouti-Buff", "0 0 5555 3 0", "AA BB c[d]c[r] e[p]e[p] PP")},
    RowCase{"StoredGenotypeAAep19", "AAep", 19,
            row("Argente Slate-Blue-Gold-Gold", "0 0 0 3 3", "AA BB CC e[p]e[p] p[r]p")},
    RowCase{"StoredGenotypeAAep22", "AAep", 22, row("Argente Coffee-Gold-Gold", "0 2 0 3 3", "AA bb CC e[p]e[p] p[r]p")},
    RowCase{"SharedCodeFirst", "aaep", 1, row("Schokolade-Rot", "2 2 0 3 0", "aa bb CC e[p]e[p] PP")},
    RowCase{"SharedCodeSecond", "aaep", 2, row("Schokolade-Gold", "2 2 0 3 0", "aa bb CC e[p]e[p] PP")},
    RowCase{"StoredGenotypeAr9", "ar", 9, row("Solid hell Lemonagouti", "1 0 5555 0 0", "a[r]a[r] BB c[d]c[r] EE PP")},
    RowCase{"StoredGenotypeTan14", "tan", 14, row("Sepia-Sable-Fox", "3 0 44 0 0", "a[t]a[t] BB c[r]c[a] EE pp")},
    RowCase{"StoredGenotypeTan15", "tan", 15, row("Schoko-Sable-Fox", "3 2 44 0 0", "a[t]a[t] bb c[r]c[a] EE pp")},
    RowCase{"TanWithoutHyphens", "tan", 21, row("Slate Blue Fox", "3 0 4 0 3", "a[t]a[t] BB c[r]c[r] EE p[r]p[r]")},
    RowCase{"LastTan", "tan", 28, row("Coffee Lux", "3 2 5 0 3", "a[t]a[t] bb c[d]c[d] EE p[r]p[r]")},
    RowCase{"StoredGenotypeArep9", "arep", 9,
            row("Solid hell Lemonagouti-Buff", "1 0 5555 3 0", "a[r]a[r] BB c[d]c[r] e[p]e[p] PP")},
    RowCase{"LastArep", "arep", 12,
            row("Solid hell Cinnamonagouti-Weiß", "1 2 44 3 0", "a[r]a[r] bb c[r]c[a] e[p]e[p] PP")},
    RowCase{"FirstShortHair", "KURZ", 0, row("Glatthaar", "0 0 0 2 0 2 0 2", "ChCh FzFz LL lulu MM rhrh RxRx stst")},
    RowCase{"SharedBreedCode", "KURZ", 13, row("Crested", "0 0 0 2 0 2 0 0", "ChCh FzFz LL lulu MM rhrh RxRx StSt")},
    RowCase{"LastLongHair", "LANG", 11,
            row("Lunkarya-Angora", "0 0 2 0 2 0 0 2", "ChCh FzFz ll LuLu mm RhRh RxRx stst")},
    RowCase{"MarkingWithoutGenes", "markings", 2, row("Holländer", "")},
    RowCase{"MarkingTwoTokens", "markings", 6, row("Buntschimmel", "e[p]e[p] Rnrn")},
    RowCase{"FirstPattern", "patterns", 0, row("Brindle", "aa BB CC e[p]e[p] PP rnrn SS")},
    RowCase{"LastPattern", "patterns", 31, row("Creme-Weiß", "aa bb c[d]c[a] ee PP rnrn ss")},
    RowCase{"PatternWithBrackets", "patterns", 29, row("Gold(p.e.)-Weiß", "aa bb CC ee pp rnrn ss")},
    RowCase{"FirstBicolour", "bicolours", 0, row("Argente Beige-Weiß-Weiß", "AA bb c[r]c[r] e[p]e[p] pp")},
    RowCase{"LastBicolour", "bicolours", 44, row("Argente Coffee-Weiß-Weiß", "AA bb c[r]c[r] e[p]e[p] p[r]p[r]")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GenotypeTables, ListsReadInTableOrder)
{
    // The lists keep the order of their tables; index 21 of the single colours is Orange.
    EXPECT_EQ(tables().eyeColours(), (QStringList{"p.e.", "d.e.", "b.e.", "f.e.", "r.e."}));
    const QStringList &single = tables().singleColours();
    EXPECT_EQ(single.first(), "Schwarz");
    EXPECT_EQ(single.at(21), "Orange");
    EXPECT_EQ(single.last(), "Argente Coffee-Weiß");
}

TEST(GenotypeTables, SymbolGridHasFiveRowsOfSevenWithEmptyCells)
{
    const QStringList &grid = tables().geneSymbols();
    // The grid is row-major with seven columns, so row r starts at index 7*r. The last row holds
    // only "c[a] *" in its third cell; the other cells are empty strings.
    EXPECT_EQ(grid.mid(0, 7), (QStringList{"A", "B", "C", "E", "P", "Rn *", "S"}));
    EXPECT_EQ(grid.mid(7, 7), (QStringList{"a[r]", "b", "c[k]", "e[p]", "p[g] *", "rn *", "s"}));
    EXPECT_EQ(grid.mid(28, 7), (QStringList{"", "", "c[a] *", "", "", "", ""}));
}

TEST(GenotypeTables, GenotypeListsAreTheWholeVocabularyOfEachLocus)
{
    // A, C, E and P have larger vocabularies. Each other locus listed has the six forms shown for
    // Bd: two homozygous, one heterozygous and three with open alleles.
    EXPECT_EQ(tables().genotypes(Locus::A).size(), 15);
    EXPECT_EQ(tables().genotypes(Locus::C).size(), 21);
    EXPECT_EQ(tables().genotypes(Locus::E).size(), 10);
    EXPECT_EQ(tables().genotypes(Locus::P).size(), 10);
    for (Locus six : {Locus::B, Locus::Rn, Locus::S, Locus::Ch, Locus::Fz, Locus::L, Locus::Lu, Locus::M, Locus::Rh,
                      Locus::Rx, Locus::Sn, Locus::St, Locus::Sk, Locus::Bd})
        EXPECT_EQ(tables().genotypes(six).size(), 6) << locusSymbol(six).toStdString();
    EXPECT_EQ(tables().genotypes(Locus::A).first(), "AA");
    EXPECT_EQ(tables().genotypes(Locus::A).last(), "--");
    EXPECT_EQ(tables().genotypes(Locus::C).at(9), "c[k]c[a]");
    EXPECT_EQ(tables().genotypes(Locus::Bd), (QStringList{"BdBd", "Bdbd", "bdbd", "Bd-", "-bd", "--"}));
}

struct ValueCase
{
    const char *name;
    Locus locus;
    const char *token;
    std::optional<int> value;
};

class LocusValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LocusValue, IsFoundByExactToken)
{
    const ValueCase &c = GetParam();
    // Matching is exact and case-sensitive. Open alleles give -1, while tokens outside the locus
    // vocabulary, reversed order, synonyms, and Rn or Sk tokens give nullopt.
    EXPECT_EQ(tables().value(c.locus, QString::fromLatin1(c.token)), c.value);
}

INSTANTIATE_TEST_SUITE_P(Tokens, LocusValue, ::testing::Values(
    ValueCase{"AgoutiDominant", Locus::A, "Aa[t]", 0},
    ValueCase{"SolidAgouti", Locus::A, "a[r]a", 1},
    ValueCase{"Self", Locus::A, "aa", 2},
    ValueCase{"Tan", Locus::A, "a[t]a", 3},
    ValueCase{"OpenAllele", Locus::A, "-a[t]", -1},
    ValueCase{"BothOpen", Locus::C, "--", -1},
    ValueCase{"ChinchillaDark", Locus::C, "c[k]c[d]", 33},
    ValueCase{"DarkRed", Locus::C, "c[d]c[r]", 555},
    ValueCase{"DarkAlbino", Locus::C, "c[d]c[a]", 5555},
    ValueCase{"RedAlbino", Locus::C, "c[r]c[a]", 44},
    ValueCase{"Harlequin", Locus::E, "e[p]e", 3},
    ValueCase{"SlateHeterozygous", Locus::P, "p[r]p", 3},
    ValueCase{"LongHeterozygous", Locus::L, "Ll", 1},
    ValueCase{"ModifierHeterozygous", Locus::M, "Mm", 1},
    ValueCase{"RoughHeterozygous", Locus::Rh, "Rhrh", 0},
    ValueCase{"SatinRecessive", Locus::Sn, "snsn", 2},
    ValueCase{"StarOpen", Locus::St, "-st", -1},
    ValueCase{"ReversedOrder", Locus::A, "aA", std::nullopt},
    ValueCase{"SingleAllele", Locus::B, "B", std::nullopt},
    ValueCase{"OtherLocus", Locus::B, "CC", std::nullopt},
    ValueCase{"CaseMatters", Locus::Ch, "chCh", std::nullopt},
    ValueCase{"SynonymSymbol", Locus::P, "p[g]p[g]", std::nullopt},
    ValueCase{"RoanHasNoValues", Locus::Rn, "Rnrn", std::nullopt},
    ValueCase{"HairlessHasNoValues", Locus::Sk, "SkSk", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GenotypeTables, SharedCodesStaySeparateRows)
{
    // Sends KURZ and LANG to the breed tables and every other key to the colour groups, then
    // returns the code of the row at that index.
    const auto codeOf = [](const char *table, int index) {
        const QString key = QString::fromLatin1(table);
        return (key == "KURZ" || key == "LANG" ? tables().breedTable(key) : tables().colourGroup(key)).at(index).code;
    };
    EXPECT_EQ(codeOf("AAep", 7), codeOf("AAep", 16));
    EXPECT_EQ(codeOf("KURZ", 1), codeOf("KURZ", 2));
    EXPECT_EQ(codeOf("KURZ", 1), codeOf("KURZ", 13));
    EXPECT_EQ(codeOf("LANG", 4), codeOf("LANG", 8));
    EXPECT_EQ(codeOf("LANG", 5), codeOf("LANG", 9));
    EXPECT_EQ(codeOf("LANG", 7), codeOf("LANG", 11));
    // "Schokolade" is expected five times as a row name in group aa; duplicate names are kept as
    // separate rows.
    int schokolade = 0;
    for (const GenotypeRow &r : tables().colourGroup("aa"))
        schokolade += r.name == "Schokolade" ? 1 : 0;
    EXPECT_EQ(schokolade, 5);
}

TEST(GenotypeTables, EveryStoredGenotypeIsMadeOfValidTokens)
{
    // The genetics crosses these genotypes token by token: each must be a
    // genotype of its locus, whether or not it matches the row's code.
    const std::array<Locus, 5> fiveLoci{Locus::A, Locus::B, Locus::C, Locus::E, Locus::P};
    // Colour rows carry the five loci A, B, C, E and P in that order. Breed rows carry eight loci,
    // without Sn.
    for (const QString &key : tables().colourGroupKeys()) {
        for (const GenotypeRow &r : tables().colourGroup(key)) {
            const QStringList tokens = r.genotype.split(' ');
            // split(' ') keeps empty parts, so a doubled or trailing blank in a stored genotype
            // changes the count and fails here.
            ASSERT_EQ(tokens.size(), 5) << r.name.toStdString();
            for (std::size_t i = 0; i < fiveLoci.size(); ++i)
                EXPECT_TRUE(tables().isGenotype(fiveLoci[i], tokens.at(qsizetype(i)))) << r.name.toStdString();
        }
    }
    const std::array<Locus, 8> breedLoci{Locus::Ch, Locus::Fz, Locus::L, Locus::Lu,
                                         Locus::M, Locus::Rh, Locus::Rx, Locus::St};
    for (const QString &key : tables().breedTableKeys()) {
        for (const GenotypeRow &r : tables().breedTable(key)) {
            const QStringList tokens = r.genotype.split(' ');
            ASSERT_EQ(tokens.size(), 8) << r.name.toStdString();
            for (std::size_t i = 0; i < breedLoci.size(); ++i)
                EXPECT_TRUE(tables().isGenotype(breedLoci[i], tokens.at(qsizetype(i)))) << r.name.toStdString();
        }
    }
}
