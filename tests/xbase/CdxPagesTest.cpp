// An index file follows entries put in and taken out page by page: each
// change writes the pages on its own path, however large the tag, and the
// file reads back as the entries stand, through the engine's reader and
// through another reader's walk from the root.
#include "XbaseTestFiles.h"

#include "CdxPages.h"
#include "CdxTagReader.h"
#include "CdxTree.h"
#include "CdxWriter.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace xbasetest;

namespace {

using Entries = std::vector<std::pair<QByteArray, quint32>>;

QByteArray keyOf(quint32 value)
{
    return QByteArray::number(value).rightJustified(8, '0');
}

// One character tag of 8-byte keys in an index file, the entries it holds,
// and the file as its pages say it is.
class FollowedTag
{
public:
    explicit FollowedTag(Entries entries) : m_entries(std::move(entries))
    {
        const xbase::CdxTag tag{"KEY", "KEY", 8, false, false, m_entries};
        xbase::CdxWriter::Written out;
        EXPECT_TRUE(xbase::CdxWriter::write(path("t.cdx"), {tag}, {}, &out));
        m_header = out.headers.at(0);
        m_file = out.file;
        m_pages = xbase::CdxPages::read(m_file, {{m_header, ' ', int(m_entries.size())}});
        EXPECT_TRUE(m_pages);
    }

    int size() const { return int(m_entries.size()); }
    const QByteArray &file() const { return m_file; }

    // Each returns the pages the change wrote.
    int insert(const std::pair<QByteArray, quint32> &entry)
    {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), entry);
        const int position = int(at - m_entries.begin());
        m_entries.insert(at, entry);
        return follow(position + 1);
    }
    int erase(int position)
    {
        m_entries.erase(m_entries.begin() + position);
        return follow(-position - 1);
    }

    // The entries as the engine's reader walks them from the file.
    Entries readBack() const
    {
        writeFile(path("t.cdx"), m_file);
        const auto reader = xbase::CdxTagReader::open(path("t.cdx"));
        if (!reader)
            return {};
        const auto keys = reader->keys(0, ' ');
        if (!keys)
            return {};
        Entries entries;
        for (size_t i = 0; i < keys->recnos.size(); ++i) {
            QByteArray key(8, '\0');
            qToBigEndian<quint64>(keys->prefixes[i], key.data());
            entries.emplace_back(key, keys->recnos[i]);
        }
        return entries;
    }
    const Entries &entries() const { return m_entries; }
    // The file as it now is, taken up again as a next session would.
    bool readsAgain() const { return xbase::CdxPages::read(m_file, {{m_header, ' ', size()}}).has_value(); }

private:
    int follow(int change)
    {
        const bool followed = m_pages->follow(0, {change}, [this](int p) -> std::optional<std::pair<QByteArray, quint32>> {
            return m_entries.at(size_t(p));
        });
        EXPECT_TRUE(followed);
        xbase::CdxStamp stamp;
        const std::vector<xbase::CdxPages::Page> pages = m_pages->takeChanged(stamp);
        for (const xbase::CdxPages::Page &page : pages) {
            if (m_file.size() < qint64(page.offset) + page.bytes.size())
                m_file.append(QByteArray(qint64(page.offset) + page.bytes.size() - m_file.size(), '\0'));
            m_file.replace(page.offset, page.bytes.size(), page.bytes);
        }
        return int(pages.size());
    }

    Entries m_entries;
    quint32 m_header = 0;
    QByteArray m_file;
    std::optional<xbase::CdxPages> m_pages;
};

Entries spreadEntries(int count)
{
    Entries entries;
    for (int i = 0; i < count; ++i)
        entries.emplace_back(keyOf(quint32(i) * 10), quint32(i + 1));
    return entries;
}

struct Writes
{
    double average = 0;
    int most = 0;
};

// Entries put in at random places, one change at a time.
Writes randomInserts(FollowedTag &tag, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    int total = 0, most = 0;
    for (int i = 0; i < count; ++i) {
        const int pages = tag.insert({keyOf(random.bounded(quint32(tag.size()) * 10 + 10)), quint32(tag.size() + 1)});
        total += pages;
        most = std::max(most, pages);
    }
    return {double(total) / count, most};
}

} // namespace

// The former follower rewrote a whole interior level whenever a leaf split:
// at 100,000 entries hundreds of pages for one change.
TEST(CdxPages, AChangeWritesThePagesOnItsPathHoweverLargeTheTag)
{
    FollowedTag small(spreadEntries(1000));
    FollowedTag large(spreadEntries(100000));
    const Writes fewer = randomInserts(small, 400, 1);
    const Writes many = randomInserts(large, 400, 1);
    EXPECT_LE(many.average, 2 * fewer.average) << fewer.average << " at 1,000 entries, " << many.average
                                               << " at 100,000";
    // A leaf, its new sibling and the one after it, a split on each of the
    // three levels above, a new root, the tag's header and the stamp.
    EXPECT_LE(many.most, 3 + 2 * 3 + 1 + 2);
    EXPECT_EQ(large.readBack(), large.entries());
    EXPECT_TRUE(large.readsAgain());
}

// Entries added after the last one fill their leaves before new ones are
// taken, so that a table grown by appends keeps a compact index file.
TEST(CdxPages, AppendsAtTheEndLeaveFullLeavesBehind)
{
    FollowedTag tag(spreadEntries(500));
    for (quint32 i = 0; i < 3000; ++i)
        tag.insert({keyOf(5000 + i), quint32(tag.size() + 1)});
    const xbase::CdxTree whole(tag.entries(), 8, ' ');
    const qint64 header = 1024 + 512 + 1024; // directory header, its one leaf, the tag's header
    EXPECT_LE((tag.file().size() - header) / 512, whole.pageCount() * 11 / 10 + 2);
    EXPECT_EQ(tag.readBack(), tag.entries());
}

// Every entry taken out one by one, then new ones: leaves empty and go, the
// root gives way to its only child, down to one empty leaf, and grows again.
// Another reader walking from the root reads every state alike.
TEST(CdxPages, ATagEmptiedAndFilledAgainReadsRightThroughout)
{
    FollowedTag tag(spreadEntries(2500));
    QRandomGenerator random(3);
    while (tag.size() > 0) {
        tag.erase(int(random.bounded(quint32(tag.size()))));
        if (tag.size() % 500 == 0) {
            ASSERT_EQ(tag.readBack(), tag.entries()) << tag.size() << " entries left";
            ASSERT_TRUE(tag.readsAgain()) << tag.size() << " entries left";
        }
    }
    randomInserts(tag, 1200, 4);
    EXPECT_EQ(tag.readBack(), tag.entries());
    EXPECT_TRUE(tag.readsAgain());
    if (!QFileInfo(QStringLiteral("/usr/bin/index_dump")).isExecutable())
        GTEST_SKIP() << "index_dump (libdbd-xbase-perl) is not installed";
    QStringList expected;
    for (const auto &[key, recno] : tag.entries())
        expected << QStringLiteral("%1 %2").arg(QString::fromLatin1(key)).arg(recno);
    expected << QStringLiteral("Total records: %1").arg(tag.size());
    writeFile(path("t.cdx"), tag.file());
    const QString listed = run(QStringLiteral("/usr/bin/index_dump"),
                               {QStringLiteral("--type=char"), QStringLiteral("-n"), path("t.cdx"), QStringLiteral("KEY")});
    EXPECT_EQ(listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}
