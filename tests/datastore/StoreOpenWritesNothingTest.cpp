// Opening and closing the store without changing a row writes nothing: every
// start used to rewrite and sync all index files.
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreFixture.h"
#include "WURF_.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

TEST_F(StoreTest, OpenAndCloseThatChangeNoRowLeaveEveryFileAsItWas)
{
    store().openDatabase();
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    QStringList ids;
    for (int i = 0; i < 6; ++i) {
        STAMMTIER_ animal;
        animal.name = QStringLiteral("Tier %1").arg(i);
        animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.birthText = QStringLiteral("0%1.03.2020").arg(i + 1);
        ids << store().addStammtier(animal, colour, false);
    }
    WURF_ litter;
    litter.mother = ids[1];
    litter.father = ids[0];
    litter.dateText = QStringLiteral("01.06.2024");
    ASSERT_FALSE(store().addWurf(litter).isNull());
    ASSERT_TRUE(store().closeDatabase());

    QMap<QString, std::pair<QDateTime, QByteArray>> before;
    for (const QFileInfo &info : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before[info.fileName()] = {info.lastModified(), f.readAll()};
    }
    ASSERT_GT(before.size(), 20);
    for (int round = 0; round < 2; ++round) {
        store().resetCodeBase();
        store().openDatabase();
        EXPECT_EQ(store().getStammtier(ids[3]).name, QStringLiteral("Tier 3"));
        ASSERT_TRUE(store().closeDatabase());
    }
    QStringList changed;
    for (const QFileInfo &info : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (!before.contains(info.fileName()) || before[info.fileName()] != std::pair(info.lastModified(), f.readAll()))
            changed << info.fileName();
    }
    EXPECT_TRUE(changed.isEmpty()) << changed.join(' ').toStdString();
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}
