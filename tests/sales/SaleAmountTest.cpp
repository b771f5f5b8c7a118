/*
 * Checks SaleAmount::stored, which turns a typed amount into the text kept in a column of a given
 * width, or returns nullopt when it refuses the input. Trailing zeros and a zero fraction are
 * dropped and surrounding spaces trimmed. Comma decimals, exponents, signs, units and values too
 * wide for the column are refused.
 */
#include "SaleAmount.h"

#include <gtest/gtest.h>

#include <optional>

TEST(SaleAmount, StoresExactDecimalsAndRefusesWhatItCannotHoldWhole)
{
    struct Case { const char *typed; int width; std::optional<QString> stored; };
    // For example, "12345.67" has 8 characters: it is stored at width 8 but refused at 7 rather
    // than cut.
    const QList<Case> cases{
        {"12.5", 7, QStringLiteral("12.5")},
        {"12.50", 7, QStringLiteral("12.5")},
        {"20", 7, QStringLiteral("20")},
        {"20.00", 7, QStringLiteral("20")},
        {" 7 ", 7, QStringLiteral("7")},
        {"12345.67", 8, QStringLiteral("12345.67")},
        {"12345.67", 7, std::nullopt}, // would be cut in a seven-character column
        {"1234567", 7, QStringLiteral("1234567")},
        {"", 7, QString()},
        {"12,50", 7, std::nullopt},
        {"abc", 7, std::nullopt},
        {"1e3", 7, std::nullopt},
        {"-5", 7, std::nullopt},
        {"5 Euro", 7, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QString> got = SaleAmount::stored(QString::fromLatin1(c.typed), c.width);
        // has_value is compared first and fatally, so a refused result is never dereferenced
        // below.
        ASSERT_EQ(got.has_value(), c.stored.has_value());
        if (got) {
            EXPECT_EQ(got->toStdString(), c.stored->toStdString());
        }
    }
}
