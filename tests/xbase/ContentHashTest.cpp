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
    EXPECT_EQ(hashOf(""), 0x2D06800538D394C2ull);
    EXPECT_EQ(hashOf("abc"), 0x78AF5F94892F3950ull);
    EXPECT_EQ(hashOf("abc", 1), 0x6B4467B443C76228ull);
}

// Every single flipped bit, at every place of the stripes and the tail,
// changes the hash: in short input and in a record block's length, where the
// vector loop runs.
TEST(ContentHash, AnyFlippedBitChangesTheHash)
{
    for (const int length : {77, 16384}) {
        QByteArray bytes(length, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 37 + 11);
        const quint64 original = hashOf(bytes);
        std::set<quint64> seen{original};
        for (int byte = 0; byte < bytes.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                bytes[byte] = char(bytes[byte] ^ (1 << bit));
                EXPECT_TRUE(seen.insert(hashOf(bytes)).second) << length << ", byte " << byte << " bit " << bit;
                bytes[byte] = char(bytes[byte] ^ (1 << bit));
            }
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
