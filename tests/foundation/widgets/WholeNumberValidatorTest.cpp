#include "WholeNumberValidator.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Typed key by key: a refused key leaves the field as it was, in any language.
TEST(WholeNumberValidator, TakesDigitsUpToTheTopOnly)
{
    struct Case
    {
        const char *keys;
        const char *shown;
    };
    const QList<Case> cases{
        {"2000", "2000"}, {"2001", "200"},  {"2500", "250"},  {"12,50", "1250"},
        {"1.500", "1500"}, {"-240", "240"}, {"24 mm", "24"}, {"20000", "2000"},
    };
    for (const Case &c : cases) {
        QLineEdit field;
        field.setValidator(new WholeNumberValidator(2000, &field));
        QTest::keyClicks(&field, QString::fromLatin1(c.keys));
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown)) << c.keys;
        EXPECT_TRUE(field.hasAcceptableInput()) << c.keys;
    }
}
