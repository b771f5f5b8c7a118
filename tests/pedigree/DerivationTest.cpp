#include "DataFolderBuilder.h"
#include "Derivation.h"
#include "Genicus.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class DerivationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kira = m_folder.addStammtier("Kira", "weiblich");
        m_mona = m_folder.addStammtier("Mona", "weiblich");
        ParentsRecord(m_mona, "", m_kira);
        ObjectDataStore::instance().loadCurrentStammtier(m_kira);
    }
    void TearDown() override { m_folder.close(); }

    DataFolderBuilder m_folder;
    QString m_kira, m_mona;
};

TEST_F(DerivationTest, chartMenuOffersTheAnimalUnderThePointerOnly)
{
    Derivation page;
    page.setMenuShown([](QMenu *, const QPoint &) {});
    page.loadAnimal(m_kira);
    EXPECT_TRUE(page.chartLoaded());
    EXPECT_FALSE(page.tabs()->isTabEnabled(1));
    EXPECT_FALSE(page.printButton()->isEnabled());

    emit page.chart()->popMe(QPoint(), QString());
    EXPECT_FALSE(page.openAnimalAction()->isEnabled());
    emit page.chart()->popMe(QPoint(), m_mona);
    ASSERT_TRUE(page.openAnimalAction()->isEnabled());
    QSignalSpy open(&page, &Derivation::openStamm);
    page.openAnimalAction()->trigger();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), m_mona);

    page.clearAnimal();
    EXPECT_FALSE(page.chart()->hasParents());
    page.showView(0);
    EXPECT_TRUE(page.chart()->hasParents()); // the current animal again
}

TEST_F(DerivationTest, designToggleIsStoredAndColoursTheChart)
{
    ProgramSettings::instance().writeString(SettingId::StBackground, "#123456");
    Derivation page;
    EXPECT_FALSE(page.designToggle()->isChecked());
    page.designToggle()->click();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::SpSimple), "1");
    EXPECT_EQ(page.chart()->palette().color(QPalette::Window), QColor("#123456"));
    page.designToggle()->click();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::SpSimple), "0");
    EXPECT_EQ(page.chart()->palette().color(QPalette::Window), page.palette().color(QPalette::Window));

    ProgramSettings::instance().writeString(SettingId::SpSimple, "1");
    Derivation designed;
    EXPECT_TRUE(designed.designToggle()->isChecked());
}

} // namespace
