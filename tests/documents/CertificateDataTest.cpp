/*
 * Tests how CertificateData gathers an animal's data rows and ancestors from the store. Stock,
 * young and foreign animals are created in a temporary data folder, loaded, and checked through
 * row() for the data rows and slot() for the ancestor table. In that table, slot 1 is the sire,
 * slot 2 the dam, and slot n has its father at 2n + 1 and its mother at 2n + 2. storeYoungsParents
 * writes a young's parents row to the pedigree, and itemText formats one ancestor item under a
 * design's settings.
 */
#include "AbstammDesign.h"
#include "AppPaths.h"
#include "CertificateData.h"
#include "DataFolderBuilder.h"
#include "ELTERN_.h"
#include "FailingWrite.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "ToldUser.h"

#include <QFileInfo>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test gets its own data folder, which TearDown closes.
class CertificateDataTest : public ::testing::Test
{
protected:
    void TearDown() override { herd.close(); }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    // Unknown slots come out as "?", so a failing comparison shows which slot was missing.
    static QStringList names(const CertificateData &data, int from, int count)
    {
        QStringList all;
        for (int slot = from; slot < from + count; ++slot)
            all.append(data.slot(slot).known ? data.slot(slot).name : QStringLiteral("?"));
        return all;
    }
    DataFolderBuilder herd;
};

} // namespace

TEST_F(CertificateDataTest, AStockAnimalsAncestorsAreReadOnceWithTheGenerationCount)
{
    const QString anni = herd.addStammtier("Anni", "weiblich").trimmed();
    // Names follow the path from the animal: v for each father step, m for each mother step.
    herd.addAncestors(anni, "A", 4);
    CertificateData data;
    data.load(anni);
    EXPECT_FALSE(data.isYoung());
    EXPECT_EQ(data.row(CertificateData::Name), QStringLiteral("Anni"));
    EXPECT_EQ(data.generationCount(), 4);
    // Sires above dams: slot 1 the sire, 2 the dam, then theirs.
    EXPECT_EQ(names(data, 1, 6), (QStringList{"Av", "Am", "Avv", "Avm", "Amv", "Amm"}));
    // Worked: slot 6 (Amm) has its mother at 2 * 6 + 2 = 14 (Ammm), and hers is at 2 * 14 + 2 =
    // 30.
    EXPECT_EQ(data.slot(14).name, QStringLiteral("Ammm"));
    EXPECT_EQ(data.slot(30).name, QStringLiteral("Ammmm"));
    EXPECT_TRUE(data.slot(2).female);
    EXPECT_FALSE(data.slot(1).female);

    const QString lonely = herd.addStammtier("Lonely", "männlich").trimmed();
    // Reloading the same object replaces the earlier ancestors, so slots 1 and 2 come back unknown
    // rather than Av and Am.
    data.load(lonely);
    EXPECT_EQ(data.generationCount(), 1);
    EXPECT_FALSE(data.slot(1).known);
    EXPECT_FALSE(data.slot(2).known);
}

TEST_F(CertificateDataTest, AKeyMetAgainOnItsOwnLineEndsThatLine)
{
    const QString a = herd.addStammtier("Adam", "männlich").trimmed();
    const QString b = herd.addStammtier("Berta", "weiblich").trimmed();
    storeParents(b, a, a); // a record spoilt by hand: Adam his own father
    CertificateData data;
    data.load(a);
    // Adam's own key comes up again as his father, so that slot is left unknown instead of being
    // followed.
    EXPECT_FALSE(data.slot(1).known) << "Adam on his own path";
    EXPECT_TRUE(data.slot(2).known);
    EXPECT_EQ(data.slot(2).name, QStringLiteral("Berta"));
}

TEST_F(CertificateDataTest, AYoungsRowsAndItsParentsRowWrittenOnlyOnce)
{
    const QString mother = herd.addStammtier("Mia", "weiblich").trimmed();
    const QString father = herd.addStammtier("Max", "männlich").trimmed();
    const QString litter = herd.addWurf(mother, father, "01.05.2024").trimmed();
    JUNGTIER_ young;
    young.wid = litter;
    young.tid = litter + QStringLiteral("j1");
    young.name = QString();
    young.sex = QStringLiteral("weiblich");
    young.ex1 = QStringLiteral("G");
    young.ex2 = QStringLiteral("A");
    store().litters().addJungtier(young);
    JUNGWAAGE_ weight;
    weight.tid = young.tid;
    weight.wid = litter;
    weight.id = young.tid + QStringLiteral("G");
    weight.gramm = QStringLiteral("85");
    store().husbandry().addJungWaage(weight);

    CertificateData data;
    data.load(young.tid);
    // tr("Nix") is the id returned when no parents row exists, so loading wrote nothing.
    EXPECT_EQ(store().pedigree().getEltern(young.tid).id, ObjectDataStore::tr("Nix")) << "a read writes nothing";
    EXPECT_TRUE(CertificateData::storeYoungsParents(young.tid));
    EXPECT_TRUE(data.isYoung());
    // An empty name shows as "---", and the birth weight gets " g" appended.
    EXPECT_EQ(data.row(CertificateData::Name), QStringLiteral("---"));
    EXPECT_EQ(data.row(CertificateData::BirthWeight), QStringLiteral("85 g"));
    // No separation weighing was stored, so the row stays empty.
    EXPECT_EQ(data.row(CertificateData::SeparationWeight), QString());
    // The birth date and the parents come from the litter.
    EXPECT_EQ(data.row(CertificateData::Birth), QStringLiteral("01.05.2024"));
    EXPECT_EQ(names(data, 1, 2), (QStringList{"Max", "Mia"}));
    const ELTERN_ written = store().pedigree().getEltern(young.tid);
    EXPECT_EQ(written.mother.trimmed(), mother);
    EXPECT_EQ(written.father.trimmed(), father);

    const QString table = AppPaths::instance().basePath() + QStringLiteral("geneal1.dbf");
    const QDateTime longAgo(QDate(2019, 5, 1), QTime(12, 0));
    {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The table's time is set back. If the second call rewrote the existing row, the time
        // would move and the check below would fail.
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(CertificateData::storeYoungsParents(young.tid));
    data.load(young.tid);
    EXPECT_EQ(QFileInfo(table).lastModified(), longAgo) << "the row was written again";
}

TEST_F(CertificateDataTest, AFailedWriteOfAYoungsParentsRowIsToldOnceAndGivesFalse)
{
    const QString mother = herd.addStammtier("Mia", "weiblich").trimmed();
    const QString father = herd.addStammtier("Max", "männlich").trimmed();
    const QString litter = herd.addWurf(mother, father, "01.05.2024").trimmed();
    const QString young = herd.addJungtier(litter, "1", "Krümel", "weiblich");
    ToldUser told;
    {
        // Writes fail only while this object lives.
        const FailingWrite failing;
        EXPECT_FALSE(CertificateData::storeYoungsParents(young));
    }
    // The failure is reported to the user exactly once.
    EXPECT_EQ(told.messages.size(), 1) << told.messages.join(QLatin1Char('\n')).toStdString();
    // Nothing was written.
    EXPECT_EQ(store().pedigree().getEltern(young).id, ObjectDataStore::tr("Nix"));
    CertificateData data;
    data.load(young);
    EXPECT_EQ(names(data, 1, 2), (QStringList{"Max", "Mia"})) << "the parents still come from the litter";
    // A stock animal needs no row written, so the call succeeds.
    EXPECT_TRUE(CertificateData::storeYoungsParents(mother)) << "a stock animal has nothing to write";
}

TEST_F(CertificateDataTest, AForeignAnimalAndAMissingForeignAncestor)
{
    const QString father = herd.addFremdtier("Fremdvater", "männlich").trimmed();
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Fremdlinde");
    animal.sex = QStringLiteral("weiblich");
    animal.father = father;
    // A foreign key with no record behind it.
    animal.mother = QStringLiteral("u999");
    const QString key = store().foreign().addFremdtier(animal).trimmed();
    CertificateData data;
    data.load(key);
    EXPECT_TRUE(data.isForeign());
    EXPECT_EQ(data.row(CertificateData::BreedingNumber), QStringLiteral("AUS FREMDZUCHT"));
    EXPECT_EQ(data.slot(1).name, QStringLiteral("Fremdvater"));
    EXPECT_FALSE(data.slot(2).known) << "a missing record is unknown";
}

TEST_F(CertificateDataTest, TheBirthLineAndTheSexMarkFollowTheDesign)
{
    AbstammDesign &design = AbstammDesign::design1();
    CertificateData::Ancestor dam;
    dam.known = true;
    dam.female = true;
    dam.sex = QStringLiteral("weiblich");
    dam.items[CertificateData::ItemName] = QStringLiteral("Mia");
    // An ancestor without a birth date shows "- - -"; with one, "geb." and the date as dd.MM.yyyy.
    EXPECT_EQ(CertificateData::itemText(dam, CertificateData::ItemBirth, design), QStringLiteral("- - -"));
    dam.birth = QDate(2023, 4, 7);
    EXPECT_EQ(CertificateData::itemText(dam, CertificateData::ItemBirth, design), QStringLiteral("geb. 07.04.2023"));

    design.setInt(AbstammDesign::SexShown, 1);
    design.setInt(AbstammDesign::SexForm, 0);
    design.setInt(AbstammDesign::SexPosition, 1);
    // Form 0 at position 1 appends the mark 0/1 for a female to the birth line.
    EXPECT_EQ(CertificateData::itemText(dam, CertificateData::ItemBirth, design),
              QStringLiteral("geb. 07.04.2023, 0/1"));
    EXPECT_EQ(CertificateData::itemText(dam, CertificateData::ItemName, design), QStringLiteral("Mia"));
    design.setInt(AbstammDesign::SexForm, 1);
    design.setInt(AbstammDesign::SexPosition, 0);
    // Form 1 at position 0 appends the stored sex to the name.
    EXPECT_EQ(CertificateData::itemText(dam, CertificateData::ItemName, design), QStringLiteral("Mia, weiblich"));
    // Form 2 adds no text at all.
    design.setInt(AbstammDesign::SexForm, 2);
    EXPECT_EQ(CertificateData::itemText(dam, CertificateData::ItemName, design), QStringLiteral("Mia"))
        << "the drawn symbol is no text";
}
