/*
 * Tests that parse pedigree (baum) and litter (wurf) texts and store them through the variant save
 * classes, then read the tables back. The helpers build one pedigree row, store a parsed text
 * under a given animal id, and list the names of the foreign-bred table, all through the
 * ObjectDataStore singleton. Each test builds its DataFolderBuilder before it calls them. The
 * cases cover a cut-off row, the row cap, matching and cycle checks against stored ancestors, two
 * litter blocks, and, through checkEveryFailedWrite, that every failing write leaves the tables as
 * before and a rerun stores the text once.
 */
#include "AnimalKey.h"
#include "BaumParser.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreIds.h"
#include "DataFolderBuilder.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "StepFailures.h"
#include "VariantLitterSave.h"
#include "VariantPedigreeSave.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "WURF_.h"
#include "WurfParser.h"
#include "JUNGTIER_.h"

#include <gtest/gtest.h>

namespace {

// One row of a pedigree text, ended by a newline. The path gives the ancestor's place: "v" is the
// father, "m" the mother, and each further letter goes one generation up, so "vm" is the father's
// mother.
QString baumRow(const QString &path, const QString &name, const QString &birth = QString())
{
    // Only path, name and birth vary. The breeder, colour and ZB fields are the same in every row,
    // so rows can match only on what the tests set.
    return QStringLiteral("   <bp><#>%1<#>%2<#>Zwinger##Hof####<#>%3<#><#><#>rot$$AA$$Rex$$Ch Ch$$$$rot<#>ZB<#></bp>\n")
        .arg(path, name, birth);
}

// A foreign-bred "Vater" of the folder, born as the text's father row says: the parser finds it.
QString baumKnownFather()
{
    // Its name and birth text equal those the tests give the "v" row, which is what lets that row
    // find this animal instead of making a new one.
    FREMDTIER_ stored;
    stored.name = "Vater";
    stored.sex = QString::fromUtf8("männlich");
    stored.birthText = "01.01.2020";
    // Trimmed so it compares equal to the trimmed ids the tests read back.
    return ObjectDataStore::instance().foreign().addFremdtier(stored).trimmed();
}

// The value of a successful result is the list of differences the save reports between the text
// and the stored ancestors.
Result<QStringList> storeBaum(const QString &text, const QString &id)
{
    return VariantPedigreeSave(ObjectDataStore::instance()).save(BaumParser(text).rows(), id);
}

// The value of a successful result is the number of litters stored.
Result<int> storeWurf(const QString &text, const QString &id)
{
    return VariantLitterSave(ObjectDataStore::instance()).save(WurfParser(text).litters(), id);
}

QStringList foreignNames()
{
    QStringList names;
    // Fields come back padded, so each name is trimmed before the tests compare it.
    for (const QStringList &row : ObjectDataStore::instance().readColumns(store::TableId::Genealani, {"NAME"}))
        names.append(row.value(0).trimmed());
    return names;
}

TEST(BaumParser, ATextWithoutRowEndsStoresNothingAndLinksNoParents)
{
    DataFolderBuilder folder;
    const QString id = folder.addStammtier("Neu", "weiblich");
    // The row stops after the name with no newline or closing tag, so the parser yields no row,
    // yet the save still succeeds.
    const Result<QStringList> stored = storeBaum("<baum>   <bp><#>v<#>Vater<#>", id);
    ASSERT_TRUE(stored);
    const ELTERN_ parents = ObjectDataStore::instance().pedigree().getEltern(id);
    // Here "n" is what getEltern gives for a parent that is not set.
    EXPECT_EQ(parents.mother, "n");
    EXPECT_EQ(parents.father, "n");
    EXPECT_TRUE(foreignNames().isEmpty());
}

TEST(BaumParser, TheHundredAndFirstRowIsNotRead)
{
    DataFolderBuilder folder;
    const QString id = folder.addStammtier("Neu", "weiblich");
    // Paths are built breadth-first: path i gets the children path i + "v" and path i + "m",
    // giving v, m, vv, vm, mv, mm and so on. Every row's parent path therefore comes before it.
    QStringList paths{"v", "m"};
    for (int i = 0; paths.size() < BaumParser::MaxRows + 1; ++i)
        paths << paths[i] + "v" << paths[i] + "m";
    QString text = "<baum>\n";
    // The loop runs from 0 through MaxRows, so there are MaxRows + 1 rows, and the last one is
    // named A<MaxRows>.
    for (int i = 0; i <= BaumParser::MaxRows; ++i)
        text += baumRow(paths[i], QStringLiteral("A%1").arg(i));
    // The result is ignored; only what reached the tables is checked.
    storeBaum(text, id);
    const QStringList names = foreignNames();
    EXPECT_EQ(names.size(), BaumParser::MaxRows);
    EXPECT_FALSE(names.contains(QStringLiteral("A%1").arg(BaumParser::MaxRows)));
    const ELTERN_ parents = ObjectDataStore::instance().pedigree().getEltern(id);
    EXPECT_EQ(ObjectDataStore::instance().animals().getTierName(parents.father), "A0");
    EXPECT_EQ(ObjectDataStore::instance().animals().getTierName(parents.mother), "A1");
    const FREMDTIER_ father = ObjectDataStore::instance().foreign().getFremdtier(parents.father);
    // Index 3 of the paths is "vm", so A3 must be the father's mother.
    EXPECT_EQ(ObjectDataStore::instance().animals().getTierName(father.mother), "A3") << "vm";
    // baumRow carries no sex field, so the father's sex can only come from its "v" path.
    EXPECT_EQ(father.sex, QString::fromUtf8("männlich"));
}

// A found ancestor keeps the parent it has; the one it lacks is filled; the
// difference is reported. Rows that hang on nothing or bear a bad path are passed over.
TEST(BaumParser, AKnownParentIsKeptAndReportedAndAMissingOneFilled)
{
    DataFolderBuilder folder;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = folder.addStammtier("Neu", "weiblich");
    const QString vater = baumKnownFather();
    const QString opa = folder.addFremdtier("Opa Alt", QString::fromUtf8("männlich"));
    FREMDTIER_ link;
    link.father = opa;
    // Vater now has Opa Alt as father and no mother.
    store.pedigree().setFremdtierEltern(vater, link);
    // "v" matches the stored Vater. "vv" names Opa Neu against the stored Opa Alt, so it is kept
    // and reported. "vm" fills the missing mother. "mv" hangs on a mother row that is absent, and
    // "vx" has a letter that is neither v nor m; both are passed over.
    const QString text = "<baum>\n" + baumRow("v", "Vater", "01.01.2020") + baumRow("vv", "Opa Neu") +
                         baumRow("vm", "Oma") + baumRow("mv", "Waise") + baumRow("vx", "Falsch");
    const Result<QStringList> stored = storeBaum(text, id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(store.pedigree().getEltern(id).father.trimmed(), vater) << "the stored ancestor is found, not created again";
    EXPECT_EQ(store.pedigree().getEltern(id).mother, "n");
    const FREMDTIER_ found = store.foreign().getFremdtier(vater);
    EXPECT_EQ(found.father.trimmed(), opa);
    EXPECT_EQ(store.animals().getTierName(found.mother), "Oma");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.value(), QStringList{"Vater: Vater laut Datei Opa Neu, im Bestand Opa Alt"});
    EXPECT_FALSE(foreignNames().contains("Waise"));
    EXPECT_FALSE(foreignNames().contains("Falsch"));
}

// A found ancestor would become its own grandfather: the link is refused and named.
TEST(BaumParser, ALinkThatMakesAnAncestorItsOwnAncestorIsRefused)
{
    DataFolderBuilder folder;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = folder.addStammtier("Neu", "weiblich");
    FREMDTIER_ animal;
    animal.sex = QString::fromUtf8("männlich");
    animal.name = "Vater";
    animal.birthText = "01.01.2020";
    const QString vater = store.foreign().addFremdtier(animal).trimmed();
    animal.name = "Sohn";
    animal.birthText = "01.01.2022";
    const QString sohn = store.foreign().addFremdtier(animal).trimmed();
    FREMDTIER_ link;
    link.father = vater;
    // Sohn's father is Vater, so the text's claim that Sohn is Vater's father closes a loop.
    store.pedigree().setFremdtierEltern(sohn, link);
    const Result<QStringList> stored =
        storeBaum("<baum>\n" + baumRow("v", "Vater", "01.01.2020") + baumRow("vv", "Sohn", "01.01.2022"), id);
    EXPECT_EQ(store.pedigree().getEltern(id).father.trimmed(), vater);
    // The refused link leaves Vater's father unset.
    EXPECT_FALSE(AnimalKey::isKnown(store.foreign().getFremdtier(vater).father.trimmed()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.value(),
              QStringList{"Vater: Sohn als Vater machte das Tier zu seinem eigenen Vorfahren und wird nicht eingetragen"});
}

TEST(WurfParser, TwoDateBlocksGiveTwoLittersWithYoungNumberedFromOne)
{
    DataFolderBuilder folder;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = folder.addStammtier("Mama", "weiblich");
    // The placeholders are %1 the litter date, %2 the co-parent's name, %3 the first young's name,
    // %4 a date of that young and %5 the second young's name. The second young is stillborn.
    const QString block = QString::fromUtf8(
        "<w><date>%1<coparent>%2$$Zwinger$$männlich$$01.01.2020§§rot$$AA$$Rex$$Ch Ch$$$$rot§§(ext)"
        "<child><#>%3<#>weiblich<#>creme$$ee$$Sheltie$$$$$$<#>ZB<#><#>%4<#><#><#>"
        "<child><#>%5<#>männlich<#>$$$$$$$$$$<#><#><#><#>01.03.2026<#>Totgeburt<#></w>\n");
    const Result<int> stored = storeWurf(
        block.arg("01.03.2026", "Bock", "Eins", "15.05.2026", "Zwei") + block.arg("10.10.2026", "Bock2", "Drei", "", "Vier"),
        id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored.value(), 2);
    const QStringList litters = store.litters().getWurfIdsOfStamm(id);
    ASSERT_EQ(litters.size(), 2);
    QStringList young;
    for (const QString &litter : litters) {
        const WURF_ wurf = store.litters().getWurf(litter.trimmed());
        EXPECT_EQ(wurf.mother.trimmed(), id);
        // The co-parent is created anew, and new partners get a key starting with 'u'.
        EXPECT_TRUE(wurf.father.startsWith('u'));
        for (const char *number : {"1", "2"})
            young.append(store.litters().getJungtier(litter.trimmed() + "j" + QString::fromLatin1(number)).name);
    }
    young.sort();
    EXPECT_EQ(young, (QStringList{"Drei", "Eins", "Vier", "Zwei"}));
}

// Whichever write fails, the save says so and nothing of the text stays; a
// second save of the same text then stores it once.
TEST(BaumParser, AFailedWriteLeavesTheTablesAsBeforeAndTheNextRunStoresThePedigreeOnce)
{
    DataFolderBuilder folder;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = folder.addStammtier("Neu", "weiblich");
    const QString vater = baumKnownFather(); // found, and given the mother of the text
    const QString text =
        "<baum>\n" + baumRow("v", "Vater", "01.01.2020") + baumRow("vm", "Oma") + baumRow("m", "Mutter");
    // No window is involved, so opening the step does nothing; OK is one save of the same text.
    const int writes = stepfailures::checkEveryFailedWrite({[] {}, [&] { return storeBaum(text, id).hasValue(); }});
    EXPECT_GT(writes, 5);
    QStringList names = foreignNames();
    names.sort();
    // After the final successful run the stored Vater is not duplicated, and Oma and Mutter exist
    // once each.
    EXPECT_EQ(names, (QStringList{"Mutter", "Oma", "Vater"}));
    EXPECT_EQ(store.animals().getTierName(store.foreign().getFremdtier(vater).mother), "Oma");
}

TEST(WurfParser, AFailedWriteLeavesTheTablesAsBeforeAndTheNextRunStoresTheLittersOnce)
{
    DataFolderBuilder folder;
    const QString id = folder.addStammtier("Mama", "weiblich");
    const QString block = QString::fromUtf8("<w><date>%1<coparent>%2$$Zwinger$$männlich$$01.01.2020§§rot$$AA$$Rex$$Ch "
                                            "Ch$$$$rot§§(ext)<child><#>%3<#>weiblich<#>creme$$ee$$Sheltie$$$$$$<#>ZB<#><#>"
                                            "<#><#><#></w>\n");
    const QString text = block.arg("01.03.2026", "Bock", "Eins") + block.arg("10.10.2026", "Bock2", "Zwei");
    const int writes = stepfailures::checkEveryFailedWrite({[] {}, [&] {
                                                                const Result<int> stored =
                                                                    storeWurf(text, id);
                                                                // Failing runs only return false, but a successful
                                                                // one must report both litters.
                                                                EXPECT_TRUE(!stored || *stored == 2);
                                                                return stored.hasValue();
                                                            }});
    EXPECT_GT(writes, 10);
    EXPECT_EQ(ObjectDataStore::instance().litters().getWurfIdsOfStamm(id).size(), 2);
    QStringList names = foreignNames();
    names.sort();
    // Each co-parent exists once, despite the many failed runs before.
    EXPECT_EQ(names, (QStringList{"Bock", "Bock2"}));
}

} // namespace
