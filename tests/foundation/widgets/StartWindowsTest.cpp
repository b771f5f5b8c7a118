/*
 * Tests the start-up windows: SMessageBox, whose recovery buttons end it accepted with their
 * choice while every other way out gives the go-on choice, and IntroLabel, the single splash
 * window placed from the desktop's size that paints its picture, or the plain background, with the
 * version in its top right corner.
 */
#include "AppPaths.h"
#include "IntroLabel.h"
#include "SMessageBox.h"
#include "SupportAddress.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// The match is exact, including the & of the shortcut; nullptr when no button has the text.
QPushButton *startButtonWithText(QWidget *dialog, const QString &text)
{
    const auto buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Runs the dialog modally and lets the given action end it.
int runWith(SMessageBox &box, const std::function<void()> &action)
{
    // The zero timer fires only once exec's loop runs, so the action meets an open dialog.
    QTimer::singleShot(0, &box, action);
    return box.exec();
}
} // namespace

TEST(SMessageBox, GoingOnEscapeAndClosingGiveNoChoice)
{
    const std::vector<std::pair<const char *, std::function<void(SMessageBox &)>>> endings = {
        {"Einfach weiter", [](SMessageBox &box) { startButtonWithText(&box, "&Einfach weiter")->click(); }},
        {"Escape",
         [](SMessageBox &box) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&box, &escape);
         }},
        {"Close", [](SMessageBox &box) { box.close(); }},
    };
    for (const auto &[name, end] : endings) {
        SCOPED_TRACE(name);
        SMessageBox box;
        EXPECT_EQ(runWith(box, [&box, &end] { end(box); }), QDialog::Rejected);
        EXPECT_EQ(box.choice(), SMessageBox::GoOn);
    }
}

TEST(SMessageBox, EachRecoveryButtonAcceptsWithItsChoice)
{
    const std::pair<const char *, int> buttons[] = {
        {"1. &DB überprüfen", 0}, {"2. &Sicherungskopie erstellen", 1}, {"3. &DB ersetzen durch Vorversion", 2}};
    for (const auto &[caption, choice] : buttons) {
        SCOPED_TRACE(caption);
        SMessageBox box;
        QPushButton *button = startButtonWithText(&box, QString::fromUtf8(caption));
        ASSERT_NE(button, nullptr);
        // Each recovery button ends the dialog accepted, with choice 0, 1 or 2 in the order of the
        // captions.
        EXPECT_EQ(runWith(box, [button] { button->click(); }), QDialog::Accepted);
        EXPECT_EQ(box.choice(), choice);
    }
}

TEST(SMessageBox, GoOnIsTheDefaultAndTheAddressIsNamed)
{
    SMessageBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Programm...Probleme?"));
    EXPECT_GE(box.minimumWidth(), 650);
    EXPECT_TRUE(startButtonWithText(&box, "&Einfach weiter")->isDefault());

    bool named = false;
    const auto labels = box.findChildren<QLabel *>();
    // The address must stand in italics in one of the labels' texts.
    for (const QLabel *label : labels)
        named = named || label->text().contains(QStringLiteral("<i>") + SupportAddress + QStringLiteral("</i>"));
    EXPECT_TRUE(named);
    EXPECT_EQ(SupportAddress, QStringLiteral("support@quiekbuch.invalid"));
}

TEST(IntroLabel, SitsAroundTheMiddleOfTheDesktop)
{
    // For 1024×768 the middle is (512, 384); the window's top left lies 150 left of and 200 above
    // it, spanning 364×494 pixels. A desktop at x = 1280 shifts it by the same amount.
    EXPECT_EQ(IntroLabel::introGeometry(QRect(0, 0, 1024, 768)), QRect(QPoint(362, 184), QPoint(725, 677)));
    EXPECT_EQ(IntroLabel::introGeometry(QRect(1280, 0, 1024, 768)), QRect(QPoint(1642, 184), QPoint(2005, 677)));

    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    IntroLabel *intro = IntroLabel::instance();
    EXPECT_EQ(intro->geometry(), IntroLabel::introGeometry(desktop));
    EXPECT_EQ(intro->size(), QSize(364, 494));
    EXPECT_TRUE(intro->windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_TRUE(intro->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(intro->isVisible());
    EXPECT_EQ(IntroLabel::instance(), intro);
}

namespace {
class IntroPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppPaths::instance().init(testenv::home() + QStringLiteral("/Quiekhaus/"));
        QDir().mkpath(AppPaths::instance().iconsDir());
    }

    static bool anyPixelDiffers(const QImage &image, const QRect &area, QRgb colour)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != colour)
                    return true;
        return false;
    }

    static QRect versionArea(const QWidget &intro) { return QRect(intro.width() - 120, 10, 120, 30); }
};
} // namespace

TEST_F(IntroPicture, ShowsThePictureWithTheVersion)
{
    QImage picture(364, 494, QImage::Format_RGB32);
    picture.fill(QColor(20, 120, 40));
    ASSERT_TRUE(picture.save(AppPaths::instance().iconsDir() + QLatin1String(IntroLabel::PictureName), "JPEG"));

    const QImage shown = IntroLabel::instance()->grab().toImage();
    // Pixel (5, 300) lies outside the version strip, so it shows the picture; the tolerance of 8
    // allows for JPEG's losses, and another colour in the strip is the version drawn over it.
    const QColor corner = shown.pixelColor(5, 300);
    EXPECT_NEAR(corner.green(), 120, 8); // JPEG is lossy
    EXPECT_NEAR(corner.red(), 20, 8);
    EXPECT_TRUE(anyPixelDiffers(shown, versionArea(*IntroLabel::instance()), shown.pixel(5, 300)));
}

TEST_F(IntroPicture, WithoutPictureShowsTheVersionOnTheBackground)
{
    IntroLabel *intro = IntroLabel::instance();
    const QImage shown = intro->grab().toImage();
    const QRgb background = intro->palette().color(QPalette::Window).rgb();
    // Without a saved picture that point shows the window's background colour.
    EXPECT_EQ(shown.pixel(5, 300), background);
    EXPECT_TRUE(anyPixelDiffers(shown, versionArea(*intro), background));
}
