/*
 * Checks the compound index writer against a reader in this file that decodes the written bytes on
 * its own, walking each tag's tree from its root page, rebuilding compressed leaf keys, and noting
 * every broken rule as a fault string instead of stopping. The fixture writes into a temporary
 * folder under the test home and reseeds one shared random generator per test, so the generated
 * data do not depend on which tests ran before. Tests compare pages with reference bytes, check
 * date key encoding and order, decode tags of many sizes and key widths, and check that refused
 * tags and unwritable places give errors without leaving the wrong file behind.
 */
#include "CdxWriter.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>

#include <unistd.h>

using xbase::CdxTag;
using xbase::CdxWriter;
using Entries = std::vector<std::pair<QByteArray, quint32>>;

namespace {

QByteArray hex(const char *text)
{
    // Spaces are removed before parsing, so reference bytes can be written in groups.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unopenable file reads as an empty array, which CdxReader then reports as reads outside
    // the file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CdxTag writerTag(const QString &name, int keyLength, Entries entries, bool dateKey = false)
{
    // Sorted by key, then record number, as the writer requires.
    std::sort(entries.begin(), entries.end());
    CdxTag tag;
    tag.name = name;
    tag.expression = name;
    tag.keyLength = keyLength;
    tag.dateKey = dateKey;
    tag.entries = std::move(entries);
    return tag;
}

// Decodes a compound index independently of the writer and collects every
// way in which it breaks the format's invariants.
class CdxReader
{
public:
    explicit CdxReader(QByteArray file) : m_file(std::move(file)) {}

    const std::vector<std::string> &faults() const { return m_faults; }

    std::map<QByteArray, quint32> tags()
    {
        std::map<QByteArray, quint32> tags;
        // The tag directory is itself a tag whose header is at offset 0, with blank-padded tag
        // names as keys and header offsets as record numbers; the names are trimmed here, and a
        // repeated name would keep only its last offset.
        for (const auto &[key, offset] : walk(0, ' '))
            tags[key.trimmed()] = offset;
        return tags;
    }

    // Entries of the index whose header is at offset, in tree order.
    Entries walk(quint32 header, char pad)
    {
        // Per-tree state is reset, but faults gather across every walk of this reader.
        m_levels.clear();
        m_leafDepths.clear();
        // The key length comes from the header at offset 12 and the root page from its first four
        // bytes.
        m_keyLength = le16(header + 12);
        Entries entries;
        descend(le32(header), 0, pad, entries);
        // All leaves found must lie at one depth.
        if (m_leafDepths.size() > 1)
            fault("leaves at different depths");
        checkSiblings();
        return entries;
    }

    int entryBytes(quint32 header) const
    {
        // Follows the first interior entry's child pointer, after its key and record number, down
        // to the first leaf and reads its bytes per entry; it uses the key length of the last
        // walk, so walk must run first.
        quint32 page = le32(header);
        for (int depth = 0; depth < 40 && !(le16(page) & 2); ++depth)
            page = be32(page + 12 + m_keyLength + 4);
        return inside(page + 23, 1) ? quint8(m_file.at(page + 23)) : 0;
    }

    // Out-of-range reads give 0 and record a fault, so a bad offset shows as a fault rather than a
    // crash; header fields are little-endian, record numbers and child pointers in interior
    // entries big-endian.
    quint16 le16(qint64 at) const { return inside(at, 2) ? qFromLittleEndian<quint16>(m_file.constData() + at) : 0; }
    quint32 le32(qint64 at) const { return inside(at, 4) ? qFromLittleEndian<quint32>(m_file.constData() + at) : 0; }
    quint32 be32(qint64 at) const { return inside(at, 4) ? qFromBigEndian<quint32>(m_file.constData() + at) : 0; }
    const QByteArray &bytes() const { return m_file; }

private:
    // Callable from const readers because m_faults is mutable.
    void fault(const std::string &what) const { m_faults.push_back(what); }
    bool inside(qint64 at, int size) const
    {
        if (at >= 0 && at + size <= m_file.size())
            return true;
        fault("read outside the file at " + std::to_string(at));
        return false;
    }

    std::optional<std::pair<QByteArray, quint32>> descend(quint32 page, int depth, char pad, Entries &out)
    {
        // A page must start on a 512-byte boundary and lie wholly in the file; the depth limit
        // stops endless descent through a pointer cycle.
        if (page % 512 != 0 || qint64(page) + 512 > m_file.size() || depth > 40) {
            fault("bad page pointer " + std::to_string(page));
            return std::nullopt;
        }
        if (int(m_levels.size()) <= depth)
            m_levels.resize(depth + 1);
        // Children are visited left to right, so each depth's list ends up in sibling order for
        // checkSiblings.
        m_levels[depth].push_back(page);
        const quint16 attributes = le16(page);
        // Attribute bit 1 must be set on the root page and nowhere else; bit 2 marks a leaf.
        if (bool(attributes & 1) != (depth == 0))
            fault("root flag wrong at page " + std::to_string(page));
        if (attributes & 2) {
            m_leafDepths.insert(depth);
            return readLeaf(page, pad, out);
        }
        const int count = le16(page + 2);
        // Each interior entry is the key, a four-byte record number and a four-byte child pointer
        // after a 12-byte header; with a 20-byte key that is 28 bytes, so at most 17 fit in 512.
        if (count == 0 || 12 + count * (m_keyLength + 8) > 512)
            fault("bad interior count at page " + std::to_string(page));
        std::optional<std::pair<QByteArray, quint32>> last;
        // The second condition keeps a bad count from reading past the page.
        for (int k = 0; k < count && 12 + (k + 1) * (m_keyLength + 8) <= 512; ++k) {
            const qint64 at = page + 12 + k * (m_keyLength + 8);
            const std::pair<QByteArray, quint32> entry{m_file.mid(at, m_keyLength), be32(at + m_keyLength)};
            last = descend(be32(at + m_keyLength + 4), depth + 1, pad, out);
            // Each interior entry must equal the last key and record number of its child's
            // subtree, as returned by the descent.
            if (last != entry)
                fault("interior entry is not its child's last entry at page " + std::to_string(page));
        }
        return last;
    }

    std::optional<std::pair<QByteArray, quint32>> readLeaf(quint32 page, char pad, Entries &out)
    {
        const char *p = m_file.constData() + page;
        const int count = le16(page + 2);
        // The leaf header gives bit widths for record number, shared leading bytes and trailing
        // pad, and the bytes per entry at offset 23.
        const int recnoBits = quint8(p[20]), dupBits = quint8(p[21]), trailBits = quint8(p[22]);
        const int entryBytes = quint8(p[23]);
        // A width of 32 is handled apart because shifting a 32-bit one by 32 is undefined.
        const quint32 recnoMask = recnoBits >= 32 ? 0xFFFFFFFF : (1u << recnoBits) - 1;
        // The masks at offsets 14, 18 and 19 must match the widths, the three fields must fit the
        // entry, and all entries must fit after the 24-byte header.
        if (entryBytes < 1 || entryBytes > 8 || recnoBits + dupBits + trailBits > 8 * entryBytes
            || le32(page + 14) != recnoMask || quint8(p[18]) != (1u << dupBits) - 1
            || quint8(p[19]) != (1u << trailBits) - 1 || 24 + count * entryBytes > 512) {
            fault("bad leaf header at page " + std::to_string(page));
            return std::nullopt;
        }
        // Key bytes are stored from the page end downwards, the first entry's bytes highest.
        int pos = 512;
        QByteArray previous;
        int previousTrail = 0;
        for (int i = 0; i < count; ++i) {
            quint64 value = 0;
            // Each entry is read little-endian: record number in the low bits, then the shared
            // count, then the trailing count.
            for (int b = entryBytes - 1; b >= 0; --b)
                value = value << 8 | quint8(p[24 + i * entryBytes + b]);
            const quint32 recno = quint32(value & recnoMask);
            const int dup = int(value >> recnoBits) & ((1 << dupBits) - 1);
            const int trail = int(value >> (recnoBits + dupBits)) & ((1 << trailBits) - 1);
            // For key length 10, "ANNA" then "ANTON" with blanks: the second shares 2 bytes, has 5
            // trailing blanks and stores only 3 bytes, "TON".
            const int stored = m_keyLength - dup - trail;
            // The first entry cannot share, stored bytes cannot reach into the entry area, and
            // sharing cannot reach into the previous key's trailing pad.
            if ((i == 0 && dup != 0) || stored < 0 || pos - stored < 24 + count * entryBytes
                || (i > 0 && dup > m_keyLength - previousTrail)) {
                fault("bad leaf entry at page " + std::to_string(page));
                return std::nullopt;
            }
            pos -= stored;
            // Rebuilds the full key from the shared part of the previous key, the stored bytes and
            // trailing pad, which is a blank for character tags and a zero byte for dates.
            previous = previous.left(dup) + QByteArray(p + pos, stored) + QByteArray(trail, pad);
            previousTrail = trail;
            out.emplace_back(previous, recno);
        }
        // The free-space field at offset 12 must equal the gap between the entry area and the
        // lowest key byte.
        if (le16(page + 12) != pos - 24 - count * entryBytes)
            fault("wrong free space at page " + std::to_string(page));
        // An empty leaf gives no last entry, so a parent pointing at it is reported as not
        // matching.
        if (count == 0)
            return std::nullopt;
        return out.back();
    }

    void checkSiblings()
    {
        for (const auto &level : m_levels) {
            for (size_t i = 0; i < level.size(); ++i) {
                // The left link at offset 4 and right link at offset 8 must name the neighbours on
                // the same depth, 0xFFFFFFFF at either end.
                const quint32 left = i > 0 ? level[i - 1] : 0xFFFFFFFF;
                const quint32 right = i + 1 < level.size() ? level[i + 1] : 0xFFFFFFFF;
                if (le32(level[i] + 4) != left || le32(level[i] + 8) != right)
                    fault("sibling links wrong at page " + std::to_string(level[i]));
            }
        }
    }

    QByteArray m_file;
    int m_keyLength = 0;
    std::vector<std::vector<quint32>> m_levels; // pages per depth, left to right
    std::set<int> m_leafDepths;
    mutable std::vector<std::string> m_faults;
};

// The nine records of the reference table: NACHNAME C(12) + VORNAME C(8), and GEBDATUM.
Entries personNames()
{
    const auto name = [](const char *last, const char *first) {
        return QByteArray(last).leftJustified(12, ' ') + QByteArray(first).leftJustified(8, ' ');
    };
    // Record 7 is all blank and record 4's "VAN" is a prefix of record 5's "VAN DYKE"; records 1
    // and 3 repeat a key.
    return {{name("MEIER", "ANNA"), 1},   {name("M\xDCLLER", "HANS"), 2}, {name("MEIER", "ANNA"), 3},
            {name("VAN", ""), 4},         {name("VAN DYKE", "BERT"), 5}, {name("SCHULZ", "OTTO"), 6},
            {name("", ""), 7},            {name("MEIER", "AXEL"), 8},    {name("ABEL", "ZOE"), 9}};
}

Entries personDates()
{
    // Records 4 and 7 have blank dates.
    const char *dates[] = {"19980504", "20011130", "19980504", "        ", "20240315",
                           "19870101", "        ", "20011130", "18991231"};
    Entries entries;
    for (quint32 i = 0; i < 9; ++i)
        entries.emplace_back(CdxWriter::dateKey(dates[i]), i + 1);
    return entries;
}

std::mt19937 &generator()
{
    // Default-seeded and shared by every random helper below; SetUp reseeds it before each fixture
    // test.
    static std::mt19937 numbers;
    return numbers;
}

class CdxWriterTest : public ::testing::Test
{
protected:
    void SetUp() override { generator().seed(4711); } // the same data whichever tests ran before
    QString path(const QString &name = QStringLiteral("person.cdx")) const { return m_dir.filePath(name); }
    CdxReader written(const QList<CdxTag> &tags)
    {
        // EXPECT rather than ASSERT: a failed write still yields a reader over whatever is on
        // disk, whose checks then fail too.
        const auto result = CdxWriter::write(path(), tags);
        EXPECT_TRUE(result) << result.error().detail.toStdString();
        return CdxReader(readAll(path()));
    }
    // XXXXXX becomes a unique suffix; the folder is removed with the fixture.
    QTemporaryDir m_dir{testenv::home() + QStringLiteral("/cdx-XXXXXX")};
};

} // namespace

struct DateKeyCase { const char *name; const char *date; const char *key; };

class DateKey : public ::testing::TestWithParam<DateKeyCase> {};

TEST_P(DateKey, IsSignFlippedBigEndianJulianDay)
{
    // Comparing hex text makes a failure show both byte sequences.
    EXPECT_EQ(CdxWriter::dateKey(GetParam().date).toHex(' '), hex(GetParam().key).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(Dates, DateKey, ::testing::Values(
    DateKeyCase{"Blank", "        ", "80 00 00 00 00 00 00 00"},
    DateKeyCase{"Zeros", "00000000", "80 00 00 00 00 00 00 00"},
    DateKeyCase{"NoSuchDay", "20240230", "80 00 00 00 00 00 00 00"},
    DateKeyCase{"Letters", "1998O504", "80 00 00 00 00 00 00 00"},
    DateKeyCase{"Y1899", "18991231", "C1 42 6C D6 00 00 00 00"},
    DateKeyCase{"Epoch", "19700101", "C1 42 9E C6 00 00 00 00"},
    DateKeyCase{"Y1998", "19980504", "C1 42 B2 FD 00 00 00 00"},
    DateKeyCase{"Y2024", "20240315", "C1 42 C5 70 80 00 00 00"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DateKeyOrder, LaterDatesGiveGreaterKeysAndBlankIsFirst)
{
    // Starting from the blank key also proves blank sorts below every real date; QByteArray
    // compares byte by byte, as the index does.
    QByteArray previous = CdxWriter::dateKey("        ");
    // Steps of 13 days from 1600 to 2399 reach every weekday and month length over eight
    // centuries.
    for (QDate day(1600, 1, 1); day.year() < 2400; day = day.addDays(13)) {
        const QByteArray key = CdxWriter::dateKey(day.toString(QStringLiteral("yyyyMMdd")).toLatin1());
        ASSERT_LT(previous, key) << day.toString(Qt::ISODate).toStdString();
        previous = key;
    }
}

TEST_F(CdxWriterTest, CharacterLeafMatchesReferencePage)
{
    const auto name = [](const char *first) { return QByteArray(first).leftJustified(10, ' '); };
    CdxReader cdx = written({writerTag("VORNAME", 10,
                                     {{name("ANNA"), 1}, {name("ANTON"), 2}, {name("ANNA"), 3}, {name("BERT"), 4},
                                      {name(""), 5}})});
    // A five-entry tag fits one leaf, so the root pointer in the tag header names that leaf, and
    // the whole page is compared.
    const quint32 root = cdx.le32(cdx.tags().at("VORNAME"));
    QByteArray expected = hex("03 00 05 00 FF FF FF FF FF FF FF FF CE 01 FF FF 00 00 0F 0F 10 04 04 03"
                              "05 00 A0 01 00 60 03 00 64 02 00 52 04 00 60");
    // Zero bytes fill the free space down to the stored key bytes, which end the page.
    expected += QByteArray(512 - expected.size() - 11, '\0') + QByteArray("BERTTONANNA");
    EXPECT_EQ(cdx.bytes().mid(root, 512).toHex(' '), expected.toHex(' '));
}

TEST_F(CdxWriterTest, DateLeafMatchesReferenceEntriesAndPadsWithZero)
{
    CdxReader cdx = written({writerTag("GEBDATUM", 8, personDates(), true)});
    const quint32 root = cdx.le32(cdx.tags().at("GEBDATUM"));
    // Nine three-byte entries directly after the 24-byte leaf header.
    EXPECT_EQ(cdx.bytes().mid(root + 24, 27).toHex(' '),
              hex("04 00 70 07 00 71 09 00 40 06 00 32 01 00 42 03 00 44 02 00 42 08 00 44 05 00 32").toHex(' '));
    const QByteArray tail = hex("00 C5 70 80 B5 8A B2 FD AA E6 80 C1 42 6C D6 80");
    // The stored key bytes at the end of the same leaf.
    EXPECT_EQ(cdx.bytes().mid(root + 512 - tail.size(), tail.size()).toHex(' '), tail.toHex(' '));
}

TEST_F(CdxWriterTest, LaysOutDirectoryAndTagsLikeTheReferenceFile)
{
    CdxTag name = writerTag("NAME", 20, personNames());
    name.expression = "NACHNAME+VORNAME";
    CdxReader cdx = written({name, writerTag("GEBDATUM", 8, personDates(), true)});

    EXPECT_EQ(cdx.bytes().size(), 0x1200);
    EXPECT_EQ(cdx.bytes().left(16).toHex(' '), hex("00 04 00 00 FF FF FF FF 00 00 00 00 0A 00 E0 01").toHex(' '));
    EXPECT_EQ(cdx.bytes().mid(0x1F6, 10).toHex(' '), hex("00 00 01 00 01 00 00 00 01 00").toHex(' '));
    // tags() maps each trimmed tag name to the offset of its header.
    EXPECT_EQ(cdx.tags(), (std::map<QByteArray, quint32>{{"GEBDATUM", 0xC00}, {"NAME", 0x600}}));
    EXPECT_EQ(cdx.bytes().mid(0x600, 16).toHex(' '), hex("00 0A 00 00 FF FF FF FF 00 00 00 00 14 00 60 01").toHex(' '));
    EXPECT_EQ(cdx.bytes().mid(0x7F6, 30), hex("00 00 11 00 01 00 00 00 11 00") + "NACHNAME+VORNAME" + QByteArray(4, '\0'));
    EXPECT_EQ(cdx.le32(0xC00), 0x1000u);
    // The byte at header offset 12 is the key length, 8 for a date tag.
    EXPECT_EQ(cdx.bytes().at(0xC00 + 12), 8);
}

TEST_F(CdxWriterTest, UniqueTagIsFlaggedAndKeepsTheFirstRecordOfEachKey)
{
    CdxTag tag = writerTag("GEB", 8, personDates(), true); // two blank dates, two pairs of equal dates
    // Inserted at position 2 to keep the sort: the zero date gives the blank key, so that key now
    // has records 4, 7 and 10.
    tag.entries.emplace(tag.entries.begin() + 2, CdxWriter::dateKey("00000000"), 10);
    tag.unique = true;
    CdxReader cdx = written({tag});
    const quint32 header = cdx.tags().at("GEB");
    EXPECT_EQ(quint8(cdx.bytes().at(header + 14)), 0x61);

    // Dates are padded with zero bytes, not blanks.
    Entries decoded = cdx.walk(header, '\0');
    std::vector<quint32> recnos;
    for (const auto &entry : decoded)
        recnos.push_back(entry.second);
    // One record per distinct key, its lowest: blank keeps 4, the repeated dates keep 1 and 2.
    EXPECT_THAT(recnos, ::testing::ElementsAre(4, 9, 6, 1, 2, 5));
}

struct ShapeCase
{
    const char *name;
    int keyLength;
    bool dateKey;
    int count;
    // Depends on the largest record number, as the RecordNumbersPast24Bits case shows.
    int entryBytes; // expected bytes per leaf entry for these record numbers
    Entries (*make)(int keyLength, int count);
};

namespace {

QByteArray randomText(int length)
{
    // A and E appear twice, so they come up more often and keys share more leading bytes.
    static const char letters[] = "AAEEIMNRST";
    QByteArray text;
    for (int i = 0; i < length; ++i)
        text += letters[generator()() % 10];
    return text;
}

// Words of varying length, blank-padded: many shared prefixes, trailing blanks and repeats.
Entries words(int keyLength, int count)
{
    Entries entries;
    for (int i = 1; i <= count; ++i)
        entries.emplace_back(randomText(int(generator()() % (keyLength + 1))).leftJustified(keyLength, ' '), i);
    return entries;
}

Entries names(int keyLength, int count)
{
    Entries entries;
    for (int i = 1; i <= count; ++i) {
        // One to four letters padded to 12, then up to four more, then padded to the key length;
        // with 20 this never exceeds it.
        const QByteArray last = randomText(1 + generator()() % 4).leftJustified(12, ' ');
        entries.emplace_back((last + randomText(generator()() % 5)).leftJustified(keyLength, ' '), i);
    }
    return entries;
}

Entries dates(int, int count)
{
    Entries entries;
    for (int i = 1; i <= count; ++i) {
        const QDate day = QDate(1990, 1, 1).addDays(generator()() % 20000);
        // Every 50th record has a blank date.
        const QByteArray text = i % 50 == 0 ? QByteArray(8, ' ') : day.toString("yyyyMMdd").toLatin1();
        entries.emplace_back(CdxWriter::dateKey(text), i);
    }
    return entries;
}

Entries sameKey(int keyLength, int count)
{
    Entries entries;
    for (int i = 1; i <= count; ++i)
        entries.emplace_back(QByteArray("MEIER").leftJustified(keyLength, ' '), i);
    return entries;
}

Entries blanks(int keyLength, int count)
{
    Entries entries;
    for (int i = 1; i <= count; ++i)
        entries.emplace_back(QByteArray(keyLength, ' '), i);
    return entries;
}

Entries farRecords(int keyLength, int count)
{
    Entries entries = words(keyLength, count);
    for (auto &entry : entries)
        entry.second *= 20000;
    return entries;
}

} // namespace

class CdxShape : public CdxWriterTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CdxShape, TreeDecodesToTheSortedEntriesWithConsistentNodes)
{
    const ShapeCase &shape = GetParam();
    const CdxTag tag = writerTag("T", shape.keyLength, shape.make(shape.keyLength, shape.count), shape.dateKey);
    CdxReader cdx = written({tag});
    const quint32 header = cdx.tags().at("T");

    // The pad must match the one the writer drops from trailing positions, or rebuilt keys differ.
    const Entries decoded = cdx.walk(header, shape.dateKey ? '\0' : ' ');
    EXPECT_THAT(cdx.faults(), ::testing::IsEmpty());
    ASSERT_EQ(decoded.size(), tag.entries.size());
    EXPECT_TRUE(decoded == tag.entries);
    // Only the first leaf is checked, through the key length this walk set.
    EXPECT_EQ(cdx.entryBytes(header), shape.entryBytes);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CdxShape, ::testing::Values(
    ShapeCase{"Empty", 10, false, 0, 3, words},
    ShapeCase{"OneEntry", 10, false, 1, 3, words},
    ShapeCase{"WidthOne", 1, false, 3000, 3, words},
    ShapeCase{"Names", 20, false, 50000, 4, names},
    ShapeCase{"Dates", 8, true, 50000, 3, dates},
    ShapeCase{"Width240", 240, false, 3000, 4, words},
    ShapeCase{"LongRunOfEqualKeys", 10, false, 100000, 4, sameKey},
    ShapeCase{"AllBlank", 12, false, 5000, 3, blanks},
    ShapeCase{"RecordNumbersPast24Bits", 10, false, 1000, 5, farRecords}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CdxWriterTest, ManyTagsSpreadTheDirectoryOverSeveralNodes)
{
    QList<CdxTag> tags;
    for (int t = 0; t < 60; ++t)
        tags.append(writerTag(QStringLiteral("TAG%1").arg(t, 2, 10, QChar('0')), 10, words(10, 50)));
    CdxReader cdx = written(tags);
    const auto directory = cdx.tags();
    // Checked once after the directory walk and again after all tag walks, since faults
    // accumulate.
    EXPECT_THAT(cdx.faults(), ::testing::IsEmpty());
    ASSERT_EQ(directory.size(), 60u);
    for (const CdxTag &tag : tags) {
        const Entries decoded = cdx.walk(directory.at(tag.name.toLatin1()), ' ');
        EXPECT_TRUE(decoded == tag.entries) << tag.name.toStdString();
    }
    EXPECT_THAT(cdx.faults(), ::testing::IsEmpty());
}

TEST_F(CdxWriterTest, RewriteReplacesTheWholeFile)
{
    written({writerTag("BIG", 10, words(10, 5000))});
    CdxReader cdx = written({writerTag("SMALL", 10, words(10, 3))});
    // Directory header, its leaf, the tag's header and one leaf: nothing of the 5,000-entry tag
    // may remain.
    EXPECT_EQ(cdx.bytes().size(), 1024 + 512 + 1024 + 512);
    EXPECT_EQ(cdx.tags().count("BIG"), 0u);
}

struct BadTagCase { const char *name; void (*spoil)(QList<CdxTag> &tags); };

class CdxWriterRefuses : public CdxWriterTest, public ::testing::WithParamInterface<BadTagCase> {};

TEST_P(CdxWriterRefuses, AnInconsistentTagAndWritesNothing)
{
    // A valid tag; each case spoils exactly one rule.
    QList<CdxTag> tags{writerTag("NAME", 5, {{"ABEL ", 1}, {"ABEL ", 2}, {"ZORN ", 3}})};
    GetParam().spoil(tags);
    const auto result = CdxWriter::write(path(), tags);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().text, QStringLiteral("Der Index konnte nicht geschrieben werden."));
    EXPECT_TRUE(result.error().detail.startsWith(QStringLiteral("Index "))) << result.error().detail.toStdString();
    // A refused write must leave no file behind.
    EXPECT_FALSE(QFile::exists(path()));
}

INSTANTIATE_TEST_SUITE_P(Cases, CdxWriterRefuses, ::testing::Values(
    BadTagCase{"ShortKey", [](QList<CdxTag> &t) { t[0].entries[1].first = "ABEL"; }},
    BadTagCase{"KeysOutOfOrder", [](QList<CdxTag> &t) { std::swap(t[0].entries[0], t[0].entries[2]); }},
    BadTagCase{"RecordTwice", [](QList<CdxTag> &t) { t[0].entries[1].second = 1; }},
    BadTagCase{"NameTooLong", [](QList<CdxTag> &t) { t[0].name = "NACHNAME_ZU"; }},
    BadTagCase{"NameTwice", [](QList<CdxTag> &t) { t.append(t[0]); }},
    BadTagCase{"KeyTooLong", [](QList<CdxTag> &t) { t[0].keyLength = 241; }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CdxWriterTest, UnwritablePlacesGiveAnError)
{
    const QList<CdxTag> tags{writerTag("NAME", 20, personNames())};
    // A plain file named "plain" makes "plain/person.cdx" a path through a file, while "missing"
    // is a folder that does not exist.
    QFile plain(path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    for (const QString &target : {path("missing/person.cdx"), path("plain/person.cdx")}) {
        const auto result = CdxWriter::write(target, tags);
        ASSERT_FALSE(result) << target.toStdString();
        EXPECT_EQ(result.error().kind, Error::Io);
        EXPECT_EQ(result.error().text, QStringLiteral("Der Index konnte nicht geschrieben werden."));
        // The detail must name the failing path.
        EXPECT_TRUE(result.error().detail.contains(target));
    }
}

TEST_F(CdxWriterTest, ReadOnlyFolderKeepsTheOldIndex)
{
    // Root ignores directory permissions, so the refusal could not be tested.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    written({writerTag("OLD", 10, words(10, 10))});
    const QByteArray before = readAll(path());
    // Owner read and execute only: nothing new can be created in the folder.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    const auto result = CdxWriter::write(path(), {writerTag("NEW", 10, words(10, 10))});
    // Restored before the expectations so the temporary folder can still be removed afterwards.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(result);
    // The old index must read back byte for byte unchanged.
    EXPECT_EQ(readAll(path()), before);
}
