// Settings written with a transaction are kept or taken back with its rows;
// the pending file a failed settings write leaves goes along with the next
// change and is dropped once the settings files were written after all.
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingsChange.h"
#include "SettingsFile.h"
#include "StoreInfo.h"
#include "StoreTransaction.h"
#include "TestEnvironment.h"
#include "ToldUser.h"

#include <QFile>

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
