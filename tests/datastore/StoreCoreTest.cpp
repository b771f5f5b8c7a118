#include "StoreFixture.h"

#include "CdxTagReader.h"
#include "DiskFile.h"
#include "StoreColumns.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Id = store::TableId;

// A core of its own over a temporary folder, beside the store of the fixture.
class StoreCoreTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_core = std::make_unique<StoreCore>(m_dir.path());
        m_core->setReporter(&m_reporter);
    }

    void addOrigin(const QString &id, const QString &designation)
    {
        ASSERT_TRUE(m_core->appendRow(Id::Origin,
                                      [&](rows::FieldWriter &w) { w.text(col::ID, id).text(col::BEZ, designation); }));
    }

    // The origin rows as an independent reader sees the file right now.
    QStringList originsOnDisk() const
    {
        return python(QStringLiteral("from dbfread import DBF\n"
                                     "for r in DBF('%1/origin.dbf', encoding='cp1252').records:\n"
                                     "    print(r['ID'].rstrip() + '|' + r['BEZ'].rstrip())\n")
                          .arg(m_dir.path()))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<StoreCore> m_core;
};

} // namespace

TEST_F(StoreCoreTest, TablesAreCreatedInTheCoresOwnFolder)
{
    ASSERT_TRUE(m_core->table(Id::Origin));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath("origin.dbf")));
    EXPECT_TRUE(m_core->handle(Id::AddressAdd)) << "the whole group opens";
    EXPECT_FALSE(QFileInfo::exists(file("origin.dbf")));
}

TEST_F(StoreCoreTest, AKeyRowWriteIsOnDiskWhenItReturns)
{
    addOrigin("1", "Abel");
    addOrigin("2", "Berg");
    ASSERT_TRUE(
        m_core->writeKeyRow(Id::Origin, tag::ID, col::ID, "2", [](rows::FieldWriter &w) { w.text(col::BEZ, "Zorn"); }));
    EXPECT_EQ(originsOnDisk(), (QStringList{"1|Abel", "2|Zorn"}));
}

TEST_F(StoreCoreTest, AKeyRowWriteWithoutTheRowWritesNothing)
{
    addOrigin("1", "Abel");
    bool filled = false;
    EXPECT_FALSE(m_core->writeKeyRow(Id::Origin, tag::ID, col::ID, "7", [&](rows::FieldWriter &) { filled = true; }));
    EXPECT_FALSE(filled);
    EXPECT_EQ(originsOnDisk(), QStringList{"1|Abel"});
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(StoreCoreTest, AFailedKeyRowWriteIsReportedOnce)
{
    addOrigin("1", "Abel");
    addOrigin("2", "Berg");
    // The ID tag is unique: giving row 2 the key of row 1 is refused.
    EXPECT_FALSE(m_core->writeKeyRow(Id::Origin, tag::ID, col::ID, "2",
                                     [](rows::FieldWriter &w) { w.text(col::ID, "1").text(col::BEZ, "Zorn"); }));
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings.first().contains("origin.dbf"));
    EXPECT_TRUE(m_reporter.warnings.first().contains("Schlüssel schon vergeben")) << m_reporter.warnings.first().toStdString();
}

TEST_F(StoreCoreTest, APositionGuardGivesBackTagAndRow)
{
    addOrigin("1", "Abel");
    addOrigin("2", "Berg");
    xbase::Table *origins = m_core->findKey(Id::Origin, tag::ID, col::ID, "2");
    ASSERT_TRUE(origins);
    origins->selectTag(origins->tagIndex(tag::BEZ));
    {
        const rows::PositionGuard keep(*origins);
        origins->selectTag(-1);
        for (xbase::Status s = origins->top(); s == xbase::Status::Ok; s = origins->skip(1)) {
        }
    }
    EXPECT_EQ(origins->selectedTag(), origins->tagIndex(tag::BEZ));
    EXPECT_EQ(rows::text(*origins, col::BEZ), "Berg");
}

TEST_F(StoreCoreTest, ReadingAColumnTheTableLacksFailsLoudly)
{
    QStringList heard;
    rows::setUnknownColumnHandler([&](const QString &table, const QString &column) { heard << table + ":" + column; });
    addOrigin("1", "Abel");
    const xbase::Table *origins = m_core->findKey(Id::Origin, tag::ID, col::ID, "1");
    ASSERT_TRUE(origins);
    EXPECT_EQ(rows::text(*origins, col::SEX), "");
    EXPECT_EQ(heard, QStringList{"origin.dbf:SEX"});
}

TEST_F(StoreCoreTest, TheInfoTableHoldsOneRowPerKey)
{
    m_core->setInfo("CLAN_MAN", "vom Bach");
    m_core->setInfo("CLAN_MAN", "vom Berg");
    EXPECT_EQ(m_core->info("CLAN_MAN"), "vom Berg");
    EXPECT_TRUE(m_core->info("OTHER").isNull());
    EXPECT_EQ(m_core->handle(Id::Inforp)->recordCount(), 1);
}

namespace {

struct FailedStep
{
    const char *name;
    std::function<bool(StoreCore &)> run;
    QStringList onDisk; // what the origins hold afterwards
};

class StoreCoreFailedWrite : public StoreCoreTest, public ::testing::WithParamInterface<FailedStep>
{
};

} // namespace

// The engine's next write fails: the operation says so and the user hears of it once.
TEST_P(StoreCoreFailedWrite, IsReportedOnce)
{
    addOrigin("1", "Abel");
    addOrigin("2", "Berg");
    ASSERT_TRUE(m_core->findKey(Id::Origin, tag::ID, col::ID, "2"));
    ASSERT_TRUE(m_core->markDeleted(Id::Origin));
    ASSERT_TRUE(m_reporter.warnings.isEmpty());
    xbase::DiskFile::failWriteAfter(1);
    const bool done = GetParam().run(*m_core);
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_FALSE(done);
    ASSERT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();
    EXPECT_TRUE(m_reporter.warnings.first().contains("origin.dbf")) << m_reporter.warnings.first().toStdString();
    EXPECT_EQ(originsOnDisk(), GetParam().onDisk);
}

// What could not be written stays unwritten: neither a read of the row nor the
// next move of the table writes it after the failure was told.
TEST_P(StoreCoreFailedWrite, IsNotWrittenByALaterMove)
{
    addOrigin("1", "Abel");
    addOrigin("2", "Berg");
    ASSERT_TRUE(m_core->findKey(Id::Origin, tag::ID, col::ID, "2"));
    ASSERT_TRUE(m_core->markDeleted(Id::Origin));
    xbase::DiskFile::failWriteAfter(1);
    EXPECT_FALSE(GetParam().run(*m_core));
    xbase::DiskFile::failWriteAfter(0);
    const xbase::Table *first = m_core->findKey(Id::Origin, tag::ID, col::ID, "1");
    ASSERT_TRUE(first);
    EXPECT_EQ(rows::text(*first, col::BEZ), "Abel");
    addOrigin("5", "Ende");
    EXPECT_EQ(originsOnDisk(), GetParam().onDisk + QStringList{"5|Ende"});
    EXPECT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StoreCoreFailedWrite,
    ::testing::Values(
        FailedStep{"Append",
                   [](StoreCore &core) {
                       return core.appendRow(Id::Origin,
                                             [](rows::FieldWriter &w) { w.text(col::ID, "3").text(col::BEZ, "Cron"); });
                   },
                   {"1|Abel"}},
        FailedStep{"Write",
                   [](StoreCore &core) {
                       return core.writeKeyRow(Id::Origin, tag::ID, col::ID, "1",
                                               [](rows::FieldWriter &w) { w.text(col::BEZ, "Zorn"); });
                   },
                   {"1|Abel"}},
        FailedStep{"Delete",
                   [](StoreCore &core) {
                       return core.findKey(Id::Origin, tag::ID, col::ID, "1") && core.markDeleted(Id::Origin);
                   },
                   {"1|Abel"}},
        FailedStep{"Pack", [](StoreCore &core) { return core.packTable(Id::Origin, false); }, {"1|Abel"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StoreCoreTest, ARowWithATextTheCodePageCannotHoldStaysAsItWas)
{
    addOrigin("1", "Abel");
    // The first column is written before the refused one; neither may stay.
    EXPECT_FALSE(m_core->writeKeyRow(Id::Origin, tag::ID, col::ID, "1", [](rows::FieldWriter &w) {
        w.text(col::CLAN, "Neu").text(col::BEZ, QStringLiteral("Żółć")).text(col::ORT, "Ort");
    }));
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings.first().contains(QStringLiteral("„Ż“"))) << m_reporter.warnings.first().toStdString();
    const xbase::Table *row = m_core->findKey(Id::Origin, tag::ID, col::ID, "1");
    ASSERT_TRUE(row);
    EXPECT_EQ(rows::text(*row, col::CLAN), QString());
    EXPECT_EQ(rows::text(*row, col::ORT), QString());
    EXPECT_FALSE(m_core->appendRow(Id::Origin, [](rows::FieldWriter &w) { w.text(col::ID, "2").text(col::BEZ, "猫"); }));
    EXPECT_EQ(originsOnDisk(), QStringList{"1|Abel"});

    EXPECT_TRUE(m_core->writeKeyRow(Id::Origin, tag::ID, col::ID, "1",
                                    [](rows::FieldWriter &w) { w.text(col::BEZ, QStringLiteral("Šárka €")); }));
    EXPECT_EQ(originsOnDisk(), QStringList{QStringLiteral("1|Šárka €")});
}

// A count lowered by damage is told once; the rows beyond it stay in the file.
TEST_F(StoreCoreTest, BytesBeyondTheCountAreReportedOnceAndKept)
{
    for (int i = 1; i <= 5; ++i)
        addOrigin(QString::number(i), QStringLiteral("Ort %1").arg(i));
    m_core.reset();
    QFile file(m_dir.filePath("origin.dbf"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[4] = 2; // the count, little-endian
    file.seek(0);
    file.write(bytes);
    file.close();

    m_core = std::make_unique<StoreCore>(m_dir.path());
    m_core->setReporter(&m_reporter);
    ASSERT_TRUE(m_core->table(Id::Origin));
    EXPECT_EQ(m_core->table(Id::Origin)->recordCount(), 2);
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings.first().contains("origin.dbf"));
    EXPECT_TRUE(m_reporter.warnings.first().contains(QStringLiteral("beschädigt")));
    m_core.reset();
    QFile after(m_dir.filePath("origin.dbf"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

// Another program copies an older file over an open table: told once, and
// the store answers from the file as it now is.
TEST_F(StoreCoreTest, ATableChangedByAnotherProgramIsToldOnceAndReadAnew)
{
    addOrigin("1", "Abel");
    ASSERT_TRUE(m_core->table(Id::Origin)->flush());
    const QString older = m_dir.filePath("older.dbf");
    ASSERT_TRUE(QFile::copy(m_dir.filePath("origin.dbf"), older));
    addOrigin("2", "Berg");
    ASSERT_TRUE(m_core->table(Id::Origin)->flush());
    QThread::msleep(20);
    ASSERT_EQ(QProcess::execute("cp", {older, m_dir.filePath("origin.dbf")}), 0);
    QThread::msleep(20);
    EXPECT_EQ(m_core->table(Id::Origin)->top(), xbase::Status::Ok);
    EXPECT_EQ(m_core->table(Id::Origin)->recordCount(), 1);
    (void)m_core->table(Id::Origin);
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings.first().contains(QStringLiteral("anderen Programm")));
}

namespace {

// What index_dump lists for a character tag of a table, taken from its rows:
// "key recno" in key order (the key without its trailing blanks; a unique tag
// holds the first row of each key), then the total.
QStringList expectedListing(xbase::Table &t, const xbase::TagSpec &tag)
{
    QList<int> fields;
    for (const QString &name : tag.expression.split(QLatin1Char('+')))
        fields.append(t.fieldIndex(name.trimmed()));
    std::vector<std::pair<QByteArray, int>> entries;
    for (int recno = 1; recno <= t.recordCount(); ++recno) {
        t.go(recno);
        QByteArray key;
        for (int field : fields)
            key += t.raw(field);
        entries.emplace_back(key, recno);
    }
    std::sort(entries.begin(), entries.end());
    QStringList lines;
    QByteArray last;
    for (const auto &[key, recno] : entries) {
        if (tag.unique && !lines.isEmpty() && key == last)
            continue;
        last = key;
        QByteArray shown = key;
        while (shown.endsWith(' '))
            shown.chop(1);
        lines << QString::fromLatin1(shown) + QStringLiteral(" %1").arg(recno);
    }
    return lines << QStringLiteral("Total records: %1").arg(lines.size());
}

QStringList indexDump(const QString &cdx, const QString &tag)
{
    QProcess dump;
    dump.start(QStringLiteral("/usr/bin/index_dump"), {QStringLiteral("--type=char"), QStringLiteral("-n"), cdx, tag});
    if (!dump.waitForFinished(60000) || dump.exitCode() != 0)
        return {QStringLiteral("ERROR: ") + QString::fromLatin1(dump.readAllStandardError())};
    return QString::fromLatin1(dump.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each operation runs in a child that is killed as soon as it returns: what
// index_dump then reads of every tag, with nothing opened in between, are the rows.
TEST_F(StoreCoreTest, EveryTagOnDiskMatchesTheRowsAfterEachOperationAndAKill)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/index_dump")).isExecutable())
        GTEST_SKIP() << "index_dump (libdbd-xbase-perl) is not installed";
    const char *places[] = {"BERLIN", "ULM", "KIEL", "BONN", "ESSEN"};
    for (int i = 1; i <= 300; ++i) {
        ASSERT_TRUE(m_core->appendRow(Id::Origin, [&](rows::FieldWriter &w) {
            w.text(col::ID, QString::number(i))
                .text(col::BEZ, QStringLiteral("Zucht %1").arg(i * 37 % 101))
                .text(col::NACHNAME, QStringLiteral("N%1").arg(i * 13 % 97))
                .text(col::VORNAME, QStringLiteral("V%1").arg(i % 7))
                .text(col::ORT, QString::fromLatin1(places[i % 5]));
        }));
    }
    m_core.reset();

    using Operation = std::function<bool(StoreCore &)>;
    const std::pair<const char *, Operation> operations[] = {
        {"add", [](StoreCore &core) {
             return core.appendRow(Id::Origin, [](rows::FieldWriter &w) {
                 w.text(col::ID, "900").text(col::NACHNAME, "AAA").text(col::ORT, "ZWICKAU").text(col::BEZ, "Neu");
             });
         }},
        {"change", [](StoreCore &core) {
             return core.writeKeyRow(Id::Origin, tag::ID, col::ID, "17", [](rows::FieldWriter &w) {
                 w.text(col::NACHNAME, "ZZZ").text(col::ORT, "AACHEN").text(col::PLZ, "52062");
             });
         }},
        {"delete", [](StoreCore &core) { return core.dropKeyRow(Id::Origin, tag::ID, col::ID, "42", false); }},
        {"pack", [](StoreCore &core) {
             return core.findKey(Id::Origin, tag::ID, col::ID, "99") && core.markDeleted(Id::Origin)
                    && core.packTable(Id::Origin, true);
         }},
    };
    const QString cdx = m_dir.filePath("origin.cdx");
    for (const auto &[name, operation] : operations) {
        const pid_t child = ::fork();
        if (child == 0) {
            RecordingReporter reporter;
            StoreCore core(m_dir.path());
            core.setReporter(&reporter);
            if (!operation(core))
                ::_exit(3);
            ::raise(SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << name << ": status " << status;

        QStringList listed;
        const auto tags = xbase::CdxTagReader::read(cdx);
        ASSERT_TRUE(tags) << name;
        for (const xbase::TagSpec &tag : tags.value())
            listed << tag.name << indexDump(cdx, tag.name);

        // The rows, read from a copy so that nothing touches the folder.
        QTemporaryDir copy;
        for (const char *file : {"origin.dbf", "origin.cdx", "origin.fpt"})
            ASSERT_TRUE(QFile::copy(m_dir.filePath(file), copy.filePath(file)));
        auto table = xbase::Table::open(copy.filePath("origin.dbf"));
        ASSERT_TRUE(table) << name;
        QStringList expected;
        for (const xbase::TagSpec &tag : tags.value())
            expected << tag.name << expectedListing(*table.value(), tag);
        EXPECT_EQ(listed, expected) << name;
    }
}

// The engine would cut a text to its column; an amount cut would be another
// amount, so the core refuses it instead, tells it once and leaves the row as it
// was. Blanks at the end are no part of a value.
TEST_F(StoreCoreTest, AnAmountWiderThanItsColumnIsRefusedNotCut)
{
    ASSERT_TRUE(m_core->appendRow(Id::Originanim, [](rows::FieldWriter &w) { w.text(col::T_ID, "1").amount(col::EURO, "30"); }));
    struct Case
    {
        const char *what;
        QString value;
        bool written;
    };
    const QList<Case> cases{
        {"eleven digits", "99999999999", false},
        {"eight characters fill the column", "123456.5", true},
        {"nine characters", "123456.55", false},
        {"blanks beyond the column", "12.5      ", true},
    };
    QString stored = "30";
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        m_reporter.warnings.clear();
        // A column written before the refused one does not stay either.
        const QString mark = QString::number(i);
        const bool written = m_core->writeKeyRow(Id::Originanim, tag::IDT, col::T_ID, "1", [&](rows::FieldWriter &w) {
            w.text(col::ID, mark).amount(col::EURO, c.value);
        });
        EXPECT_EQ(written, c.written) << c.what;
        if (written)
            stored = c.value.trimmed();
        const xbase::Table *row = m_core->findKey(Id::Originanim, tag::IDT, col::T_ID, "1");
        ASSERT_TRUE(row);
        EXPECT_EQ(rows::text(*row, col::EURO), stored) << c.what;
        EXPECT_EQ(rows::text(*row, col::ID) == mark, c.written) << c.what;
        if (c.written) {
            EXPECT_TRUE(m_reporter.warnings.isEmpty()) << c.what;
        } else {
            ASSERT_EQ(m_reporter.warnings.size(), 1) << c.what;
            EXPECT_TRUE(m_reporter.warnings.first().contains(
                QStringLiteral("EURO: \"%1\" ist länger als die 8 Zeichen des Felds").arg(c.value)))
                << m_reporter.warnings.first().toStdString();
        }
    }
    EXPECT_FALSE(m_core->appendRow(Id::Originanim, [](rows::FieldWriter &w) { w.text(col::T_ID, "2").amount(col::EURO, "123456789"); }));
}

// The first write of a new folder creates the table: when that fails, a
// window's write check learns of it, and the user is told once.
TEST_F(StoreCoreTest, ATableThatCannotBeCreatedIsAFailedWriteOfANewKey)
{
    ASSERT_TRUE(m_core->table(Id::Inforp));
    const quint64 before = m_core->failedWrites();
    xbase::DiskFile::failWriteAfter(1);
    const auto key = m_core->appendWithNewKey(store::IdCounter::Nottier, [](rows::FieldWriter &) {});
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_FALSE(key);
    EXPECT_EQ(m_core->failedWrites(), before + 1);
    EXPECT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();
}

// The mark is written, the pack fails: the row stays marked, and the next drop
// of it finishes the pack instead of finding nothing left to mark.
TEST_F(StoreCoreTest, ADropWhosePackFailedIsFinishedByTheNextDrop)
{
    addOrigin("1", "Abel");
    addOrigin("2", "Berg");
    xbase::DiskFile::failWriteAfter(2);
    EXPECT_FALSE(m_core->dropKeyRow(Id::Origin, tag::ID, col::ID, "1", false));
    xbase::DiskFile::failWriteAfter(0);
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_core->dropKeyRow(Id::Origin, tag::ID, col::ID, "1", false));
    EXPECT_EQ(originsOnDisk(), QStringList{"2|Berg"});
    EXPECT_FALSE(m_core->findKey(Id::Origin, tag::ID, col::ID, "1"));
}

// Making a table on its first use within a transaction is one of the
// transaction's writes: once the user has been told that it failed, the
// transaction is taken back, or a dialog would report a failure and close
// with its whole save stored (a later write of the transaction making the
// table after all).
TEST_F(StoreCoreTest, ATableThatCouldNotBeMadeWithinATransactionTakesItBack)
{
    m_core->beginTransaction();
    xbase::DiskFile::failWriteAfter(1);
    EXPECT_FALSE(m_core->hasKey(Id::Origin, tag::ID, col::ID, "1"));
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << "told once the change is over, not while it is open";
    m_core->appendRow(Id::Origin, [](rows::FieldWriter &w) { w.text(col::ID, "1").text(col::BEZ, "Abel"); });
    EXPECT_FALSE(m_core->endTransaction()) << "told of a failed write, kept all the same";
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("origin.dbf")));
    EXPECT_EQ(m_reporter.warnings.size(), 1) << m_reporter.warnings.join('\n').toStdString();
}
