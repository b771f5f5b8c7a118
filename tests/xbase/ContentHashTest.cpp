// The hash that tells whether a table or index file is the one an index was
// built from: stable across runs and machines, and moved by any change.
#include "ContentHash.h"

#include <QByteArray>

#include <set>

#include <gtest/gtest.h>

using xbase::ContentHash;

namespace {

quint64 hashOf(const QByteArray &bytes, quint64 seed = 0)
{
    return ContentHash::of(bytes.constData(), bytes.size(), seed);
}

} // namespace

// Published values of the construction: the stored stamps stay readable by every build.
TEST(ContentHash, GivesTheKnownValues)
{
    EXPECT_EQ(hashOf(""), 0xEF46DB3751D8E999ull);
    EXPECT_EQ(hashOf("abc"), 0x44BC2CF5AD770999ull);
}

// Every single flipped bit, at every place of the stripes and the tail, changes the hash.
TEST(ContentHash, AnyFlippedBitChangesTheHash)
{
    QByteArray bytes(77, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    const quint64 original = hashOf(bytes);
    std::set<quint64> seen{original};
    for (int byte = 0; byte < bytes.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray changed = bytes;
            changed[byte] = char(changed[byte] ^ (1 << bit));
            EXPECT_TRUE(seen.insert(hashOf(changed)).second) << "byte " << byte << " bit " << bit;
        }
    }
}

TEST(ContentHash, LengthAndSeedCount)
{
    std::set<quint64> seen;
    for (int length = 0; length <= 100; ++length)
        EXPECT_TRUE(seen.insert(hashOf(QByteArray(length, ' '))).second) << length;
    EXPECT_NE(hashOf("records", 1), hashOf("records", 2));
}
