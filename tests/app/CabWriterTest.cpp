/*
 * Tests CabWriter::write by packing generated files and reading them back with cabextract, gcab
 * and CabArchive::unpack. sample makes repeatable contents, and put writes them into m_source, a
 * temporary folder that lives as long as the fixture.
 */
#include "BackupFixture.h"

#include "CabArchive.h"
#include "CabWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Compressible bytes come in runs of 7 equal letters cycling through 13 letters: bytes 0–6 are 'a'
// and bytes 7–13 are 'b'. Other bytes are random, seeded with the size, so a given size always
// yields the same bytes.
QByteArray sample(int size, bool compressible)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = compressible ? char('a' + (i / 7) % 13) : char(random.bounded(256));
    return bytes;
}

} // namespace

class CabWriterTest : public BackupTest
{
protected:
    QString put(const QString &name, const QByteArray &bytes)
    {
        // The file is not closed explicitly; QFile's destructor flushes it before the path is
        // used.
        const QString path = m_source.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir m_source;
};

// Blocks run across file ends, some files are larger than a block, one is
// empty and one does not compress; every reader gets every byte back.
TEST_F(CabWriterTest, FilesOfEverySizeComeBackByteForByteFromEveryReader)
{
    // The sizes are chosen against BlockSize: one file is 17 bytes past five blocks, one is
    // exactly three blocks of noise and one is exactly one block. The last has a non-ASCII name.
    const QList<std::pair<QString, QByteArray>> files{
        {"klein.dbf", sample(100, true)},
        {"leer.fpt", QByteArray()},
        {"gross.dbf", sample(5 * CabWriter::BlockSize + 17, true)},
        {"rauschen.cdx", sample(3 * CabWriter::BlockSize, false)},
        {"genau.dbf", sample(CabWriter::BlockSize, true)},
        {"Übersicht.fpt", sample(40000, true)}};
    QList<CabEntry> entries;
    for (const auto &[name, bytes] : files)
        entries.append({name, put(name, bytes)});
    QList<int> progress;
    const QString archive = home() + QStringLiteral("/probe.cab");
    ASSERT_TRUE(CabWriter::write(archive, entries, [&](int done, int total) {
        EXPECT_EQ(total, files.size());
        progress.append(done);
    }));
    // Progress is reported once per file, in order, with the total fixed at 6.
    EXPECT_EQ(progress, (QList<int>{1, 2, 3, 4, 5, 6}));

    QString listing;
    EXPECT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-t"), archive}, &listing), 0) << listing.toStdString();
    EXPECT_EQ(run(QStringLiteral("gcab"), {QStringLiteral("-t"), archive}, &listing), 0) << listing.toStdString();
    QTemporaryDir byCabextract;
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), byCabextract.path(), archive}), 0);
    QTemporaryDir byProgram;
    // The program's own reader unpacks every file, since all names are bare table-kind names.
    ASSERT_TRUE(CabArchive::unpack(archive, CabKind::Tables, byProgram.path()));
    for (const auto &[name, bytes] : files) {
        for (const QString &folder : {byCabextract.path(), byProgram.path()}) {
            QFile unpacked(folder + QLatin1Char('/') + name);
            ASSERT_TRUE(unpacked.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(unpacked.readAll(), bytes) << name.toStdString();
        }
    }
}

TEST_F(CabWriterTest, AFileThatCannotBeReadIsAFailure)
{
    const QString archive = home() + QStringLiteral("/probe.cab");
    // The source file was never created; the error detail must name the entry.
    const auto written = CabWriter::write(archive, {{QStringLiteral("fehlt.dbf"), m_source.path() + "/fehlt.dbf"}});
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().detail.contains(QStringLiteral("fehlt.dbf")));
}
