#include "AppFonts.h"
#include "SystemInfo.h"

#include <QApplication>
#include <QSysInfo>

#include <gtest/gtest.h>

TEST(SystemInfo, NamesTheRunningSystemAndIsNeverOld)
{
    EXPECT_EQ(windowsVersionName(), QSysInfo::prettyProductName());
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
