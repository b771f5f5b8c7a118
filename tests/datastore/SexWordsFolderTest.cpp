/*
 * Builds the same folder twice, first with the German sex words and then with the English ones,
 * and checks that the store reports the same things both times. The folder holds stock animals, a
 * litter, foreign and guest animals, and deaths. observe writes every record, reopens the store
 * and then collects 25 labelled lines from lists, counts, searches, statistics and finally a
 * litter deletion. Between the two runs, emptyFolder closes the store, wipes and recreates the
 * folder and opens it again, so the second run starts from nothing. The test requires the two runs
 * to agree and the German run to match fixed expectations.
 */
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "WurfFixture.h"

#include "FREMDTIER_.h"
#include "SUCHTREFFER_.h"
#include "STAMMTIER_.h"
#include "TOD_.h"

#include <QDir>

#include <string>
#include <vector>

namespace {

// One installation's words for the three sex kinds; the castrate word is stored in the sex field
// like the other two.
struct SexWordSet
{
    QString female, male, castrate;
};

const SexWordSet German{QStringLiteral("weiblich"), QStringLiteral("männlich"), QStringLiteral("Kastrat")};
const SexWordSet English{QStringLiteral("female"), QStringLiteral("male"), QStringLiteral("Castrate")};

using Lines = std::vector<std::string>;

// One folder, written once with the German and once with the English words of
// an installation: every list, count, search and deletion must come out alike.
class SexWordsFolderTest : public WurfTest
{
protected:
    // Returns the key that addStammtier assigns; observe needs it for litters, deaths and the
    // litter queries.
    QString addStock(const QString &name, const QString &sex, const QString &status, int subStatus = -1)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = status;
        animal.subStatus = subStatus;
        return store().stock().addStammtier(animal, COLOR_(), false);
    }

    void addForeign(const QString &name, const QString &sex)
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        store().foreign().addFremdtier(animal);
    }

    void addGuest(const QString &name, const QString &sex)
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        store().foreign().addNottier(animal);
    }

    // getTodYears reports the year taken from dateText, for example 2020 for Berta's "02.02.2020".
    void addDeath(const QString &id, const QString &day)
    {
        TOD_ death;
        death.id = id;
        death.dateText = day;
        store().sales().addTod(death);
    }

    static QString sortedText(QStringList list)
    {
        list.sort();
        return list.join(QLatin1Char(','));
    }

    // Ids come back blank-padded, so each is simplified before sorting and joining, for example "1
    // " becomes "1".
    static QString idsText(const QStringList &ids)
    {
        QStringList simplified;
        for (const QString &id : ids)
            simplified.append(id.simplified());
        return sortedText(simplified);
    }

    // Writes the folder with the given words and reads back what the windows show.
    Lines observe(const SexWordSet &words)
    {
        // Only Anna and Carl, both with status "1", appear in the expected breeding lists. Dieter
        // is a castrate with status "3"; he must count among the former males and have no litters.
        const QString anna = addStock("Anna", words.female, "1");
        addStock("Berta", words.female, "3");
        const QString carl = addStock("Carl", words.male, "1");
        const QString dieter = addStock("Dieter", words.castrate, "3", 4);
        const QString emil = addStock("Emil", words.male, "2");
        const QString litter = addLitter(anna, carl, "01.03.2026");
        addYoung(litter, "1", "Flocke", words.female);
        addYoung(litter, "2", "Fips", words.male);
        addYoung(litter, "3", "Kasimir", words.castrate);
        // Stilla is added with "Totgeburt", yet the young-female search still lists her next to
        // Flocke.
        addYoung(litter, "4", "Stilla", words.female, "Totgeburt");
        addForeign("Fiona", words.female);
        addForeign("Fritz", words.male);
        addGuest("Gerda", words.female);
        addGuest("Gustav", words.male);
        // Berta's key was not kept, so it is looked up by name. Her death year 2020 and Emil's
        // 2021 then end up under different death-year filters.
        addDeath(store().stockNames().getStammIdByName("Berta"), "02.02.2020");
        addDeath(emil, "03.03.2021");
        // All reads come after the store is reopened, so they reflect what was written to the
        // folder.
        reopen();

        QStringList counts;
        for (int count : store().litters().getWurfCounts(litter))
            counts.append(QString::number(count));
        // The array indexes 0 and 1 are the two filters passed to getTodYears.
        QStringList deathYears[2];
        for (int filter : {0, 1}) {
            for (int year : store().sales().getTodYears(filter))
                deathYears[filter].append(QString::number(year));
        }
        // Elements of a braced list are evaluated in order, so every read above runs before
        // delWurfeOfStamm removes Anna's litter. Only the last two lines see that deletion: Carl
        // has no litter left and litanim.dbf no young. The foreign and guest lines keep only the
        // text before the first comma. The statistics line keeps the part after the first "davon
        // weiblich", cut to 60 characters.
        Lines lines{
            ("females " + store().weibchenList().join(',')).toStdString(),
            ("males " + store().maennchenList().join(',')).toStdString(),
            ("breeding females " + store().zuchtWeibchenList().join(',')).toStdString(),
            ("breeding males " + store().zuchtMaennchenList().join(',')).toStdString(),
            ("former females " + store().stockNames().getFormerWeibchenNames().join(',')).toStdString(),
            ("former males " + store().stockNames().getFormerMaennchenNames().join(',')).toStdString(),
            ("breeding female ids " + idsText(store().stockNames().getZuchtWeibchenIds())).toStdString(),
            ("mother's litters " + idsText(store().litters().getWurfIdsOfStamm(anna))).toStdString(),
            ("father's litters " + idsText(store().litters().getWurfIdsOfStamm(carl))).toStdString(),
            ("castrate's litters " + idsText(store().litters().getWurfIdsOfStamm(dieter))).toStdString(),
            ("litter counts " + counts.join(',')).toStdString(),
            ("litter size " + store().litters().getWurfStaerkeText(litter)).toStdString(),
            ("female search " + sortedText(store().animals().searchStammtiere("*", 2, 0).names)).toStdString(),
            ("male search " + sortedText(store().animals().searchStammtiere("*", 1, 0).names)).toStdString(),
            ("young female search " + sortedText(store().animals().searchJungtiere("*", 2, 0).names)).toStdString(),
            ("foreign females " + store().foreign().getFremdtierWeibchenTexts().join(',').section(',', 0, 0)).toStdString(),
            ("foreign males " + store().foreign().getFremdtierMaennchenTexts().join(',').section(',', 0, 0)).toStdString(),
            ("guest females " + store().foreign().getNottierWeibchenTexts().join(',').section(',', 0, 0)).toStdString(),
            ("guest males " + store().foreign().getNottierMaennchenTexts().join(',').section(',', 0, 0)).toStdString(),
            ("death years without females " + deathYears[0].join(',')).toStdString(),
            ("death years without males " + deathYears[1].join(',')).toStdString(),
            ("breeding statistics " + store().stockNames().getZuchttierStatistikHtml().section("davon weiblich", 1, 1).left(60))
                .toStdString(),
            ("litters deleted with the mother " + QString::number(store().litters().delWurfeOfStamm(anna))).toStdString(),
            ("father's litters after " + idsText(store().litters().getWurfIdsOfStamm(carl))).toStdString(),
            ("young left " + QString::number(storedRows("litanim.dbf", {"TID"}).size())).toStdString(),
        };
        return lines;
    }

    // Closing must succeed before the folder is deleted; the folder is then recreated, the code
    // base reset and the store opened on the empty folder.
    void emptyFolder()
    {
        ASSERT_TRUE(store().closeDatabase());
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        store().resetCodeBase();
        store().openDatabase();
    }
};

TEST_F(SexWordsFolderTest, EnglishWordsGiveWhatGermanWordsGive)
{
    const Lines german = observe(German);
    emptyFolder();
    const Lines english = observe(English);
    // The languages are compared first, so any difference fails the test, including one in the
    // statistics line.
    EXPECT_EQ(english, german);

    // Guarantees that german[21], used in the expectation below, exists.
    ASSERT_EQ(german.size(), 25u);
    const Lines expected{
        "females Anna,Berta",
        "males Carl,Dieter,Emil",
        "breeding females Anna",
        "breeding males Carl",
        "former females Berta",
        "former males Dieter,Emil",
        "breeding female ids 1",
        "mother's litters 1",
        "father's litters 1",
        "castrate's litters ",
        "litter counts 4,2,2,1,0,1,0",
        "litter size 4 (2,2,1)",
        "female search Anna,Berta",
        "male search Carl,Emil",
        "young female search Flocke,Stilla",
        "foreign females Fiona",
        "foreign males Fritz",
        "guest females Gerda",
        "guest males Gustav",
        "death years without females 2021",
        "death years without males 2020",
        german[21], // the statistics' female row, compared across the languages above
        "litters deleted with the mother 1",
        "father's litters after ",
        "young left 0",
    };
    EXPECT_EQ(german, expected);
}

} // namespace
