/*
 * Checks that a successful Result gives a modifiable value through value() and operator*, and that
 * value() on a failure ends the process with the error text.
 */
#include "Result.h"

#include <gtest/gtest.h>

TEST(Result, ValueOfASuccessIsTheValue)
{
    Result<QString> result(QStringLiteral("Abel"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result.value(), "Abel");
    result.value() += QStringLiteral("s");
    EXPECT_EQ(*result, "Abels");
}

TEST(ResultDeathTest, ValueOfAFailureStopsNamingTheFailure)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the test program runs a QApplication
    const Result<int> failed(Error::io(QStringLiteral("Datei fehlt"), QStringLiteral("/x/tier.dbf")));
    ASSERT_FALSE(failed);
    EXPECT_DEATH((void)failed.value(), "Datei fehlt");
}
