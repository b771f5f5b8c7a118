/*
 * Tests CoverWidget, the cover page dialog. Its toolbar buttons and zoom box set the page's zoom.
 * Its design menu's hide switches write AbstammDesign::deckblatt() and enable or disable the
 * matching entries. Its main picture comes through the file dialog, and its menu entries open the
 * cover's own design dialogs. Message, file and colour dialogs are answered by hooks, so nothing
 * waits for a user. The fixture records each message as its title and text, and placeholderTexts
 * paints the page on a RecordingDevice to read the texts it draws.
 */
#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttrDlg.h"
#include "ChartDialogs.h"
#include "CoverWidget.h"
#include "DataFolderBuilder.h"
#include "DeckblattWidget.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "LogoConfDialog.h"
#include "MessageBoxes.h"
#include "ModalAnswers.h"
#include "ProgramSettings.h"
#include "RecordingDevice.h"
#include "SettingIds.h"
#include "TestEnvironment.h"
#include "TitleBaumDlg.h"
#include "TitleDesign.h"
#include "ZuchterConfDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CoverWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Returning 0 makes each message box return at once; the title and text are kept as a
        // pair, so tests can check both.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append({request.title, request.text});
            return 0;
        });
    }
    // Closing the data folder after each test keeps one test's records out of the next.
    void TearDown() override { herd.close(); }

    // The texts of the dotted placeholders the page shows on screen.
    static QStringList placeholderTexts(DeckblattWidget &page)
    {
        const QRect paper(0, 0, 794, 1123);
        page.setPageRects(paper, paper);
        RecordingDevice device(paper.size());
        QPainter painter(&device);
        // Rendering with false gives the on-screen form, which is the one that draws the dotted
        // placeholders.
        page.render(painter, false);
        // The painter is ended before the texts are read, so every drawing call has reached the
        // device.
        painter.end();
        return device.texts();
    }

    DataFolderBuilder herd;
    QList<QStringList> messages;
};

} // namespace

TEST_F(CoverWidgetTest, TheToolBarHoldsFitZoomDesignOutputAndCloseWithTheirTips)
{
    CoverWidget dialog(nullptr, QStringLiteral("12"), false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Deckblatt"));
    EXPECT_EQ(dialog.size(), QSize(600, 830));
    QStringList tips;
    // findChildren returns the buttons in creation order; the tips below fix that order, with the
    // fit toggle first and the close button last.
    for (const QPushButton *button : dialog.findChildren<QPushButton *>()) {
        tips.append(button->toolTip());
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        EXPECT_FALSE(button->icon().isNull()) << qPrintable(button->toolTip());
    }
    EXPECT_EQ(tips, (QStringList{"Skaliert das Deckblatt zwischen\nVollansicht und 100%",
                                 "Menü mit allen Gestaltungs-/Designfunktionen", "&Drucken", "&PDF-Dokument erstellen",
                                 "Als &Grafik speichern", "Programm schließen"}));

    auto *zoom = dialog.findChild<QComboBox *>();
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->count(), 8);
    EXPECT_EQ(zoom->itemText(7), QStringLiteral("30%"));
    // Emitting activated runs the zoom handler: index 5 gives 0.5, index 0 gives 1.0, and index 7
    // is "30%".
    emit zoom->activated(5);
    EXPECT_DOUBLE_EQ(dialog.page()->zoom(), 0.5);
    emit zoom->activated(0);
    EXPECT_DOUBLE_EQ(dialog.page()->zoom(), 1.0);

    dialog.show();
    // Fitting depends on the window's real size, so the window must be exposed before the fit
    // button is clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChildren<QPushButton *>().first()->click();
    EXPECT_LT(dialog.page()->zoom(), 1.0) << "the page fits into the window";
    dialog.findChildren<QPushButton *>().first()->click();
    EXPECT_DOUBLE_EQ(dialog.page()->zoom(), 1.0) << "and back to 100 %";
    // The last button closes the dialog as rejected and hides it.
    dialog.findChildren<QPushButton *>().last()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CoverWidgetTest, TheDesignMenuOffersItsEntriesAndTheSwitchesWriteTheCoversDesign)
{
    // HideBreeder is set before the dialog is built, so the menu starts with the breeder design
    // entry (6) disabled and its switch (7) checked.
    AbstammDesign::deckblatt().setInt(AbstammDesign::HideBreeder, 1);
    CoverWidget dialog(nullptr, QStringLiteral("12"), false);
    QMenu *menu = dialog.designMenu();
    QStringList texts;
    QList<bool> enabled;
    QList<bool> checked;
    for (const QAction *action : menu->actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        enabled.append(action->isEnabled());
        checked.append(action->isChecked());
    }
    EXPECT_EQ(texts, (QStringList{"Titel bearbeiten/ausblenden", "Untertitel bearbeiten/ausblenden", "-",
                                  "Photo/Bild-Hauptbereich konfigurieren", "Photo/Bild-Hauptbereich ausblenden", "-",
                                  "Zuchterdaten-Design", "Züchterdaten ausblenden", "-", "Grafik/Logo/Bild auswählen",
                                  "Grafik/Logo/Bild ausblenden", "-", "Hintergrund"}));
    // There are 13 actions, separators included; every menu index in this test counts the
    // separators.
    EXPECT_EQ(enabled, (QList<bool>{true, true, true, true, true, true, false, true, true, true, true, true, true}))
        << "no breeder design while the breeder data are hidden";
    EXPECT_EQ(checked, (QList<bool>{false, false, false, false, false, false, false, true, false, false, false, false,
                                    false}));

    const struct Case
    {
        int entry; // position in the menu
        int key;
        QString placeholder;
    } cases[] = {
        {4, AbstammDesign::HideLogoB, "Photo/Bild"},
        {10, AbstammDesign::HidePhoto, "Logo/Bild/Grafik"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        menu->actions().at(c.entry)->trigger();
        EXPECT_EQ(AbstammDesign::deckblatt().intValue(c.key), 1);
        // Hidden areas add up: after the first switch one area shows "AUSGEBLENDET", after the
        // second two. This only holds because the page reads the design again after each switch.
        EXPECT_EQ(placeholderTexts(*dialog.page()).count(QStringLiteral("AUSGEBLENDET")),
                  c.key == AbstammDesign::HideLogoB ? 1 : 2) << "the page read the design again";
    }
    // Each area's entry is offered only while its hide switch is off.
    const struct Rule
    {
        int entry;
        int hideSwitch;
    } rules[] = {{3, 4}, {6, 7}, {9, 10}};
    for (const Rule &rule : rules) {
        SCOPED_TRACE(rule.entry);
        // Switches 4 and 10 are on from the loop above, and switch 7 from the start, so each
        // trigger below turns its switch off and enables its entry.
        const bool hidden = menu->actions().at(rule.hideSwitch)->isChecked();
        // designMenu() is called again to check the entry states it gives after a switch, not the
        // states of the cached list.
        EXPECT_NE(dialog.designMenu()->actions().at(rule.entry)->isEnabled(), hidden);
        menu->actions().at(rule.hideSwitch)->trigger();
        EXPECT_EQ(dialog.designMenu()->actions().at(rule.entry)->isEnabled(), hidden);
    }
    // Toggling switch 7 turned HideBreeder back to 0.
    EXPECT_EQ(AbstammDesign::deckblatt().intValue(AbstammDesign::HideBreeder), 0);

    // A right click on the page opens the same design menu.
    QTest::mouseClick(dialog.page(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(menu->isVisible()) << "the page's right click opens the menu";
    menu->close();
}

TEST_F(CoverWidgetTest, TheMainPictureIsChosenFromThePictureFolderAndNeverStored)
{
    QStringList folders;
    QString answer;
    // The hook notes the folder each request starts in and answers with the current answer; while
    // that is empty, the choice counts as cancelled.
    FileDialogs::setHook([&](const FileRequest &request) {
        EXPECT_EQ(request.caption, QStringLiteral("Wählen Sie das zu ladende Bild/Logo..."));
        EXPECT_EQ(request.filter, QStringLiteral("Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)"));
        folders.append(request.directory);
        return answer;
    });
    CoverWidget dialog(nullptr, QStringLiteral("12"), false);
    // This first choice starts in pixDir, and the empty answer loads nothing.
    dialog.mainMe();
    const QString own = testenv::home() + QStringLiteral("/own pictures");
    QDir().mkpath(own);
    // Once ZuppelPics names an existing folder, the next choice starts there.
    ProgramSettings::instance().writeString(SettingId::ZuppelPics, own);
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    answer = own + QStringLiteral("/red.png");
    ASSERT_TRUE(red.save(answer));
    dialog.mainMe();
    EXPECT_EQ(folders, (QStringList{AppPaths::instance().pixDir(), own}));
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::ZuppelPics), own) << "the folder is not written";
    // The placeholder text is gone, so the main area now draws the chosen picture.
    EXPECT_FALSE(placeholderTexts(*dialog.page()).contains(QStringLiteral("Photo konfigurieren")))
        << "the main area shows the picture";
    // PictureB stays empty: the picture is shown but not written to the cover's design.
    EXPECT_TRUE(AbstammDesign::deckblatt().stringValue(AbstammDesign::PictureB).isEmpty());
}

TEST_F(CoverWidgetTest, AnAcceptedBackgroundShowsItsStoredColour)
{
    AbstammDesign::deckblatt().setString(AbstammDesign::BackgroundColour, QStringLiteral("#ffeedd"));
    CoverWidget dialog(nullptr, QStringLiteral("12"), false);
    // backgroundAccepted reports the stored background colour as a message with an empty title and
    // the colour as its text.
    dialog.backgroundAccepted();
    EXPECT_EQ(messages, (QList<QStringList>{{QString(), QStringLiteral("#ffeedd")}}));
}

TEST_F(CoverWidgetTest, TheDesignEntriesRunTheCoversDialogs)
{
    TitleDesign::deckblattTitle().setString(20, QStringLiteral("Deckblatt-Titel"));
    TitleDesign::deckblattSubTitle().setString(20, QStringLiteral("Untertitel"));
    CoverWidget dialog(nullptr, QStringLiteral("12"), false);
    const QList<QAction *> entries = dialog.designMenu()->actions();
    // ModalAnswers answers the dialogs in queue order, one per entry; allUsed and seen then
    // confirm that every answer ran, and in what order.
    ModalAnswers answers;
    answers.then<TitleBaumDlg>([](TitleBaumDlg *title) {
        EXPECT_EQ(title->textEdit()->text(), QStringLiteral("Deckblatt-Titel"));
        title->reject();
    });
    answers.then<TitleBaumDlg>([](TitleBaumDlg *title) {
        EXPECT_EQ(title->textEdit()->text(), QStringLiteral("Untertitel"));
        title->reject();
    });
    answers.then<ZuchterConfDialog>([](ZuchterConfDialog *breeder) { breeder->reject(); });
    answers.then<LogoConfDialog>([](LogoConfDialog *logos) {
        EXPECT_FALSE(logos->hasAreaB());
        logos->reject();
    });
    answers.then<BackgroundAttrDlg>([](BackgroundAttrDlg *background) {
        // The colour hook is set inside the answer, so the colour button receives #aabbcc; OK
        // stores it, and the accepted handler then reports it as a message.
        ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(QColor(0xaa, 0xbb, 0xcc)); });
        background->colourButton()->click();
        background->findChild<DialogButtons *>()->ok()->click();
    });
    // Entries 0, 1, 6, 9 and 12 are title, subtitle, breeder design, logo choice and background,
    // in the order of the queued answers.
    for (const int entry : {0, 1, 6, 9, 12})
        entries.at(entry)->trigger();
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(answers.seen(), (QStringList{"TitleBaumDlg", "TitleBaumDlg", "ZuchterConfDialog", "LogoConfDialog",
                                           "BackgroundAttrDlg"}));
    EXPECT_EQ(messages, (QList<QStringList>{{QString(), QStringLiteral("#aabbcc")}})) << "the stored colour is shown";
}
