/*
 * Runs one parameterised test over the store's name lists. Each NameList case pairs a way to add a
 * name with the call that lists names. The test adds six names whose byte order differs from
 * German order, then checks that the list comes in German order and holds each name once. A second
 * test checks that getStammNameIds keeps each name paired with the key that add returned for it
 * after sorting.
 */
#include "StammFixture.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreForeign.h"

#include "BECKEN_.h"
#include "FREMDTIER_.h"
#include "GermanCollation.h"
#include "HERKUNFT_.h"
#include "NAMEIDLISTEN_.h"

#include <functional>

namespace {

// Byte order put the lower-case, accented and "ß" names after "Zander".
const QStringList Names{QStringLiteral("Zander"), QStringLiteral("Özdemir"), QStringLiteral("ärger"),
                        QStringLiteral("straßer"), QStringLiteral("Berger"), QStringLiteral("Ute")};

// One case of the suite; name becomes the suffix of the test name.
struct NameList
{
    const char *name;
    std::function<void(ObjectDataStore &, const QString &)> add; // enters one name
    // Reads the names back; entries may carry more text than the name, which is why the test
    // matches with filter rather than by equality.
    std::function<QStringList(ObjectDataStore &)> list;
};

class NameListOrder : public StammTest, public ::testing::WithParamInterface<NameList>
{
};

// Adds a female stock animal with the given status text and a default COLOR_; status "1" feeds the
// current lists, and "2" feeds the list of former females.
void addFemale(ObjectDataStore &store, const QString &name, const QString &status)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    animal.status = status;
    store.stock().addStammtier(animal, COLOR_(), false);
}

// A foreign female of art 1, shared by the foreign and guest cases.
FREMDTIER_ female(const QString &name)
{
    FREMDTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    animal.art = 1;
    return animal;
}

} // namespace

// Every name list the store hands to the windows comes in the order a German
// reader looks names up, so that no window sorts it again.
TEST_P(NameListOrder, ComesInGermanOrder)
{
    for (const QString &name : Names)
        GetParam().add(store(), name);
    // inGermanOrder sorts a copy, so equality means the store handed the list over already sorted.
    const QStringList listed = GetParam().list(store());
    EXPECT_EQ(listed, inGermanOrder(listed));
    // filter matches substrings, so texts such as "name, ** - g1" still count; each name must turn
    // up in exactly one entry.
    for (const QString &name : Names)
        EXPECT_EQ(listed.filter(name).size(), 1) << name.toStdString();
}

// Shared by the five stock-list cases, all of which need status "1".
const auto stockFemale = [](ObjectDataStore &store, const QString &name) { addFemale(store, name, "1"); };

INSTANTIATE_TEST_SUITE_P(
    StoreLists, NameListOrder,
    ::testing::Values(
        NameList{"Origins",
                 [](ObjectDataStore &store, const QString &name) {
                     HERKUNFT_ origin;
                     origin.bez = name;
                     store.addresses().addHerkunft(origin, false);
                 },
                 [](ObjectDataStore &store) { return store.addresses().getHerkunftNames(); }},
        NameList{"Cages",
                 [](ObjectDataStore &store, const QString &name) {
                     BECKEN_ cage;
                     cage.bez = name;
                     store.cages().addBecken(cage);
                 },
                 [](ObjectDataStore &store) { return store.cages().getBeckenNames(); }},
        NameList{"Females", stockFemale, [](ObjectDataStore &store) { return store.weibchenList(); }},
        NameList{"BreedingFemales", stockFemale, [](ObjectDataStore &store) { return store.zuchtWeibchenList(); }},
        NameList{"NamesWithIds", stockFemale,
                 [](ObjectDataStore &store) { return store.stockNames().getStammNameIds(true).names; }},
        NameList{"InStock", stockFemale, [](ObjectDataStore &store) { return store.stockNames().getStammNamesInStock(); }},
        NameList{"ForContract", stockFemale,
                 [](ObjectDataStore &store) { return store.stockNames().getStammNamesForContract(); }},
        NameList{"FormerFemales", [](ObjectDataStore &store, const QString &name) { addFemale(store, name, "2"); },
                 [](ObjectDataStore &store) { return store.stockNames().getFormerWeibchenNames(); }},
        NameList{"ForeignFemales",
                 [](ObjectDataStore &store, const QString &name) { store.foreign().addFremdtier(female(name)); },
                 [](ObjectDataStore &store) { return store.foreign().getFremdtierWeibchenTexts(); }},
        NameList{"GuestFemales",
                 [](ObjectDataStore &store, const QString &name) { store.foreign().addNottier(female(name)); },
                 [](ObjectDataStore &store) { return store.foreign().getNottierWeibchenTexts(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Each name keeps its own key in the sorted pairs.
TEST_F(StammTest, SortedNamesKeepTheirKeys)
{
    // keys holds what add returned for each name, in the order of Names.
    QStringList keys;
    for (const QString &name : Names)
        keys.append(add(animal(name, "weiblich")));
    const NAMEIDLISTEN_ pairs = store().stockNames().getStammNameIds(true);
    ASSERT_EQ(pairs.names.size(), Names.size());
    // Each sorted name is looked up in Names to find the key added with it; both sides are
    // trimmed, so blank padding of stored keys does not matter.
    for (qsizetype i = 0; i < pairs.names.size(); ++i)
        EXPECT_EQ(pairs.ids[i].trimmed(), keys[Names.indexOf(pairs.names[i])].trimmed()) << pairs.names[i].toStdString();
}
