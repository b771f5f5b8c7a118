// Opening and closing the store without changing a row writes nothing: every
// start used to rewrite and sync all index files.
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreFixture.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

TEST_F(StoreTest, OpenAndCloseThatChangeNoRowLeaveEveryFileAsItWas)
{
    // Builds a store with six stock animals and a litter, so there are plenty of table and index
    // files to compare.
    store().openDatabase();
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    QStringList ids;
    for (int i = 0; i < 6; ++i) {
        STAMMTIER_ animal;
        animal.name = QStringLiteral("Tier %1").arg(i);
        // Odd i gives a female and even i a male; birth days run from 01 to 06 March 2020.
        animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.birthText = QStringLiteral("0%1.03.2020").arg(i + 1);
        ids << store().stock().addStammtier(animal, colour, false);
    }
    WURF_ litter;
    litter.mother = ids[1];
    litter.father = ids[0];
    litter.dateText = QStringLiteral("01.06.2024");
    ASSERT_FALSE(store().litters().addWurf(litter).isNull());
    // The files as they stand after this first close form the baseline.
    ASSERT_TRUE(store().closeDatabase());

    // The baseline holds each file's modification time and full content, keyed by file name.
    QMap<QString, std::pair<QDateTime, QByteArray>> before;
    for (const QFileInfo &info : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before[info.fileName()] = {info.lastModified(), f.readAll()};
    }
    // Guards against a baseline too small to prove anything.
    ASSERT_GT(before.size(), 20);
    // Two open, read and close rounds, each after resetCodeBase; reading animal 3 makes each round
    // use data without changing it.
    for (int round = 0; round < 2; ++round) {
        store().resetCodeBase();
        store().openDatabase();
        EXPECT_EQ(store().stock().getStammtier(ids[3]).name, QStringLiteral("Tier 3"));
        ASSERT_TRUE(store().closeDatabase());
    }
    QStringList changed;
    for (const QFileInfo &info : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A file counts as changed if it is new or if its time or bytes differ from the baseline.
        if (!before.contains(info.fileName()) || before[info.fileName()] != std::pair(info.lastModified(), f.readAll()))
            changed << info.fileName();
    }
    EXPECT_TRUE(changed.isEmpty()) << changed.join(' ').toStdString();
    // Opening must also raise no warnings.
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}

// What the safety copy trusts without opening a copy again: the store's own
// open table of that very file, not changed since.
TEST_F(StoreTest, ATableCountsAsOpenedUnchangedOnlyUntilItChanges)
{
    store().openDatabase();
    const QString basis = folder() + QStringLiteral("basis.dbf");
    ASSERT_TRUE(store().closeDatabase());
    // After a fresh open, basis.dbf counts as opened unchanged.
    store().openDatabase();
    EXPECT_TRUE(store().isOpenedUnchanged(basis));
    // A missing file and a byte-equal copy at another path both count as not opened.
    EXPECT_FALSE(store().isOpenedUnchanged(folder() + QStringLiteral("fehlt.dbf")));
    const QString elsewhere = folder() + QStringLiteral("anderswo/basis.dbf");
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("anderswo")));
    ASSERT_TRUE(QFile::copy(basis, elsewhere));
    EXPECT_FALSE(store().isOpenedUnchanged(elsewhere));

    STAMMTIER_ animal;
    animal.name = QStringLiteral("Neu");
    animal.sex = QStringLiteral("weiblich");
    ASSERT_FALSE(store().stock().addStammtier(animal, COLOR_(), false).isEmpty());
    ASSERT_TRUE(store().flushDatabase());
    // The added animal changes basis.dbf, so after the flush it no longer counts as unchanged.
    EXPECT_FALSE(store().isOpenedUnchanged(basis));
    ASSERT_TRUE(store().closeDatabase());
    // After the close, basis.dbf no longer counts as opened.
    EXPECT_FALSE(store().isOpenedUnchanged(basis));
}
