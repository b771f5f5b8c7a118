/*
 * Drives the cash book's main window singleton through its side buttons, hiding and closing, its
 * notices and its directory pages. Message boxes never open: SetUp installs a hook that records
 * each request in m_boxes and answers with m_answer, the index of the chosen button. Directories
 * are replaced by a KassenWindows stub or handled by a whenShown callback. QSignalSpy counts the
 * window's gotoAnimal and callAuftragsbuch signals.
 */
#include "DataFolderBuilder.h"
#include "HerkunftsDlg.h"
#include "KassenMainView.h"
#include "KassenWindows.h"
#include "MainKasseWindow.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SystemInfo.h"
#include "WhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

class MainKasseWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each box gets whatever m_answer holds at the moment it is asked, so a test can change
        // the answer between boxes.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request;
            return m_answer;
        });
    }

    // There is one window instance for the whole process, so state left by one test can still be
    // there in the next.
    static MainKasseWindow &window() { return MainKasseWindow::instance(); }

    DataFolderBuilder m_herd;
    QList<MessageRequest> m_boxes;
    int m_answer = 0;
};

// One directory scenario: the answer the stubbed directory returns, and the animal keys gotoAnimal
// must carry for it.
struct DirectoryCase
{
    const char *name;
    KassenWindows::Answer answer;
    QStringList animals;
};

} // namespace

TEST_F(MainKasseWindowTest, TheWindowStartsOnTheOverviewWithEveryPageReachable)
{
    MainKasseWindow &kasse = window();
    EXPECT_EQ(&kasse, &MainKasseWindow::instance());
    EXPECT_EQ(kasse.windowTitle(), "Kassenquiek");
    EXPECT_EQ(kasse.size(), QSize(980, 680));
    EXPECT_FALSE(kasse.isConnected());
    QStringList captions;
    for (QAbstractButton *button : kasse.sideButtons()->buttons())
        captions << button->text() + (button->isEnabled() ? "" : " (aus)");
    EXPECT_EQ(captions, (QStringList{"Übersicht", "Kalkulation", "Posten", "Verbrauch", "Einkauf", "Bestand",
                                     "Bestellen", "Einnahmen", "Ausgaben"}));
    EXPECT_TRUE(kasse.sideButtons()->button(KassenMainView::Overview)->isChecked());
    // The overview shows no stacked page; the stack appears only once a page is chosen.
    EXPECT_TRUE(kasse.view()->stack()->isHidden());

    // A page's button shows it.
    QAbstractButton *sold = kasse.sideButtons()->button(KassenMainView::Sold);
    ASSERT_TRUE(sold->isEnabled());
    sold->click();
    EXPECT_FALSE(kasse.view()->stack()->isHidden());
    EXPECT_TRUE(sold->isChecked());
}

// Hiding keeps the window and its page state, and leaves the main window's size keys alone.
TEST_F(MainKasseWindowTest, HidingKeepsThePageAndLeavesTheMainWindowsSize)
{
    ProgramSettings &settings = ProgramSettings::instance();
    // Size values stored for the main window; this window must leave them as they were written.
    settings.writeInt(SettingId::Width, 1111);
    settings.writeInt(SettingId::Height, 777);
    MainKasseWindow &kasse = window();
    kasse.showConnected();
    kasse.resize(900, 600);
    kasse.view()->showPage(KassenMainView::Stock);
    // OK and a close event both just hide the window: the same instance, its page and its
    // connection are still there when it is shown again.
    kasse.ok_pressed();
    EXPECT_FALSE(kasse.isVisible());
    kasse.show();
    QCloseEvent close;
    QApplication::sendEvent(&kasse, &close);
    EXPECT_FALSE(kasse.isVisible());
    EXPECT_EQ(settings.readInt(SettingId::Width), 1111);
    EXPECT_EQ(settings.readInt(SettingId::Height), 777);
    EXPECT_EQ(&MainKasseWindow::instance(), &kasse);
    EXPECT_FALSE(kasse.view()->stack()->isHidden());
    EXPECT_TRUE(kasse.isConnected());
}

TEST_F(MainKasseWindowTest, TheAnimalsNoticeLeadsToTheOrderBookOnlyOnYes)
{
    MainKasseWindow &kasse = window();
    QSignalSpy orderBook(&kasse, &MainKasseWindow::callAuftragsbuch);
    // Answer 1 declines the notice raised by showing the Animals page, so no order-book signal is
    // sent yet.
    m_answer = 1;
    kasse.view()->showPage(KassenMainView::Animals);
    EXPECT_EQ(orderBook.count(), 0);
    // Answer 0 picks the first button, "&Ja", on the notice from the "Tiere" button, which sends
    // callAuftragsbuch once.
    m_answer = 0;
    for (QPushButton *button : kasse.findChildren<QPushButton *>())
        if (button->text() == "Tiere")
            button->click();
    EXPECT_EQ(orderBook.count(), 1);
    // Two boxes were asked: one from showing the page and one from the button.
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_EQ(m_boxes[1].title, "Tiere...");
    EXPECT_EQ(m_boxes[1].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_TRUE(m_boxes[1].text.contains("<b>Auftragsbuch</b>"));
}

// A directory tells the main window of the animal chosen there, only when it
// was accepted; what it changed reaches the windows through the store.
TEST_F(MainKasseWindowTest, TheBuyerDirectoryReportsOnlyWhatHappenedThere)
{
    const DirectoryCase cases[] = {
        {"cancelled", {false, "12"}, {}},
        {"nothing", {true, QString()}, {}},
        {"animal", {true, "12"}, {"12"}},
    };
    MainKasseWindow &kasse = window();
    for (const DirectoryCase &c : cases) {
        // The stub replaces the buyer directory and returns the case's answer: whether it was
        // accepted, and the chosen animal key.
        KassenWindows::buyerDirectory.install([&c](QWidget *) { return c.answer; });
        // A new spy for each case, so only this case's signals are counted.
        QSignalSpy animals(&kasse, &MainKasseWindow::gotoAnimal);
        kasse.view()->showPage(KassenMainView::Customers);
        QStringList keys;
        for (const QList<QVariant> &signal : animals)
            keys << signal.at(0).toString();
        // Cancelled with key 12, or accepted with no key, sends nothing; only accepted with 12
        // sends gotoAnimal("12").
        EXPECT_EQ(keys, c.animals) << c.name;
    }
}

TEST_F(MainKasseWindowTest, TheOriginDirectoryAcceptedUnchangedEmitsNothing)
{
    MainKasseWindow &kasse = window();
    QSignalSpy animals(&kasse, &MainKasseWindow::gotoAnimal);
    bool shown = false;
    // Accepts the origin directory as soon as it is shown, without changing anything.
    whenShown<HerkunftsDlg>([&shown](HerkunftsDlg *directory) {
        shown = true;
        directory->accept();
    });
    kasse.view()->showPage(KassenMainView::Dealers);
    EXPECT_TRUE(shown);
    EXPECT_EQ(animals.count(), 0);
}

TEST_F(MainKasseWindowTest, TheAboutBoxNamesThisSystem)
{
    window().about();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, "Über Squeakcash...");
    EXPECT_TRUE(m_boxes[0].text.contains("<h2>* Squeakcash *</h2>"));
    EXPECT_TRUE(m_boxes[0].text.contains("Squeakcash Release 0.60 (1702-07)"));
    // The version name is HTML-escaped before searching, because the box text is HTML.
    EXPECT_TRUE(m_boxes[0].text.contains(windowsVersionName().toHtmlEscaped()));
    EXPECT_FALSE(m_boxes[0].text.contains("Win32"));
}
