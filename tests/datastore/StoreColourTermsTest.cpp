/*
 * Tests the colour terms and favourites of StoreColourTerms. The translation tests start from five
 * stored terms, pick a list language through the Whichlist setting, and check the lists and
 * lookups the group gives. The favourite tests add COLOR_ rows made by favourite(). They check
 * those rows on disk through dbfRows, or read them back through the group.
 */
#include "GroupFixture.h"
#include "StoreColourTerms.h"

#include "COLOR_.h"
#include "ColourTexts.h"
#include "ProgramSettings.h"
#include "TRANSLATION_.h"

namespace {

class TranslationTest : public GroupTest<StoreColourTerms>
{
protected:
    void SetUp() override
    {
        GroupTest::SetUp();
        // Two terms whose IDs differ only in letter case, as the built-in terms have them.
        add("0AA", "Agouti-Gold", "Golden Agouti", "Golden Agouti", "Goldagouti", "AA", "A 1", "A");
        // The German and English names differ from the term above, so a lookup that confused the
        // two IDs would give a wrong name.
        add("0aa", "Schwarz", "Black", "Black", "Schwarz", "aa", "a 1", "aa");
        // Terms 1 and 2 share the German name Argente-Gold: term 1 has no own wording and term 2
        // has no US wording, so lookups must pass over the empty one.
        add("1", "Argente-Gold", "Argente Golden", "Argente", "", "ar", "ar 1", "A pp");
        add("2", "Argente-Gold", "", "Argente", "Argente eigen", "ar", "ar 2", "A pp ee");
        // Only this term has bit "1", and the list tests expect it to be left out: the AA list of
        // every language holds just the golden agouti.
        add("3", "Agouti-Silber", "Silver Agouti", "Silver Agouti", "Silberagouti", "AA", "A 2", "A ee", "1");
    }

    // Arguments go in the order id, German, US, English, own wording, category, o1 code, gene
    // code; every term gets over "COLOR", and bit defaults to "0".
    void add(const QString &id, const QString &ger, const QString &us, const QString &en, const QString &your,
             const QString &kat, const QString &o1, const QString &gen, const QString &bit = "0")
    {
        TRANSLATION_ t;
        t.id = id;
        t.ger = ger;
        t.us = us;
        t.en = en;
        t.your = your;
        t.kat = kat;
        t.over = "COLOR";
        t.gen = gen;
        t.o1 = o1;
        t.bit = bit;
        group().addTranslation(t);
    }

    // As the expected lists show, 0 gives German names, 1 and 2 the US or English ones, and 3 and
    // 5 the own wording.
    static void listIn(int language) { ProgramSettings::instance().writeInt(SettingId::Whichlist, language); }
};

using FavoritTest = GroupTest<StoreColourTerms>;

// The marking code "SS" is set only with a marking, so a favourite without one stores an empty
// ZCODE, as in "Rex|rot||".
COLOR_ favourite(const QString &rasse, const QString &farbe, const QString &zeichnung = QString())
{
    COLOR_ c;
    c.rasse = rasse;
    c.farbe = farbe;
    c.zeichnung = zeichnung;
    c.rcode = "ChCh";
    c.fcode = "Aa ee";
    c.zcode = zeichnung.isEmpty() ? QString() : QStringLiteral("SS");
    return c;
}

} // namespace

TEST_F(TranslationTest, ListsOfferEveryTermButTheHiddenOnesInTheListLanguage)
{
    // Each pair is a list language and the AA list it gives; getAgoutiTerms must equal it, so
    // neither the hidden term nor the ar terms appear.
    const std::pair<int, QStringList> cases[] = {
        {0, {"Agouti-Gold"}}, {1, {"Golden Agouti"}}, {2, {"Golden Agouti"}}, {3, {"Goldagouti"}}, {5, {"Goldagouti"}}};
    for (const auto &[language, agouti] : cases) {
        listIn(language);
        EXPECT_EQ(group().getTranslationsOfKat("AA"), agouti) << language;
        EXPECT_EQ(group().getAgoutiTerms(), agouti) << "the hidden Silver Agouti never, the argente never";
    }
    listIn(1);
    EXPECT_EQ(group().getTranslationsOfGer("Argente-Gold"), QStringList{"Argente Golden"})
        << "an empty wording is left out";
    listIn(3);
    EXPECT_EQ(group().getTranslationsOfKat("ar"), (QStringList{"Argente eigen"}));
}

TEST_F(TranslationTest, AnEmptyWordingFallsThroughToTheNextTermOfTheGermanName)
{
    listIn(3);
    // In language 3, term 1 has no own wording, so the lookup moves on to term 2; in language 1,
    // term 1 answers at once.
    EXPECT_EQ(group().getTranslationByGer("Argente-Gold"), "Argente eigen");
    listIn(1);
    EXPECT_EQ(group().getTranslationByGer("Argente-Gold"), "Argente Golden");
    // A name with no term gives "unknown", but a term whose wordings are all empty gives "".
    EXPECT_EQ(group().getTranslationByGer("Lila"), "unknown");
    add("4", "Lila", "", "", "", "x", "x 1", "");
    EXPECT_EQ(group().getTranslationByGer("Lila"), "") << "all wordings empty";
}

TEST_F(TranslationTest, LookupsByCodeKeyAndName)
{
    listIn(2);
    EXPECT_EQ(group().getTranslationByO1("A 1"), "Golden Agouti");
    EXPECT_EQ(group().getTranslationByO1("Z 9"), "unknown");
    listIn(3);
    EXPECT_EQ(group().getTranslationByO1("ar 1"), "") << "a blank term is no missing one";
    listIn(0);
    // Both Argente-Gold terms match, and term 2's gene code is returned; unlike the other lookups,
    // a miss gives a null string, not "unknown".
    EXPECT_EQ(group().getTranslationGen("Argente-Gold"), "A pp ee") << "the last match";
    EXPECT_TRUE(group().getTranslationGen("Lila").isNull());
    listIn(1);
    // Goes back from a wording in the list language to the German name.
    EXPECT_EQ(group().getTranslationGer("Black"), "Schwarz");
    EXPECT_EQ(group().getTranslationGer("Purple"), "unknown");
}

TEST_F(TranslationTest, TermIdsDifferingInCaseAreDifferentTerms)
{
    // Code 3 writes the own wording of "0aa" only, leaving "0AA" alone; code 0 below changes
    // nothing.
    group().setTranslationText("0aa", "Rabenschwarz", 3);
    group().setTranslationText("0AA", "Rot", 0);
    // Adding an existing ID updates that term: only the bit is taken, and the empty fields keep
    // the stored values.
    TRANSLATION_ hide;
    hide.id = "0aa";
    hide.bit = "1";
    group().addTranslation(hide);
    EXPECT_EQ(dbfRows("trans.dbf", {"ID", "GER", "YOUR", "BIT"}),
              (QStringList{"0AA|Agouti-Gold|Goldagouti|0", "0aa|Schwarz|Rabenschwarz|1", "1|Argente-Gold||0",
                           "2|Argente-Gold|Argente eigen|0", "3|Agouti-Silber|Silberagouti|1"}))
        << "an empty own name keeps the stored one; code 0 writes nothing";
    listIn(0);
    EXPECT_EQ(group().getTranslationsOfKat("aa"), QStringList{});
    EXPECT_EQ(group().getTranslationsOfKat("AA"), QStringList{"Agouti-Gold"});
}

TEST_F(FavoritTest, AFavouriteAddedTwiceGivesTwoRowsAndOneDeleteRemovesOne)
{
    group().addFavorit(favourite("Rex", "rot"));
    group().addFavorit(favourite("Rex", "rot"));
    group().addFavorit(favourite("Glatthaar", "Gold", "Holländer"));
    EXPECT_EQ(dbfRows("favbas.dbf", {"RASSE", "FARBE", "ZEICHNUNG", "ZCODE"}),
              (QStringList{"Rex|rot||", "Rex|rot||", "Glatthaar|Gold|Holländer|SS"}));
    // true deletes by breed and false by colour, one row per call: one Rex row is left, and a
    // second colour delete finds nothing.
    EXPECT_TRUE(group().delFavorit("Rex", true));
    EXPECT_EQ(group().getFavoritRassen(), (QStringList{"Glatthaar", "Rex"}));
    EXPECT_TRUE(group().delFavorit("rot", false));
    EXPECT_FALSE(group().hasFavorit("rot", false));
    EXPECT_FALSE(group().delFavorit("rot", false));
    EXPECT_EQ(group().getFavoritFarben(), QStringList{"Gold"});
}

TEST_F(FavoritTest, AFavouriteReadsBackWithItsTexts)
{
    ProgramSettings::instance().writeInt(SettingId::Genreducer, 0);
    group().addFavorit(favourite("Rex", "rot"));
    const COLOR_ read = group().getFavorit("Rex", true);
    EXPECT_EQ(read.zeichnung, "") << "no marking stored";
    EXPECT_TRUE(read.id.isNull());
    EXPECT_TRUE(read.skin.isNull());
    // With no marking, the display is the colour followed by a blank.
    EXPECT_EQ(read.display, "rot ");
    EXPECT_EQ(read.namesText, ColourTexts::names("Rex", "rot", ""));
    EXPECT_EQ(read.codesText, ColourTexts::codes("ChCh", "Aa ee", ""));
    // An unknown breed gives a default-constructed COLOR_.
    EXPECT_EQ(group().getFavorit("Satin", true), COLOR_());
}
