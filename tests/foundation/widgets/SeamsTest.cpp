/*
 * Exercises the test seams of the foundation widgets: a settable clock, a hook that answers
 * message boxes, the temporary home of the test environment, the registry of singleton resets and
 * the conversion of file dialog filters.
 */
#include "Clock.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "SingletonRegistry.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(Seams, ClockCanBeFixedAndReset)
{
    Clock::setToday(QDate(2008, 3, 12));
    EXPECT_EQ(Clock::today(), QDate(2008, 3, 12));
    Clock::reset();
    EXPECT_EQ(Clock::today(), QDate::currentDate());
}

TEST(Seams, MessageBoxAnsweredByHookReturnsButtonIndex)
{
    MessageRequest seen;
    // The hook receives the whole request, and its return value comes back as the chosen button's
    // index, so 1 stands for the second button.
    MessageBoxes::setHook([&](const MessageRequest &r) { seen = r; return 1; });
    EXPECT_EQ(MessageBoxes::question(nullptr, "Optimieren?", "Text", {"&Ja", "&Nein"}), 1);
    EXPECT_EQ(seen.title, QStringLiteral("Optimieren?"));
    EXPECT_EQ(seen.buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
}

TEST(Seams, HomeIsAFreshTemporaryFolder)
{
    const QString home = testenv::home();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(QDir::homePath(), home);
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(home));
    EXPECT_TRUE(QDir(home).entryList(QDir::Files).isEmpty());
}

TEST(Seams, SingletonResetsRunOnce)
{
    int resets = 0;
    SingletonRegistry::add([&] { ++resets; });
    // A registered reset runs on the first resetAll only; the second call does not run it again.
    SingletonRegistry::resetAll();
    SingletonRegistry::resetAll();
    EXPECT_EQ(resets, 1);
}

TEST(Seams, FileFiltersJoinedWithSemicolonsListTheirFiles)
{
    struct Case { const char *given; const char *platform; };
    // Semicolons inside the brackets become blanks, the double semicolon between two filters
    // stays, and an empty filter stays empty.
    const Case cases[] = {
        {"Bildformate (*.bmp;*.png;*.jpg)", "Bildformate (*.bmp *.png *.jpg)"},
        {"Bilder (*.png);;Alle (*)", "Bilder (*.png);;Alle (*)"},
        {"PDF (*.pdf;*.PDF);;Text (*.txt)", "PDF (*.pdf *.PDF);;Text (*.txt)"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileDialogs::platformFilter(QString::fromUtf8(c.given)), QString::fromUtf8(c.platform)) << c.given;

    // The dialog matches each blank-separated pattern of the brackets, as QDir does.
    const QString folder = testenv::home() + QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *name : {"logo.png", "photo.jpg", "notes.txt"}) {
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString filter = FileDialogs::platformFilter(QStringLiteral("Bildformate (*.bmp;*.png;*.jpg;*.mng)"));
    // The capture runs from the first opening to the last closing bracket; QDir matches the png
    // and jpg files, not the txt, while bmp and mng match nothing.
    const QString patterns = QRegularExpression(QStringLiteral("\\((.*)\\)")).match(filter).captured(1);
    EXPECT_EQ(QDir(folder).entryList(patterns.split(QLatin1Char(' ')), QDir::Files, QDir::Name),
              (QStringList{"logo.png", "photo.jpg"}));
}
