#include "DbfHeader.h"
#include "KeyExpression.h"
#include "RecordBuffer.h"
#include "TagIndex.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using xbase::KeyExpression;
using xbase::RecordBuffer;
using xbase::TagIndex;

namespace {

// Records of one character field K, and what a tag over K must answer,
// worked out by plain sorting.
class Keys
{
public:
    Keys(int width, const QList<QByteArray> &keys) : m_width(width)
    {
        QByteArray bytes;
        for (const QByteArray &key : keys)
            bytes += ' ' + key.leftJustified(width, ' ', true);
        m_records.reset(width + 1, bytes, int(keys.size()));
        m_expression = KeyExpression::parse("K", {xbase::DbfField{"K", 'C', width, 0, 1}}).value();
    }

    const RecordBuffer &records() const { return m_records; }
    RecordBuffer &records() { return m_records; }
    const KeyExpression &expression() const { return m_expression; }
    QByteArray key(int recno) const { return m_expression.keyOf(m_records.record(recno)); }

    // Record numbers in tag order: by key, equal keys by record number.
    QList<int> order() const
    {
        QList<int> recnos;
        for (int recno = 1; recno <= m_records.count(); ++recno)
            recnos << recno;
        std::sort(recnos.begin(), recnos.end(), [this](int a, int b) {
            const QByteArray x = key(a), y = key(b);
            return x != y ? x < y : a < b;
        });
        return recnos;
    }

    // The first position whose key, cut to the probe's length, is not below it.
    static int lowerBound(const QList<QByteArray> &sortedKeys, const QByteArray &probe)
    {
        const auto it = std::partition_point(sortedKeys.begin(), sortedKeys.end(), [&](const QByteArray &k) {
            return k.left(probe.size()) < probe;
        });
        return int(it - sortedKeys.begin());
    }

private:
    int m_width;
    RecordBuffer m_records;
    KeyExpression m_expression;
};

// Dense numbers, whose neighbours differ in their last bytes, mixed with
// random bytes (0x00 and 0xFF included) that lie far apart, and repeats.
QList<QByteArray> mixedKeys(int count, int width, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QByteArray> keys;
    for (int i = 0; i < count; ++i) {
        if (i % 5 == 0) {
            QByteArray bytes(width, '\0');
            for (char &c : bytes)
                c = char(random.bounded(256));
            keys << bytes;
        } else if (i % 11 == 0 && !keys.isEmpty()) {
            keys << keys[random.bounded(int(keys.size()))];
        } else {
            keys << QByteArray::number(random.bounded(count * 4)).rightJustified(width, '0', true);
        }
    }
    return keys;
}

// Compares every answer of the tag with the sorted keys: positions, record
// numbers and key checks for keys held, keys between them, prefixes and the ends.
void expectAnswersOf(const TagIndex &tag, const Keys &keys, int probes, quint32 seed)
{
    // Searched as often as a tag is before it keeps its entries in blocks too.
    for (int i = 0; i <= tag.size(); ++i)
        tag.lowerBound(QByteArray());
    const QList<int> order = keys.order();
    QList<QByteArray> sorted;
    for (int recno : order)
        sorted << keys.key(recno);
    ASSERT_EQ(tag.size(), order.size());
    for (int p = 0; p < tag.size(); ++p)
        ASSERT_EQ(tag.recnoAt(p), order[p]) << "position " << p;

    QRandomGenerator random(seed);
    const int width = tag.keyLength();
    QList<QByteArray> wanted{QByteArray(), QByteArray(width, '\0'), QByteArray(width, '\xFF'),
                             QByteArray(width + 3, '\xFF')};
    for (int i = 0; i < probes && !sorted.isEmpty(); ++i) {
        QByteArray key = sorted[random.bounded(int(sorted.size()))];
        switch (i % 4) {
        case 0: break;                                             // held
        case 1: key.truncate(1 + random.bounded(width)); break;   // a prefix
        case 2: key[random.bounded(width)] = char(random.bounded(256)); break; // most likely between
        case 3: key += char(random.bounded(256)); break;           // longer than the key
        }
        wanted << key;
    }
    for (const QByteArray &probe : wanted) {
        const QByteArray cut = probe.left(width);
        const int expected = Keys::lowerBound(sorted, cut);
        const int position = tag.lowerBound(probe);
        ASSERT_EQ(position, expected) << probe.toHex().constData();
        if (position < tag.size()) {
            EXPECT_EQ(tag.keyAtStartsWith(position, probe), sorted[position].startsWith(cut))
                << probe.toHex().constData();
        }
    }
    for (int i = 0; i < std::min(probes, int(order.size())); ++i) {
        const int p = random.bounded(int(order.size()));
        EXPECT_EQ(tag.positionOf(order[p]), p);
    }
}

// Only numbers: the first block of a large tag is then compact too.
QList<QByteArray> denseKeys(int count, int width, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QByteArray> keys;
    for (int i = 0; i < count; ++i)
        keys << QByteArray::number(random.bounded(count * 2)).rightJustified(width, '0', true);
    return keys;
}

// 8-byte keys in runs of eight that share their first 4 bytes, the last of a
// run 0xFFFFFFFE above the first (the widest a block holds as offsets) or
// 0xFFFFFFFF (too wide), in turn.
QList<QByteArray> widestRuns(int count, int, quint32)
{
    QList<QByteArray> keys;
    for (int i = 0; i < count; ++i) {
        const quint32 run = quint32(i / 8), step = quint32(i % 8);
        const quint32 low = step < 7 ? step : run % 2 == 0 ? 0xFFFFFFFE : 0xFFFFFFFF;
        QByteArray key(8, '\0');
        for (int b = 0; b < 4; ++b) {
            key[b] = char(run >> (24 - 8 * b));
            key[4 + b] = char(low >> (24 - 8 * b));
        }
        keys << key;
    }
    return keys;
}

// Long keys that agree in their first 16 bytes: a third all alike (blank
// fields), the rest told apart only after them, in no order.
QList<QByteArray> sharedLongKeys(int count, int width, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QByteArray> keys;
    for (int i = 0; i < count; ++i) {
        QByteArray key(16, 'S');
        const QByteArray rest = QByteArray::number(random.bounded(count)).rightJustified(width - 16, '0');
        key += i % 3 == 0 ? QByteArray(width - 16, ' ') : rest;
        keys << key;
    }
    return keys;
}

struct TagCase
{
    const char *name;
    int count;
    int width;
    QList<QByteArray> (*keys)(int count, int width, quint32 seed) = mixedKeys;
};

void PrintTo(const TagCase &c, std::ostream *out)
{
    *out << c.name;
}

class TagAnswers : public ::testing::TestWithParam<TagCase>
{
};

} // namespace

TEST_P(TagAnswers, AgreeWithSortedKeys)
{
    const TagCase c = GetParam();
    const Keys keys(c.width, c.keys(c.count, c.width, quint32(c.count)));
    TagIndex tag("K TAG", keys.expression(), false, keys.records());
    tag.rebuild();
    expectAnswersOf(tag, keys, 4000, 7);
}

// The tag sizes straddle the lines of the levels, and the largest are past the
// size from which entries are also kept in blocks (its last block partly filled).
INSTANTIATE_TEST_SUITE_P(Sizes, TagAnswers,
                         ::testing::Values(TagCase{"Empty", 0, 6}, TagCase{"One", 1, 6}, TagCase{"Seven", 7, 6},
                                           TagCase{"Eight", 8, 6}, TagCase{"Nine", 9, 6},
                                           TagCase{"SixtyFive", 65, 6}, TagCase{"Thousand", 1000, 6},
                                           TagCase{"ThousandLongKeys", 1000, 12},
                                           TagCase{"ThousandSixteenBytes", 1000, 16},
                                           TagCase{"ThousandPastSixteenBytes", 1000, 21},
                                           TagCase{"ThousandSharingSixteenBytes", 1000, 24, sharedLongKeys},
                                           TagCase{"ThousandEightBytes", 1000, 8},
                                           TagCase{"ManyPastSixteenBytes", 5000, 21},
                                           TagCase{"ManySharingSixteenBytes", 5000, 24, sharedLongKeys},
                                           TagCase{"Blocks", (1 << 16) + 13, 7},
                                           TagCase{"BlocksLongKeys", (1 << 16) + 5, 10},
                                           TagCase{"BlocksDense", (1 << 16) + 3, 7, denseKeys},
                                           TagCase{"BlocksWidestRuns", (1 << 16) + 64, 8, widestRuns}),
                         [](const auto &info) { return std::string(info.param.name); });

// Keys that agree in their first 16 bytes and differ after them, repeated:
// a unique tag keeps the first record of each key, in key order.
TEST(TagIndex, AUniqueTagKeepsTheFirstRecordOfEachLongKey)
{
    QList<QByteArray> values;
    for (int i = 0; i < 300; ++i)
        values << QByteArray("SAME SIXTEEN BYT") + QByteArray::number((i * 37) % 101).rightJustified(4, '0');
    const Keys keys(20, values);
    TagIndex tag("K TAG", keys.expression(), true, keys.records());
    tag.rebuild();
    QList<int> firsts;
    QList<QByteArray> seen;
    for (const int recno : keys.order()) {
        if (seen.isEmpty() || seen.last() != keys.key(recno)) {
            seen << keys.key(recno);
            firsts << recno;
        }
    }
    ASSERT_EQ(tag.size(), 101);
    for (int p = 0; p < tag.size(); ++p)
        EXPECT_EQ(tag.recnoAt(p), firsts[p]) << "position " << p;
}

TEST(TagIndex, AnswersStayRightAcrossChangesBetweenSearches)
{
    const int count = (1 << 16) + 100;
    Keys keys(7, mixedKeys(count, 7, 3));
    TagIndex tag("K TAG", keys.expression(), false, keys.records());
    tag.rebuild();
    QRandomGenerator random(11);
    for (int round = 0; round < 30; ++round) {
        // A key changes as a table changes it: out of the tag, changed, back in.
        const int recno = 1 + random.bounded(count);
        tag.erase(recno);
        const QByteArray key = QByteArray::number(random.bounded(1000000)).rightJustified(7, '0');
        std::copy(key.begin(), key.end(), keys.records().record(recno) + 1);
        tag.insert(recno);
        const int position = tag.lowerBound(key); // builds the levels again
        ASSERT_TRUE(tag.keyAtStartsWith(position, key));
        ASSERT_EQ(tag.recnoAt(tag.positionOf(recno)), recno);
        if (round % 10 == 9)
            expectAnswersOf(tag, keys, 500, quint32(round));
    }
}

// Entries put in one at a time (appends, key changes) wait beside the arrays
// until enough have gathered to merge them: the answers, and the changes
// reported for the index file to follow, keep to the tag's order throughout,
// before and after each merge.
TEST(TagIndex, AppendsAndKeyChangesAcrossMergesKeepTheOrderAndReportTheirPlaces)
{
    Keys keys(7, mixedKeys(400, 7, 5));
    TagIndex tag("K TAG", keys.expression(), false, keys.records());
    tag.rebuild();
    EXPECT_FALSE(tag.takeChanges()); // built anew: written whole
    QList<int> replayed = keys.order();
    struct Operation
    {
        bool insert;
        int recno;
    };
    std::vector<Operation> made;
    QRandomGenerator random(17);
    for (int round = 0; round < 2400; ++round) {
        const QByteArray key = QByteArray::number(random.bounded(3000)).rightJustified(7, '0');
        if (round % 3 == 2) {
            const int recno = 1 + random.bounded(keys.records().count());
            tag.erase(recno);
            std::copy(key.begin(), key.end(), keys.records().record(recno) + 1);
            tag.insert(recno);
            made.push_back({false, recno});
            made.push_back({true, recno});
        } else {
            keys.records().append(' ' + key);
            tag.insert(keys.records().count());
            made.push_back({true, keys.records().count()});
        }
        if (round % 50 != 49)
            continue;
        const auto changes = tag.takeChanges();
        ASSERT_TRUE(changes);
        ASSERT_EQ(changes->size(), made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const int change = (*changes)[i];
            if (made[i].insert) {
                ASSERT_GT(change, 0);
                replayed.insert(change - 1, made[i].recno);
            } else {
                ASSERT_LT(change, 0);
                ASSERT_EQ(replayed.at(-change - 1), made[i].recno);
                replayed.removeAt(-change - 1);
            }
        }
        made.clear();
        ASSERT_EQ(replayed, keys.order()) << "round " << round;
        if (round % 800 == 799)
            expectAnswersOf(tag, keys, 800, quint32(round));
    }
}
