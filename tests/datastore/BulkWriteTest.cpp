#include "StammFixture.h"
#include "StoreStock.h"

#include "BulkWrite.h"
#include "CdxTagReader.h"
#include "DiskFile.h"

namespace {

// Bytes written to index files while work runs.
qint64 indexBytesWritten(const std::function<void()> &work)
{
    qint64 bytes = 0;
    xbase::DiskFile::setWriteHook([&bytes](const QString &path, qint64 length) {
        if (path.contains(QLatin1String(".cdx"), Qt::CaseInsensitive))
            bytes += length;
    });
    work();
    xbase::DiskFile::setWriteHook({});
    return bytes;
}

class BulkWriteTest : public StammTest
{
};

} // namespace

// Rows reach their tables one by one, the index files once, at the end; then
// every reader finds them by their keys.
TEST_F(BulkWriteTest, IndexFilesFollowTheRowsOnceAtTheEnd)
{
    ASSERT_FALSE(add(animal("Vorher", "weiblich")).isEmpty());
    QStringList ids;
    BulkWrite bulk(store());
    const qint64 during = indexBytesWritten([&] {
        for (int i = 0; i < 60; ++i)
            ids << add(animal(QStringLiteral("Tier %1").arg(i), i % 2 ? "weiblich" : "männlich"));
    });
    EXPECT_EQ(during, 0);
    EXPECT_EQ(dbfRows("basis.dbf", {"NAME"}).size(), 61) << "the rows are in the table as they come";
    EXPECT_GT(indexBytesWritten([&] { EXPECT_TRUE(bulk.finish()); }), 0);
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();

    // The index file as another reader finds it now: written for all the rows.
    const auto index = xbase::CdxTagReader::open(file("basis.cdx"));
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->isIntact());
    EXPECT_EQ(index->stamp().count, 61u);
    reopen();
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(store().stock().getStammtier(ids[i]).name, QStringLiteral("Tier %1").arg(i));
}

// Bulk writes nest: only the outermost end writes the index files.
TEST_F(BulkWriteTest, AnInnerEndLeavesTheIndexFilesToTheOuter)
{
    BulkWrite outer(store());
    const qint64 inner = indexBytesWritten([&] {
        BulkWrite bulk(store());
        add(animal("Innen", "weiblich"));
        EXPECT_TRUE(bulk.finish());
    });
    EXPECT_EQ(inner, 0);
    EXPECT_GT(indexBytesWritten([&] { EXPECT_TRUE(outer.finish()); }), 0);
}
