/*
 * Checks how foreign animals, stock animals and origins are found again: by key, by name, by name,
 * birth and sex, by origin, and as duplicates of an imported row. Many results are stored keys
 * that keep their field padding, such as "u2     " for seven places or a breeder key padded to
 * thirty. The duplicate checks return flat lists of animal key followed by breeder key. The last
 * part builds one ImportMatchIndex and requires it to answer exactly as the single checks do for
 * several kennel names.
 */
#include "FremdFixture.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"

#include "COLOR_.h"
#include "ABSTAMMUNG_.h"
#include "FREMDTIER_.h"
#include "IMPORTZEILE_.h"
#include "ImportMatchIndex.h"

namespace {
// Two kennel names that agree in their first 29 characters.
const QString KennelA = QStringLiteral("Zucht vom Rosengarten am Weihe");
// Both names are thirty characters long and differ only in the last one, so a check that compares
// cut names finds them alike while a check that compares whole names does not.
const QString KennelB = QStringLiteral("Zucht vom Rosengarten am Weihr");

// Only slot 1 gets the name and slot 13 the sex; the duplicate checks below receive no other
// imported field.
IMPORTZEILE_ importRow(const QString &name, const QString &sex)
{
    IMPORTZEILE_ row;
    row.texts[1] = name;
    row.texts[13] = sex;
    return row;
}

// The breeder record carries nothing but the kennel name.
AddDataRecord importBreeder(const QString &clan)
{
    AddDataRecord breeder;
    breeder.clan = clan;
    return breeder;
}
} // namespace

TEST_F(FremdTest, StockAnimalAsForeignRecordCarriesStudbookNumberAndOrigin)
{
    addRow(Id::Basis, {{"ID", "5"}, {"NAME", "Stamm"}, {"SEX", "m"}, {"CLAN", "vom Bach"}, {"HERKUNFT", "3"},
                       {"CODE", "ZB-9"}, {"BIRTH", "20210304"}});
    // A stock row read as a foreign record maps CODE to color, HERKUNFT to clan and CLAN to
    // clanName, turns BIRTH "20210304" into "04.03.2021", leaves both parents null and sets art to
    // 2.
    const FREMDTIER_ stock = store().foreign().getTierAsFremdtier("5");
    EXPECT_EQ(stock.id, "5");
    EXPECT_EQ(stock.name, "Stamm");
    EXPECT_EQ(stock.color, "ZB-9");
    EXPECT_EQ(stock.clan, "3");
    EXPECT_EQ(stock.clanName, "vom Bach");
    EXPECT_EQ(stock.birthText, "04.03.2021");
    EXPECT_TRUE(stock.mother.isNull());
    EXPECT_TRUE(stock.father.isNull());
    EXPECT_EQ(stock.art, 2);

    // Absent keys give a null id whichever table they would come from; "u1" is then read from the
    // foreign table.
    EXPECT_TRUE(store().foreign().getTierAsFremdtier("u4").id.isNull());
    EXPECT_TRUE(store().foreign().getTierAsFremdtier("8").id.isNull());
    addForeign("Fremd", "w");
    EXPECT_EQ(store().foreign().getTierAsFremdtier("u1").name, "Fremd");
}

TEST_F(FremdTest, DescentRecordNamesOriginAndColour)
{
    const QString origin = addOrigin("Bachzucht", "vom Bach");
    addForeign("Anna", "w", origin, "u7", QString(), "01.02.2020");
    COLOR_ colour;
    colour.farbe = "rot";
    colour.rasse = "Rex";
    colour.zeichnung = "";
    store().foreign().addFremdtierColor("u1", colour);

    const ABSTAMMUNG_ record = store().foreign().getFremdtierAbstammungRecord("u1");
    // The record holds the origin's designation rather than its kennel name, the colour text with
    // its trailing blank, and "n" for the father that was never set.
    EXPECT_EQ(record, (ABSTAMMUNG_{"u1", "Anna", "w", "01.02.2020", "Bachzucht", "Rex, rot ", "u7", "n"}));
    EXPECT_EQ(store().foreign().getFremdtierAbstammungRecord("u2"), ABSTAMMUNG_());
}

TEST_F(FremdTest, SameNameListsTheAnimalItselfAndIgnoresBlanks)
{
    addRow(Id::Genealani, {{"ID", "u1"}, {"NAME", "Lara  Sue"}});
    addRow(Id::Genealani, {{"ID", "u2"}, {"NAME", " Lara Sue"}});
    addRow(Id::Genealani, {{"ID", "u3"}, {"NAME", "Lara"}});
    addRow(Id::Genealani, {{"ID", "u4"}});
    // Blanks are ignored, so "Lara  Sue" and " Lara Sue" match each other while "Lara" does not;
    // the animal asked about is in its own list. The list is sorted because its order is not under
    // test.
    QStringList same = store().foreign().getFremdtierIdsSameName("u2");
    same.sort();
    EXPECT_EQ(same, (QStringList{"u1     ", "u2     "}));
    // An absent key gives an empty list rather than matching the unnamed u4.
    EXPECT_TRUE(store().foreign().getFremdtierIdsSameName("u9").isEmpty()); // not the unnamed u4
}

TEST_F(FremdTest, AncestorIsFoundAgainOnlyByNameBirthAndSex)
{
    addForeign("Anna", "w", QString(), QString(), QString(), "01.02.2020");
    addForeign("Anna", "w", QString(), QString(), QString(), "05.06.2021");
    FREMDTIER_ wanted;
    wanted.name = "Anna";
    wanted.sex = "w";
    wanted.birthText = " 05.06.2021 ";
    // The wanted birth text is trimmed before it is compared, and the second Anna is returned as
    // its padded stored key.
    EXPECT_EQ(store().foreign().findFremdtierByNameGeb(wanted), "u2     ");
    wanted.birthText = "07.07.2021";
    // A birth nobody has, no birth at all and the wrong sex each give a null key.
    EXPECT_TRUE(store().foreign().findFremdtierByNameGeb(wanted).isNull());
    wanted.birthText = QString();
    EXPECT_TRUE(store().foreign().findFremdtierByNameGeb(wanted).isNull());
    wanted.birthText = "01.02.2020";
    wanted.sex = "m";
    EXPECT_TRUE(store().foreign().findFremdtierByNameGeb(wanted).isNull());
}

TEST_F(FremdTest, OriginListsTheAnimalsItBredOrOwns)
{
    addRow(Id::Genealani, {{"ID", "u1"}, {"CLAN", "4"}});
    addRow(Id::Genealani, {{"ID", "u2"}, {"CODE", "4"}});
    addRow(Id::Genealani, {{"ID", "u3"}, {"CLAN", "44"}, {"CODE", "5"}});
    // CLAN or CODE must equal the origin key exactly: u3's CLAN "44" does not match "4".
    EXPECT_EQ(store().foreign().getFremdtierIdsByHerkunft("4"), (QStringList{"u1     ", "u2     "}));
}

TEST_F(FremdTest, ForeignDuplicatesCompareCutKennelNamesStockDuplicatesWholeOnes)
{
    const QString origin = addOrigin("Weihe", KennelA);
    addForeign("Lara", "w", origin);
    addForeign("Lara", "m", origin);
    addForeign("Lena", "w", origin);
    addStock("5", "Lara", "w", origin);

    // Only u1 qualifies: u2 has the other sex, u3 another name, and stock animal 5 is outside the
    // foreign check. The pair is the animal key followed by its breeder key.
    const QStringList foreign = store().foreign().findFremdtierDuplicates(importRow("Lara", "w"), importBreeder(KennelB));
    EXPECT_EQ(foreign, (QStringList{"u1", origin}));
    // Stock duplicates compare whole kennel names, so KennelB misses; a leading blank on KennelA
    // still matches, so blanks are trimmed before the comparison.
    EXPECT_TRUE(store().foreign().findStammDuplicates(importRow("Lara", "w"), importBreeder(KennelB)).isEmpty());
    EXPECT_EQ(store().foreign().findStammDuplicates(importRow("Lara", "w"), importBreeder(" " + KennelA)),
              (QStringList{"5", origin}));
    EXPECT_TRUE(store().foreign().findFremdtierDuplicates(importRow("Lara", "w"), importBreeder("Anders")).isEmpty());
}

TEST_F(FremdTest, DuplicateWithUnknownBreederKeepsTheStoredBreederKey)
{
    addForeign("Lara", "w", "77");
    // With an empty breeder the name and sex still match, and the breeder key stored in the row
    // comes back padded to thirty places.
    const QStringList pairs = store().foreign().findFremdtierDuplicates(importRow("Lara", "w"), importBreeder(""));
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs.at(0), "u1");
    EXPECT_EQ(pairs.at(1), QString("77").leftJustified(30));
}

// One index serves many imported animals: the same pairs in the same order as
// the single checks, the first origin of a kennel name, foreign and stock apart.
TEST_F(FremdTest, TheImportIndexFindsWhatTheSingleChecksFind)
{
    // Two origins share one kennel name, and the sex words "w", "female" and "weiblich" are mixed,
    // so the index has to treat them the way the single checks do.
    const QString first = addOrigin("Weihe", KennelA);
    const QString second = addOrigin("Weihe 2", KennelA);
    addForeign("Lara", "w", second);
    addForeign("Lara", "female", first);
    addForeign("Lara", "m", first);
    addStock("5", "Lara", "weiblich", first);
    addForeign("Lola", "x", "77");

    const ImportMatchIndex index = store().foreign().getImportMatchIndex();
    using Kind = ImportMatchIndex::Kind;
    // The kennel names cover an exact name, one that is alike only when cut, one with a leading
    // blank, an unrelated one and a null name.
    for (const QString &clan : {KennelA, KennelB, QString(" ") + KennelA, QString("Anders"), QString()}) {
        EXPECT_EQ(index.duplicates(Kind::Foreign, "Lara", "w", clan),
                  store().foreign().findFremdtierDuplicates(importRow("Lara", "w"), importBreeder(clan)))
            << clan.toStdString();
        EXPECT_EQ(index.duplicates(Kind::Stock, "Lara", "w", clan),
                  store().foreign().findStammDuplicates(importRow("Lara", "w"), importBreeder(clan)))
            << clan.toStdString();
        EXPECT_EQ(index.originByClan(clan), store().addresses().findHerkunftIdByClan(clan)) << clan.toStdString();
    }
    // Four entries are two pairs: u1 with "w" under the second origin and u2 with "female" under
    // the first. u3 is male and is left out.
    EXPECT_EQ(index.duplicates(Kind::Foreign, "Lara", "w", KennelA).size(), 4) << "both sex words of a kind";
    EXPECT_EQ(index.duplicates(Kind::Foreign, "Lola", "x", QString()),
              store().foreign().findFremdtierDuplicates(importRow("Lola", "x"), importBreeder(QString())));
    // "x" matches only "x"; a sex word that is not known is alike only to itself.
    EXPECT_TRUE(index.duplicates(Kind::Foreign, "Lola", "y", QString()).isEmpty()) << "unknown words only alike";
    // Where two origins share a kennel name, the index gives the one that was added first, padded
    // like a stored key.
    EXPECT_EQ(index.originByClan(KennelA).trimmed(), first);
}

TEST_F(FremdTest, OriginIsFoundByItsKennelName)
{
    const QString origin = addOrigin("Weihe", KennelA);
    // Blanks around the kennel name are trimmed before the lookup, and the key comes back padded
    // to seven places.
    EXPECT_EQ(store().addresses().findHerkunftIdByClan(" " + KennelA + " "), origin.leftJustified(7));
    EXPECT_TRUE(store().addresses().findHerkunftIdByClan(KennelB).isNull());
    // A name made only of blanks finds nothing and gives a null key.
    EXPECT_TRUE(store().addresses().findHerkunftIdByClan("   ").isNull());
}
