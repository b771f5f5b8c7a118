/*
 * Checks NameOrder, which gives each name a sort key so that accented letters and case sort with
 * their base letter. order() gives the indexes of a list in that order, and sorted() gives the
 * sorted list. The part of a key before the first U+0001 is the folded name; ties there are broken
 * by the rest of the key, which puts "Ab" before "ab" and a name before a longer name it starts.
 */
#include "NameOrder.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace {
QStringList sortedByKey(QStringList names)
{
    // std::sort is not stable, so these checks depend on the keys of different names never being
    // equal.
    std::sort(names.begin(), names.end(), [](const QString &left, const QString &right) {
        return NameOrder::sortKey(left) < NameOrder::sortKey(right);
    });
    return names;
}
} // namespace

TEST(NameOrderTest, AccentsAndCaseStayWithTheirLetter)
{
    const QStringList names{QStringLiteral("Zora"), QStringLiteral("Šárka"), QStringLiteral("Sarah"),
                            QStringLiteral("Ärger"), QStringLiteral("Anton"), QStringLiteral("berta"),
                            QStringLiteral("Bella"), QStringLiteral("Œdipus"), QStringLiteral("Otto")};
    EXPECT_EQ(sortedByKey(names),
              (QStringList{QStringLiteral("Anton"), QStringLiteral("Ärger"), QStringLiteral("Bella"),
                           QStringLiteral("berta"), QStringLiteral("Œdipus"), QStringLiteral("Otto"),
                           QStringLiteral("Sarah"), QStringLiteral("Šárka"), QStringLiteral("Zora")}));
}

TEST(NameOrderTest, TiesAndPrefixesKeepAFixedOrder)
{
    EXPECT_EQ(sortedByKey({QStringLiteral("Abc"), QStringLiteral("ab"), QStringLiteral("Ab")}),
              (QStringList{QStringLiteral("Ab"), QStringLiteral("ab"), QStringLiteral("Abc")}));
    // "ß" folds to "ss", yet "Strauss" still sorts before "Strauß", so the tie is broken beyond
    // the folded part.
    EXPECT_EQ(sortedByKey({QStringLiteral("Strauss"), QStringLiteral("Straußi"), QStringLiteral("Strauß")}),
              (QStringList{QStringLiteral("Strauss"), QStringLiteral("Strauß"), QStringLiteral("Straußi")}));
}


TEST(NameOrderTest, OrderGivesTheIndexesOfAListInGermanOrder)
{
    const QStringList names{QStringLiteral("Krüger"), QStringLiteral("Käufer"), QStringLiteral("ahrens"),
                            QStringLiteral("Zander"), QStringLiteral("Öhler")};
    // Entry i is the index of the name in place i: index 2 ("ahrens") comes first. Lowercase
    // "ahrens" leads, and "Käufer" precedes "Krüger" because "ä" folds with "a".
    EXPECT_EQ(NameOrder::order(names), (QList<qsizetype>{2, 1, 0, 4, 3}));
    EXPECT_EQ(NameOrder::sorted(names), (QStringList{QStringLiteral("ahrens"), QStringLiteral("Käufer"),
                                                     QStringLiteral("Krüger"), QStringLiteral("Öhler"),
                                                     QStringLiteral("Zander")}));
    // An empty list gives an empty order.
    EXPECT_TRUE(NameOrder::order({}).isEmpty());
}

// A name of ASCII and Latin letters folds letter by letter from a table; any
// other letter folds the whole name at once. Both give every Latin letter the
// same fold, so that such names sort among the others.
TEST(NameOrderTest, LatinLettersFoldAsInANameWithOtherLetters)
{
    // Keeps only the folded part of the key, the text before the first U+0001.
    const auto folded = [](const QString &name) { return NameOrder::sortKey(name).section(QChar(0x0001), 0, 0); };
    // U+00C0 to U+00FF run through both paths. Appending "ā" sends the name through the whole-name
    // fold. A plain ASCII prefix keeps it on the letter-by-letter table path. Both paths must fold
    // each letter the same way.
    for (char16_t letter = 0xC0; letter <= 0xFF; ++letter) {
        const QString alone(QChar{letter});
        SCOPED_TRACE(alone.toStdString());
        EXPECT_EQ(folded(alone + QStringLiteral("ā")), folded(alone) + QStringLiteral("a"));
        EXPECT_EQ(folded(QStringLiteral("Ab") + alone), QStringLiteral("ab") + folded(alone));
    }
    // One letter can fold to two: "ß" gives "ss".
    EXPECT_EQ(folded(QStringLiteral("Straße")), QStringLiteral("strasse"));
    EXPECT_EQ(folded(QStringLiteral("Ærø")), QStringLiteral("aero"));
}
