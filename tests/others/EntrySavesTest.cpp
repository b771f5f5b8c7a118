/*
 * Checks that three save operations on the shared ObjectDataStore hold up when any single write
 * fails. Each one runs through checkEachWriteFailing, and the data then read back from the store
 * must match exactly one complete save. GuestAnimalSave and ForeignAnimalSave are each driven
 * twice. The first call passes an empty key, so a new record is made and its returned key is kept;
 * the second call passes that key, so the same record is changed. ForeignDuplicateDeletion removes
 * two duplicates in favour of a third animal, and a stock animal's pedigree row that named a
 * duplicate must follow. Each test holds its own DataFolderBuilder for its whole length.
 */
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "ForeignAnimalSave.h"
#include "ForeignDuplicateDeletion.h"
#include "GuestAnimalSave.h"
#include "NOTTIERDATEN_.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreStock.h"

#include <gtest/gtest.h>

namespace entry_saves {

// One store instance serves every save and every read in this file, so whatever a failed run
// leaves behind is what the next assertion sees.
ObjectDataStore &store() { return ObjectDataStore::instance(); }

// Builds the smallest foreign animal the saves accept: a female with the given name and both
// parents set to "n", the value these tests use for an unknown parent.
FREMDTIER_ animalNamed(const QString &name)
{
    FREMDTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    animal.mother = animal.father = QStringLiteral("n");
    return animal;
}

// A new guest animal and then its change, each with every write failing in
// turn: the files stay as they were, and the run after writes the animal, its
// stay and its colour once.
TEST(GuestAnimalSaveTest, EachFailedWriteOfANewAndAChangedAnimalKeepsTheFiles)
{
    DataFolderBuilder folder;
    NOTTIERDATEN_ stay;
    stay.remark = QStringLiteral("Urlaubspflege");
    COLORDATA_ colour;
    colour.zub = QStringLiteral("Heu");
    QString key;
    // The lambda is run again and again, so key is overwritten each time and ends up holding what
    // the last successful run returned. It is trimmed, like every key in these tests, so it
    // matches the IDs the store lists.
    EXPECT_GT(checkEachWriteFailing([&] {
                  const Result<QString> saved = GuestAnimalSave(store()).save(QString(), animalNamed(QStringLiteral("Gast")), stay, colour);
                  key = saved ? saved->trimmed() : QString();
                  return saved;
              }),
              2);
    // A single ID after all the failed runs shows that no interrupted run left a second, partly
    // written guest behind.
    EXPECT_EQ(store().foreign().getNottierIds(), QStringList{key});
    EXPECT_EQ(store().foreign().getNottierDaten(key).remark, "Urlaubspflege");
    EXPECT_EQ(store().foreign().getNottierColor(key).zub, "Heu");

    stay.remark = QStringLiteral("bleibt länger");
    colour.zub = QStringLiteral("Gras");
    // Saving under an existing key must return that same key or fail. A run that returned a new
    // key would have made a second guest, which the ID list check below rules out.
    EXPECT_GT(checkEachWriteFailing([&] {
                  const Result<QString> saved = GuestAnimalSave(store()).save(key, animalNamed(QStringLiteral("Gast2")), stay, colour);
                  EXPECT_TRUE(!saved || *saved == key);
                  return saved;
              }),
              2);
    EXPECT_EQ(store().foreign().getNottierIds(), QStringList{key});
    EXPECT_EQ(store().foreign().getNottier(key).name, "Gast2");
    EXPECT_EQ(store().foreign().getNottierDaten(key).remark, "bleibt länger");
    EXPECT_EQ(store().foreign().getNottierColor(key).zub, "Gras");
}

TEST(ForeignAnimalSaveTest, EachFailedWriteOfANewAndAChangedAnimalKeepsTheFiles)
{
    DataFolderBuilder folder;
    FREMDTIERDATEN_ dates;
    dates.t3 = QStringLiteral("Siegerin");
    COLOR_ colour;
    colour.rasse = QStringLiteral("Rex");
    QString key;
    EXPECT_GT(checkEachWriteFailing([&] {
                  const Result<QString> saved = ForeignAnimalSave(store()).save(QString(), animalNamed(QStringLiteral("Fremde")), dates, colour,
                                                        QStringLiteral("SkSk"));
                  key = saved ? saved->trimmed() : QString();
                  return saved;
              }),
              3);
    // Here the record is read back through the key, and the skin string passed as the last
    // argument must appear in the stock's extra row under that same key.
    EXPECT_EQ(store().foreign().getFremdtier(key).name, "Fremde");
    EXPECT_EQ(store().foreign().getFremdtierDaten(key).t3, "Siegerin");
    EXPECT_EQ(store().foreign().getFremdtierColor(key).rasse, "Rex");
    EXPECT_EQ(store().stock().getStammExtra(key).skin.trimmed(), "SkSk");

    dates.t3 = QStringLiteral("Reservesiegerin");
    EXPECT_GT(checkEachWriteFailing([&] {
                  // The change passes the same colour object and an empty skin string. Only the
                  // name and the dates are checked afterwards.
                  const Result<QString> saved = ForeignAnimalSave(store()).save(key, animalNamed(QStringLiteral("Fremde2")),
                                                                                dates, colour, QString());
                  EXPECT_TRUE(!saved || *saved == key);
                  return saved;
              }),
              3);
    EXPECT_EQ(store().foreign().getFremdtier(key).name, "Fremde2");
    EXPECT_EQ(store().foreign().getFremdtierDaten(key).t3, "Reservesiegerin");
}

// Two duplicates go together or not at all; the rows that named them name the one that stays.
TEST(ForeignDuplicateDeletionTest, EachFailedWriteKeepsEveryDuplicateAndTheRunAfterRemovesThemOnce)
{
    // All three foreign animals share a name and a sex; stays is the one to keep, and first and
    // second are the duplicates passed for removal.
    DataFolderBuilder folder;
    const QString stays = folder.addFremdtier(QStringLiteral("Bob"), QStringLiteral("männlich")).trimmed();
    const QString first = folder.addFremdtier(QStringLiteral("Bob"), QStringLiteral("männlich")).trimmed();
    const QString second = folder.addFremdtier(QStringLiteral("Bob"), QStringLiteral("männlich")).trimmed();
    const QString child = folder.addStammtier(QStringLiteral("Kind"), QStringLiteral("weiblich")).trimmed();
    // The stock child names the second duplicate as its father, which gives the deletion a
    // pedigree row to redirect.
    store().pedigree().addEltern(ELTERN_{child, QStringLiteral("n"), second});
    // Starts as an error, so ASSERT_TRUE below fails if no run ever succeeded, instead of reading
    // a value that was never set.
    Result<ForeignDuplicateDeletion::Removed> removed = Error{};
    // Assigning inside the lambda keeps the result of the last run, which must be the successful
    // one.
    const int failed = checkEachWriteFailing([&] { return removed = ForeignDuplicateDeletion(store()).remove({first, second}, stays); });
    EXPECT_GT(failed, 2);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed.value().deleted, 2);
    EXPECT_TRUE(removed.value().ownParents.isEmpty());
    EXPECT_FALSE(store().foreign().hasFremdtierId(first));
    EXPECT_FALSE(store().foreign().hasFremdtierId(second));
    EXPECT_TRUE(store().foreign().hasFremdtierId(stays));
    // The stored father is trimmed before the comparison, because keys read back from the store
    // are compared trimmed throughout.
    EXPECT_EQ(store().pedigree().getEltern(child).father.trimmed(), stays);
}

} // namespace entry_saves
