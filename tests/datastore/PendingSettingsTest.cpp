// Settings written with a transaction are kept or taken back with its rows;
// the pending file a failed settings write leaves goes along with the next
// change and is dropped once the settings files were written after all; one
// cut or damaged is told, applied in no part and kept aside.
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingsChange.h"
#include "SettingsFile.h"
#include "StoreInfo.h"
#include "StartAgain.h"
#include "StoreTransaction.h"
#include "TableFiles.h"
#include "TestEnvironment.h"
#include "ToldUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class PendingSettingsTest : public ::testing::Test
{
protected:
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static ProgramSettings &settings() { return ProgramSettings::instance(); }
    static QString pendingPath() { return testenv::home() + "/.local/share/Quiekhaus/.quiek-settings.pending"; }
    // What the settings files hold, read afresh.
    static QString stored(const char *organisation, const char *key)
    {
        return SettingsFile(SettingsFile::userPath(organisation, "Sqbk2")).value(key).toString();
    }
    static SettingsChange pending()
    {
        QFile file(pendingPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto read = SettingsChange::fromText(file.readAll());
        EXPECT_TRUE(read) << "the file is whole";
        return read ? *read : SettingsChange();
    }

    // The owner line in the system store and the studbook rule in the user store, in two writes.
    static void writeBoth(const QString &owner, const QString &rule)
    {
        store().writeSettings(SettingsChange().set(SettingId::OwnerName, owner));
        store().writeSettings(SettingsChange().set(SettingId::GeneaOver, rule));
    }

    DataFolderBuilder m_folder;
    ToldUser m_told;
};

} // namespace

TEST_F(PendingSettingsTest, KeptWithTheTransactionAndTakenBackWithIt)
{
    settings().writeSystemString(SettingId::OwnerName, "Eva Stein");
    {
        StoreTransaction transaction(store());
        writeBoth("Eva Berg", "ZB<1:2#0>");
        store().info().setInfo("CLAN_MAN", "vom Bergland");
        EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Stein") << "nothing before the commit";
        transaction.cancel();
    }
    EXPECT_FALSE(QFile::exists(pendingPath()));
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Stein");
    EXPECT_EQ(stored("Quiekverein", "OWNER_NAME"), "Eva Stein");

    {
        StoreTransaction transaction(store());
        writeBoth("Eva Berg", "ZB<1:2#0>");
        store().info().setInfo("CLAN_MAN", "vom Bergland");
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_FALSE(QFile::exists(pendingPath()));
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Berg");
    EXPECT_EQ(stored("Quiekverein", "OWNER_NAME"), "Eva Berg");
    EXPECT_EQ(stored("Nagerwerk", "GENEA_OVER"), "ZB<1:2#0>") << "the user store is written at once too";
    EXPECT_TRUE(m_told.messages.isEmpty()) << m_told.messages.join('\n').toStdString();
}

TEST_F(PendingSettingsTest, ALeftPendingFileGoesAlongWithTheNextChangeUntilTheSettingsAreWritten)
{
    SettingsFile::failEveryStepFrom(1);
    {
        StoreTransaction transaction(store());
        store().writeSettings(SettingsChange().set(SettingId::OwnerName, "Eva Berg"));
        ASSERT_TRUE(transaction.commit()) << "the tables kept it";
    }
    ASSERT_EQ(m_told.messages.size(), 1);
    EXPECT_TRUE(m_told.messages[0].startsWith("Einstellungen | ")) << m_told.messages[0].toStdString();
    EXPECT_EQ(pending(), SettingsChange().set(SettingId::OwnerName, "Eva Berg"));
    EXPECT_EQ(settings().readOwnerString(SettingId::OwnerName), "Eva Berg") << "the run goes on with it";

    // Still not writable: the next change carries the first along.
    {
        StoreTransaction transaction(store());
        store().writeSettings(SettingsChange().set(SettingId::GeneaOver, "ZB<1:2#0>"));
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(pending(),
              SettingsChange().set(SettingId::OwnerName, "Eva Berg").set(SettingId::GeneaOver, "ZB<1:2#0>"));
    SettingsFile::failStepAfter(0);

    // Once both settings files were written after all, they hold the run's values: the file has served.
    settings().writeSystemInt(SettingId::Pfclose, 0);
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_TRUE(QFile::exists(pendingPath())) << "the user store is not written yet";
    settings().sync();
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_FALSE(QFile::exists(pendingPath()));
    EXPECT_EQ(stored("Quiekverein", "OWNER_NAME"), "Eva Berg");
    EXPECT_EQ(stored("Nagerwerk", "GENEA_OVER"), "ZB<1:2#0>");
}

// The disk or another program may cut or damage the file a kill left: the
// next start tells it once under "Einstellungen", applies none of it, and
// keeps it aside under a name it tells, a second one beside the first; the
// tables stay as they are. A whole file is applied and removed without a word.
TEST_F(PendingSettingsTest, ADamagedPendingFileIsToldOnceAppliedInNoPartAndKeptAside)
{
    const QList<SettingId> ownerLines{SettingId::OwnerName, SettingId::OwnerStreet, SettingId::OwnerPostcode,
                                      SettingId::OwnerTown};
    const QStringList before{"Eva Stein", "Weg 1", "12345 Au", "Bayern"};
    const QStringList after{"Eva Berg", "Weg 2", "97070 Würzburg", "Neudorf"};
    SettingsChange owed;
    for (qsizetype i = 0; i < ownerLines.size(); ++i) {
        settings().writeSystemString(ownerLines[i], before[i]);
        owed.set(ownerLines[i], after[i]);
    }
    const QByteArray whole = owed.toText();
    QByteArray random(512, Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut after two lines", whole.first(whole.indexOf("OWNER_POSTCODE"))},
        {"cut inside the last value", whole.first(whole.indexOf("Neudorf") + 4)},
        {"cut in its first line", whole.first(4)},
        {"empty", ""},
        {"random bytes", random},
        {"without its end mark, as the previous version wrote it", whole.first(whole.indexOf(";end "))},
        {"whole", whole},
    };
    ASSERT_TRUE(whole.first(whole.indexOf("OWNER_POSTCODE")).endsWith("OWNER_STREET=Weg 2\n"));
    ASSERT_TRUE(store().closeDatabase());
    const TableFiles tables = tableFiles();
    QStringList kept;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_told.messages.clear();
        startAgain([&] {
            QFile file(pendingPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        });
        QStringList now;
        for (const SettingId key : ownerLines)
            now << settings().readOwnerString(key);
        EXPECT_FALSE(QFile::exists(pendingPath()));
        if (c.bytes == whole) {
            EXPECT_EQ(now, after);
            EXPECT_TRUE(m_told.messages.isEmpty()) << m_told.messages.join('\n').toStdString();
        } else {
            EXPECT_EQ(now, before) << "nothing of it is applied";
            kept << pendingPath() + (kept.isEmpty() ? ".damaged" : QString(".damaged%1").arg(kept.size() + 1));
            QFile file(kept.last());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "kept aside";
            EXPECT_EQ(file.readAll(), c.bytes);
            ASSERT_EQ(m_told.messages.size(), 1) << m_told.messages.join('\n').toStdString();
            EXPECT_TRUE(m_told.messages[0].startsWith("Einstellungen | ")) << m_told.messages[0].toStdString();
            EXPECT_TRUE(m_told.messages[0].contains(QDir::toNativeSeparators(kept.last())))
                << m_told.messages[0].toStdString();
        }
        for (qsizetype i = 0; i < ownerLines.size(); ++i)
            settings().writeSystemString(ownerLines[i], before[i]); // for the next case
        ASSERT_TRUE(store().closeDatabase());
        EXPECT_EQ(tableFileDifferences(tables, tableFiles()), QStringList()) << "the tables stay as they are";
        startAgain();
        EXPECT_EQ(m_told.messages.size(), c.bytes == whole ? 0 : 1) << "nothing kept aside is read again";
        ASSERT_TRUE(store().closeDatabase());
    }
    EXPECT_EQ(kept.size(), 6);
}

// A folder in the file's place refused every later change of the settings:
// the next open tells it like a damaged file and keeps it aside, and the next
// change goes through.
TEST_F(PendingSettingsTest, AFolderInThePendingFilesPlaceIsToldAndMovedAside)
{
    settings().writeSystemString(SettingId::OwnerName, "Eva Stein");
    ASSERT_TRUE(store().closeDatabase());
    startAgain([] { ASSERT_TRUE(QDir().mkpath(pendingPath() + "/inhalt")); });
    ASSERT_EQ(m_told.messages.size(), 1) << m_told.messages.join('\n').toStdString();
    EXPECT_TRUE(m_told.messages[0].startsWith("Einstellungen | ")) << m_told.messages[0].toStdString();
    EXPECT_TRUE(m_told.messages[0].contains(QDir::toNativeSeparators(pendingPath() + ".damaged")))
        << m_told.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(pendingPath() + ".damaged/inhalt").isDir());
    EXPECT_FALSE(QFileInfo::exists(pendingPath()));

    {
        StoreTransaction transaction(store());
        store().writeSettings(SettingsChange().set(SettingId::OwnerName, "Eva Berg"));
        store().info().setInfo("CLAN_MAN", "vom Bergland");
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(m_told.messages.size(), 1) << m_told.messages.join('\n').toStdString();
    EXPECT_EQ(stored("Quiekverein", "OWNER_NAME"), "Eva Berg");
    EXPECT_EQ(store().info().getInfo("CLAN_MAN"), "vom Bergland");
    EXPECT_FALSE(QFileInfo::exists(pendingPath()));
}
