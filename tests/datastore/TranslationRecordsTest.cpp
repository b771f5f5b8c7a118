/*
 * Tests the translation records for colour terms. Each term holds a German name, wordings for
 * several languages, a category, a code, gene text and a hide bit. The Whichlist setting picks
 * which wording the lists and lookups give. Lookups that find nothing give "unknown", but a found
 * term with an empty wording gives "".
 */
#include "GroupFixture.h"

#include "ProgramSettings.h"
#include "TRANSLATION_.h"
#include "TranslationRecords.h"

namespace {

class TranslationTest : public GroupTest<TranslationRecords>
{
protected:
    void SetUp() override
    {
        GroupTest::SetUp();
        // Two terms whose IDs differ only in letter case, as the built-in terms have them.
        add("0AA", "Agouti-Gold", "Golden Agouti", "Golden Agouti", "Goldagouti", "AA", "A 1", "A");
        // Terms 0AA and 0aa are stored as two rows, and each keeps its own category.
        add("0aa", "Schwarz", "Black", "Black", "Schwarz", "aa", "a 1", "aa");
        add("1", "Argente-Gold", "Argente Golden", "Argente", "", "ar", "ar 1", "A pp");
        add("2", "Argente-Gold", "", "Argente", "Argente eigen", "ar", "ar 2", "A pp ee");
        // The last argument "1" hides Silver Agouti from the lists.
        add("3", "Agouti-Silber", "Silver Agouti", "Silver Agouti", "Silberagouti", "AA", "A 2", "A ee", "1");
    }

    // Adds a term with over fixed to "COLOR". The bit defaults to "0", which leaves it visible.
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
        group().add(t);
    }

    // Sets the list language: 0 gives the German name, 1 us, 2 en, and 3 or 5 the own name.
    static void listIn(int language) { ProgramSettings::instance().writeInt(SettingId::Whichlist, language); }
};

} // namespace

TEST_F(TranslationTest, ListsOfferEveryTermButTheHiddenOnesInTheListLanguage)
{
    const std::pair<int, QStringList> cases[] = {
        {0, {"Agouti-Gold"}}, {1, {"Golden Agouti"}}, {2, {"Golden Agouti"}}, {3, {"Goldagouti"}}, {5, {"Goldagouti"}}};
    for (const auto &[language, agouti] : cases) {
        listIn(language);
        EXPECT_EQ(group().ofKat("AA"), agouti) << language;
        EXPECT_EQ(group().agoutiTerms(), agouti) << "the hidden Silver Agouti never, the argente never";
    }
    listIn(1);
    // Term 2 has no us wording, so only term 1 gives one.
    EXPECT_EQ(group().ofGer("Argente-Gold"), QStringList{"Argente Golden"}) << "an empty wording is left out";
    listIn(3);
    // Term 1 has no own name, so only term 2 gives one.
    EXPECT_EQ(group().ofKat("ar"), (QStringList{"Argente eigen"}));
}

TEST_F(TranslationTest, AnEmptyWordingFallsThroughToTheNextTermOfTheGermanName)
{
    listIn(3);
    // Term 1's own name is empty, so the lookup falls through to term 2.
    EXPECT_EQ(group().byGer("Argente-Gold"), "Argente eigen");
    listIn(1);
    EXPECT_EQ(group().byGer("Argente-Gold"), "Argente Golden");
    EXPECT_EQ(group().byGer("Lila"), "unknown");
    add("4", "Lila", "", "", "", "x", "x 1", "");
    EXPECT_EQ(group().byGer("Lila"), "") << "all wordings empty";
}

TEST_F(TranslationTest, LookupsByCodeKeyAndName)
{
    listIn(2);
    EXPECT_EQ(group().byO1("A 1"), "Golden Agouti");
    EXPECT_EQ(group().byO1("Z 9"), "unknown");
    listIn(3);
    // The term exists but its own name is empty, so the result is "" rather than "unknown".
    EXPECT_EQ(group().byO1("ar 1"), "") << "a blank term is no missing one";
    listIn(0);
    // Terms 1 and 2 share the German name, and the gene text comes from term 2.
    EXPECT_EQ(group().gen("Argente-Gold"), "A pp ee") << "the last match";
    EXPECT_TRUE(group().gen("Lila").isNull());
    listIn(1);
    // ger maps a wording in the list language back to the German name.
    EXPECT_EQ(group().ger("Black"), "Schwarz");
    EXPECT_EQ(group().ger("Purple"), "unknown");
}

TEST_F(TranslationTest, TermIdsDifferingInCaseAreDifferentTerms)
{
    // Code 3 writes the own name. Code 0 in the next call writes nothing, so 0AA keeps
    // Agouti-Gold.
    group().setText("0aa", "Rabenschwarz", 3);
    group().setText("0AA", "Rot", 0);
    TRANSLATION_ hide;
    hide.id = "0aa";
    hide.bit = "1";
    // Adding an existing id only sets its bit here. The empty own name keeps the stored one.
    group().add(hide);
    EXPECT_EQ(dbfRows("trans.dbf", {"ID", "GER", "YOUR", "BIT"}),
              (QStringList{"0AA|Agouti-Gold|Goldagouti|0", "0aa|Schwarz|Rabenschwarz|1", "1|Argente-Gold||0",
                           "2|Argente-Gold|Argente eigen|0", "3|Agouti-Silber|Silberagouti|1"}))
        << "an empty own name keeps the stored one; code 0 writes nothing";
    listIn(0);
    // 0aa is now hidden, so its category lists nothing, while 0AA stays visible.
    EXPECT_EQ(group().ofKat("aa"), QStringList{});
    EXPECT_EQ(group().ofKat("AA"), QStringList{"Agouti-Gold"});
}
