/*
 * Tests the global address viewer against a store that, besides what SaleTest sets up, holds one
 * origin, one general address and one vet. SetUp installs a DesktopUrls hook that records each URL
 * it is given in m_opened, so a test can check that the viewer opened nothing; TearDown removes
 * the hook before the fixture's own teardown. The helpers only read the viewer's model: groups
 * collects the distinct group numbers of its rows, and rowOf finds a row by its trimmed
 * first-column text. The tests cover the stored group choice, the clipboard text, links that must
 * not be opened and the printed list.
 */
#include "SaleFixture.h"
#include "StoreAddresses.h"

#include "ADRESSE_.h"
#include "DesktopUrls.h"
#include "GlobalAdressViewer.h"
#include "HERKUNFT_.h"
#include "ProgramSettings.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QCheckBox>

namespace {

class GlobalAdressViewerTest : public SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        // The hook returns true for each URL and only appends it to m_opened, so nothing reaches
        // the desktop while a test runs.
        DesktopUrls::setHook([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
        HERKUNFT_ origin;
        origin.bez = QStringLiteral("Sonnenhof");
        store().addresses().addHerkunft(origin, false);
        ADRESSE_ general;
        general.bez = QStringLiteral("Verein");
        // The general address gets a file URL as its web page and a mail address with an attach
        // query; UnsafeLinksAreNotOpened expects neither to reach the hook.
        general.http = QStringLiteral("file:///etc/passwd");
        general.mail = QStringLiteral("a@b.de?attach=/etc/passwd");
        store().addresses().addExtraAdresse(general, false);
        ADRESSE_ vet;
        vet.bez = QStringLiteral("Dr. Huf");
        vet.telp = QStringLiteral("0123");
        store().addresses().addArzt(vet);
    }
    void TearDown() override
    {
        DesktopUrls::setHook({});
        SaleTest::TearDown();
    }

    static QList<int> groups(const GlobalAdressViewer &viewer)
    {
        QList<int> found;
        for (int row = 0; row < viewer.model()->rowCount(); ++row) {
            // The group number is read from Qt::UserRole of the Group column, not from its shown
            // text; duplicates are skipped and the list is sorted, so the comparison does not
            // depend on row order.
            const int group = viewer.model()->index(row, GlobalAdressViewer::Group).data(Qt::UserRole).toInt();
            if (!found.contains(group))
                found.append(group);
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static int rowOf(const GlobalAdressViewer &viewer, const QString &bez)
    {
        for (int row = 0; row < viewer.model()->rowCount(); ++row) {
            // The display text is trimmed before comparing; -1 means no row has that designation,
            // which callers guard with ASSERT_GE.
            if (viewer.model()->index(row, 0).data().toString().trimmed() == bez)
                return row;
        }
        return -1;
    }

    QList<QUrl> m_opened;
};

TEST_F(GlobalAdressViewerTest, TheGroupChoiceIsStoredAndRestored)
{
    {
        GlobalAdressViewer viewer(nullptr);
        // With no stored choice all groups 0 to 3 show; a click on the Origin box hides group 0
        // and writes the choice to the SpWidth setting, which then reads 7.
        EXPECT_EQ(groups(viewer), (QList<int>{0, 1, 2, 3})) << "unset: every group";
        viewer.groupBox(GlobalAdressViewer::Origin)->click();
        EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::SpWidth), 7);
        EXPECT_EQ(groups(viewer), (QList<int>{1, 2, 3}));
    }
    {
        // A second viewer in a new scope must take the choice from the settings, so Origin starts
        // unchecked while Buyer and General stay checked.
        GlobalAdressViewer viewer(nullptr);
        EXPECT_FALSE(viewer.groupBox(GlobalAdressViewer::Origin)->isChecked());
        EXPECT_TRUE(viewer.groupBox(GlobalAdressViewer::Buyer)->isChecked());
        EXPECT_TRUE(viewer.groupBox(GlobalAdressViewer::General)->isChecked());
        viewer.groupBox(GlobalAdressViewer::Buyer)->click();
        viewer.groupBox(GlobalAdressViewer::General)->click();
        EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::SpWidth), 0);
        // After unchecking Buyer and General as well the setting reads 0, and group 3 still shows,
        // which the message calls the vets.
        EXPECT_EQ(groups(viewer), (QList<int>{3})) << "no group: the vets only";
    }
}

TEST_F(GlobalAdressViewerTest, TheClipboardTextKeepsItsPhoneLinesWithoutPhones)
{
    GlobalAdressViewer viewer(nullptr);
    const int meier = rowOf(viewer, QStringLiteral("Meier"));
    ASSERT_GE(meier, 0);
    // The current index chooses the row snipText copies; Meier has none of the phone, fax, mail or
    // web values, yet each label line must still be there with an empty value after it.
    viewer.view()->setCurrentIndex(viewer.model()->index(meier, 0));
    const QString text = viewer.snipText();
    EXPECT_TRUE(text.contains("\n\nFon(p): \nFon(d): \nFax: \nMail: \nHP: \n")) << text.toStdString();
}

TEST_F(GlobalAdressViewerTest, UnsafeLinksAreNotOpened)
{
    GlobalAdressViewer viewer(nullptr);
    const int club = rowOf(viewer, QStringLiteral("Verein"));
    ASSERT_GE(club, 0);
    viewer.view()->setCurrentIndex(viewer.model()->index(club, 0));
    viewer.doWWW();
    viewer.doMail();
    // All three ways of opening a link are tried on the general address: the web and mail actions
    // on the current row and a left click on its Web cell. None may reach the hook, and each is
    // expected to show one message, three in all.
    viewer.indexLeftClicked(viewer.model()->index(club, GlobalAdressViewer::Web));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_shown.size(), 3);
}

TEST_F(GlobalAdressViewerTest, ThePrintedListEscapesAndAnEmptyTableIsToldSo)
{
    ADRESSE_ vet = store().addresses().getArztByName(QStringLiteral("Dr. Huf"));
    // The street holds markup and a %4; the printed HTML must carry the tags escaped and the %4
    // unchanged.
    vet.strasse = QStringLiteral("<i>Weg</i> %4");
    store().addresses().modArzt(vet);
    GlobalAdressViewer viewer(nullptr);
    const QString html = viewer.listHtml();
    EXPECT_TRUE(html.contains("&lt;i&gt;Weg&lt;/i&gt; %4")) << html.toStdString();
    // The texts HK and AB are looked for as whole cell contents in the printed HTML.
    EXPECT_TRUE(html.contains(">HK<"));
    EXPECT_TRUE(html.contains(">AB<"));

    // Removing every model row makes outputList meet an empty table, which must be answered with
    // one message instead of a printout.
    viewer.model()->removeRows(0, viewer.model()->rowCount());
    viewer.outputList();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].text, "Keine Adressen vorhanden!");
}

} // namespace
