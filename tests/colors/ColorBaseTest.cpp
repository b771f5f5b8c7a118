/*
 * Tests ColorBase, the singleton that turns colour and breed codes into names and back, and lists
 * terms for selection. Each test gets a fresh data folder and starts with wording 0, so expected
 * names are German. termIdsOnDisk reads trans.dbf through a separate Python process with dbfread.
 * This checks what was actually written to disk, independently of the store.
 */
#include "ColorBase.h"
#include "ColourTermSave.h"

#include "AppPaths.h"
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StoreColourTerms.h"
#include "TRANSLATION_.h"
#include "QStringPrinter.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A fresh data folder; the term table is seeded when the name service first starts.
class ColorBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        listIn(0);
    }
    void TearDown() override { EXPECT_TRUE(m_folder->close()); }

    static void listIn(int language) { ProgramSettings::instance().writeInt(SettingId::Whichlist, language); }
    static ColorBase &base() { return ColorBase::instance(); }

    std::unique_ptr<DataFolderBuilder> m_folder;
};

QStringList termIdsOnDisk()
{
    QProcess process;
    // Prints every ID from trans.dbf in the base path, read as latin-1 with its right padding
    // trimmed. It waits up to 60 s, and a non-zero exit code is reported with stderr.
    process.start("/usr/bin/python3",
                  {"-c", QString("from dbfread import DBF\n"
                                 "for r in DBF('%1trans.dbf', encoding='latin-1').records:\n"
                                 "    print(r['ID'].rstrip())\n")
                             .arg(AppPaths::instance().basePath())});
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // SkipEmptyParts drops the empty part after the final newline.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST_F(ColorBaseTest, TheTermTableIsSeededOnceWhenFoundEmpty)
{
    // The first base() call seeds the empty table with 250 terms; seedIfEmpty and seed afterwards
    // succeed and the count stays at 250.
    base();
    const QStringList ids = termIdsOnDisk();
    EXPECT_EQ(ids.size(), 250);
    EXPECT_TRUE(ids.contains("0AA"));
    EXPECT_TRUE(ids.contains("0aa"));
    EXPECT_TRUE(ids.contains("12AAep"));
    EXPECT_TRUE(ids.contains("7ze"));
    EXPECT_TRUE(ColourTermSave(ObjectDataStore::instance()).seedIfEmpty());
    EXPECT_TRUE(ColourTermSave(ObjectDataStore::instance()).seed());
    EXPECT_EQ(termIdsOnDisk().size(), 250) << "seeding again appends nothing";
}

TEST_F(ColorBaseTest, ColourGeneCodesAreNamed)
{
    // A value outside the tables ("xx") gives "unknown"; an open allele or a two-token code gives
    // "unbekannte Farbe".
    const std::pair<const char *, const char *> cases[] = {
        {"AA BB CC EE PP rnrn SS", "Goldagouti"},
        {"a[r]a[r] BB CC EE PP rnrn SS", "Solid Goldagouti"},
        {"a[t]a[t] BB CC EE PP rnrn SS", "Black-Tan"},
        {"a[t]a[t] BB c[r]c[r] e[p]e[p] PP rnrn SS", "Schwarz-Rot - Fox"},
        {"a[t]a[t] BB CC e[p]e[p] PP rnrn SS", "Schwarz-Rot - Tan"},
        {"AA xx CC EE PP rnrn SS", "unknown"},
        {"-a BB CC EE PP rnrn SS", "unbekannte Farbe"},
        {"AA BB", "unbekannte Farbe"},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(base().colorNameByGenotype(code, true), QString::fromUtf8(name)) << code;
}

TEST_F(ColorBaseTest, SevenValueCodesAddWhiteDalmatianAndLethal)
{
    // Seven-number codes; two numbers, or nines everywhere, give "unknown".
    const std::pair<const char *, const char *> cases[] = {
        {"0 0 0 0 0 2 2", "Goldagouti - Weiß"},  {"0 0 0 0 0 3 1", "Dalmatiner/Schimmel Goldagouti"},
        {"0 0 0 0 0 0 1", "Letal"},               {"0 0 0 3 2 2 1", "Salmagouti-Gold"},
        {"9 9 9 9 9 2 1", "unknown"},             {"0 0", "unknown"},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(base().colorNameByCode(code), QString::fromUtf8(name)) << code;
}

TEST_F(ColorBaseTest, BreedsAreNamedWithTheirCarrierMarksInLocusOrder)
{
    // The result holds the name and then the carrier marks, each followed by a blank. The five
    // heterozygous loci give "ChT TdT GT RT ST " in locus order.
    EXPECT_EQ(base().breedNameByGenotype("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst"), (QStringList{"Glatthaar", ""}));
    EXPECT_EQ(base().breedNameByGenotype("Chch Fzfz LL Lulu MM rhrh Rxrx Snsn stst").at(1), "ChT TdT GT RT ST ");
    EXPECT_EQ(base().breedNameByGenotype("ChCh FzFz LL lulu MM rhrh RxRx snsn stst").at(0), "Glatthaar Satin");
    EXPECT_EQ(base().breedName("0 0 0 2 0 2 0 0 0"), "Engl. Crested") << "the row stored first";
    EXPECT_EQ(base().breedName("0 0 0 2 0 2 0 2 0"), "Engl. Crested Satin");
    EXPECT_EQ(base().breedName("9 9 2 0 2 9 2 2 0"), "unknown Satin") << "values outside the tables";
    // A colour code no colour is stored with is named as its gene code is.
    const QString bicolour = base().colorNameByCode("2 0 0 3 0 1 1");
    ASSERT_NE(bicolour, "unknown");
    // A bicolour code changed in its first value gains " - Tan", and changed in its first and
    // third values gains " - Fox".
    EXPECT_EQ(base().colorNameByCode("3 0 0 3 0 1 1"), bicolour + " - Tan");
    EXPECT_EQ(base().colorNameByCode("3 0 4 3 0 1 1"), base().colorNameByCode("2 0 0 3 0 1 1") + " - Fox");
    // A cross that no breed is stored with is described by its loci.
    EXPECT_EQ(base().breedName("0 0 1 2 0 2 0 0 2"), "* Semi-Langhaar *");
    EXPECT_EQ(base().breedName("0 0 1 2 0 2 2 2 2"), "* Semi-Langhaar Rex Satin *");
    EXPECT_EQ(base().breedName("Skinny"), "Skinny");
    EXPECT_EQ(base().breedName("0 0 0"), "unknown");
}

TEST_F(ColorBaseTest, ABreedWithoutAnyWordingIsDescribedByItsLoci)
{
    // Stores two wordless terms, IDs "x92" and "x99", with eight-number codes in o1. Matching
    // nine-number breeds must then be described by their loci, or be called "unbekannte Rasse"
    // when no locus names anything.
    for (const char *code : {"9 9 2 0 0 9 2 0", "9 9 9 9 9 9 9 9"}) {
        TRANSLATION_ blank;
        blank.id = QString("x") + code[0] + code[4];
        blank.o1 = code;
        ObjectDataStore::instance().colourTerms().addTranslation(blank);
    }
    EXPECT_EQ(base().breedName("9 9 2 0 0 9 2 2 0"), "* Langhaar Lunkarya Rex Satin Crested *");
    EXPECT_EQ(base().breedName("9 9 9 9 9 9 9 9 9"), "unbekannte Rasse");
}

TEST_F(ColorBaseTest, AnEmptyWordingShowsTheGermanTermAndAnOwnWordingWins)
{
    listIn(2);
    // Wording 2 has no text for "0AA", so the German term shows. Once an own text is set and
    // wording 3 is chosen, that text names the code and maps back to genotypes.
    // colorGenotypeOfTerm with true adds "rnrn SS", and an unknown term gives a null string.
    EXPECT_EQ(base().colorNameByGenotype("AA BB CC EE PP rnrn SS", false), "Goldagouti");
    EXPECT_TRUE(base().shortHairList().contains("Glatthaar"));
    ObjectDataStore::instance().colourTerms().setTranslationText("0AA", "Golden Agouti", 3);
    listIn(3);
    EXPECT_EQ(base().colorNameByCode("0 0 0 0 0 1 1"), "Golden Agouti");
    EXPECT_EQ(base().genotypeOfTerm("Golden Agouti"), "AA BB CC EE PP");
    EXPECT_EQ(base().colorGenotypeOfTerm("Golden Agouti", true), "AA BB CC EE PP rnrn SS");
    EXPECT_TRUE(base().genotypeOfTerm("Lila").isNull());
}

TEST_F(ColorBaseTest, ListsOfferTheVisibleTermsSorted)
{
    const QStringList shortHair = base().shortHairList();
    EXPECT_TRUE(std::is_sorted(shortHair.begin(), shortHair.end()));
    // breedList is the short-hair list followed by the long-hair list. Hiding "0KURZ" later
    // removes "Glatthaar" from the short-hair list, and an unknown pattern maps to an empty
    // string.
    EXPECT_EQ(base().breedList(), shortHair + base().longHairList());
    EXPECT_TRUE(base().baseColorList().contains("Goldagouti"));
    EXPECT_TRUE(base().agoutiList().contains("Goldagouti"));
    EXPECT_FALSE(base().agoutiList().contains("Solid Goldagouti")) << "argente group left out";
    for (const QString &name : base().argenteList())
        EXPECT_TRUE(name.startsWith("Argente")) << name.toStdString();
    EXPECT_FALSE(base().argenteList().isEmpty());
    EXPECT_TRUE(base().solidList().contains("Solid Goldagouti"));
    TRANSLATION_ hide;
    hide.id = "0KURZ";
    hide.bit = "1";
    ObjectDataStore::instance().colourTerms().addTranslation(hide);
    EXPECT_FALSE(base().shortHairList().contains("Glatthaar"));
    EXPECT_EQ(base().eyeColors().size(), 5);
    EXPECT_EQ(base().patternGenotype("nothing"), "");
}
