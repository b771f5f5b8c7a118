/*
 * Compares the reported system name with the PRETTY_NAME entry of /etc/os-release and checks that
 * the running system is not flagged as old. It then checks that the plain and bold font helpers
 * take their family from the application-wide font, and that the sized bold font is set in pixels.
 */
#include "AppFonts.h"
#include "SystemInfo.h"

#include <QApplication>
#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

// The name the system gives itself, read without Qt.
QString osReleaseName()
{
    QFile file(QStringLiteral("/etc/os-release"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        // mid(12) drops the 12 characters of PRETTY_NAME= and every double quote is removed, so
        // PRETTY_NAME="Example 1" gives Example 1.
        if (line.startsWith("PRETTY_NAME="))
            return QString::fromUtf8(line.mid(12)).remove(QLatin1Char('"'));
    }
    return {};
}

TEST(SystemInfo, NamesTheRunningSystemAndIsNeverOld)
{
    const QString expected = osReleaseName();
    if (expected.isEmpty())
        GTEST_SKIP() << "no /etc/os-release";
    EXPECT_EQ(windowsVersionName(), expected);
    EXPECT_NE(windowsVersionName(), QStringLiteral("Vista"));
    EXPECT_FALSE(isOldWindows());
}

TEST(AppFonts, BoldFontsFollowTheApplicationFont)
{
    QFont base("DejaVu Sans", 11);
    QApplication::setFont(base);
    EXPECT_EQ(appFont().family(), base.family());
    EXPECT_EQ(boldFont().family(), base.family());
    EXPECT_EQ(boldFont().weight(), QFont::Bold);
    const QFont sized = boldFontSized(20);
    EXPECT_EQ(sized.pixelSize(), 20);
    EXPECT_EQ(sized.weight(), QFont::Bold);
}
