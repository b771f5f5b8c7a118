/*
 * Helpers shared by the engine tests: paths in the test's home folder, reading and writing whole
 * files, running external programs and python3, building the people table, and running work in a
 * forked child that is killed at a chosen file step. dbfreadRows reads a table through
 * python3-dbfread. DeferRecordsFrom swaps a static threshold of TableImpl for its own lifetime and
 * puts the old value back when it ends.
 */
#include "XbaseTestFiles.h"

#include "DiskFile.h"
#include "TableImpl.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace xbasetest {

QString path(const QString &name)
{
    return testenv::home() + QLatin1Char('/') + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT here ends only this helper, so the caller carries on after a failed write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout after 60 s, a failed start or a nonzero exit code all yield "ERROR: " followed by
    // stderr.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("ERROR: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLatin1(process.readAllStandardOutput());
}

QString python(const QString &script, const QStringList &arguments)
{
    return run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
}

QList<xbase::FieldSpec> peopleFields()
{
    using xbase::FieldType;
    return {{"NAME", FieldType::Character, 12, 0},
            {"VORNAME", FieldType::Character, 8, 0},
            {"GEB", FieldType::Date, 10, 0},
            {"BEM", FieldType::Memo, 40, 0}};
}

std::unique_ptr<xbase::Table> createPeople(const QString &file, const QList<xbase::TagSpec> &tags)
{
    auto table = xbase::Table::create(path(file), peopleFields(), tags);
    // EXPECT rather than ASSERT: the failure is recorded and nullptr is returned, so callers must
    // check it.
    EXPECT_TRUE(table) << qPrintable(table ? QString() : table.error().text + table.error().detail);
    return table ? std::move(table.value()) : nullptr;
}

QList<xbase::TagSpec> peopleTags()
{
    return {{"NAME TAG", "NAME + VORNAME", false}, {"GEB TAG", "GEB", false}, {"VOR TAG", "VORNAME", true}};
}

xbase::Status addPerson(xbase::Table &table, const QString &name, const QString &first, const QByteArray &born,
                        const QString &memo)
{
    // The fields are filled between appendStart and append, and the memo is set only when it is
    // not empty.
    table.appendStart();
    table.blank();
    table.assign("NAME", name);
    table.assign("VORNAME", first);
    table.assign("GEB", QString::fromLatin1(born));
    if (!memo.isEmpty())
        table.setMemo(table.fieldIndex("BEM"), memo);
    return table.append();
}

bool killedAt(const std::function<void()> &work, const char *step, int occurrence)
{
    // The child leaves through _exit so that it never runs the parent's test teardown. The parent
    // returns true only when the child died by SIGKILL.
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        xbase::DiskFile::setStepHook([&](const char *name) {
            if (std::strcmp(name, step) == 0 && ++seen == occurrence)
                ::raise(SIGKILL);
        });
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QStringList dbfreadRows(const QString &file)
{
    const QString out = python(QStringLiteral(R"(
import sys
from dbfread import DBF
t = DBF(sys.argv[1], encoding='latin-1')
assert len(t.records) + len(t.deleted) == t.header.numrecords, 'count and end marker disagree'
for r in t.records:
    print('%s|%s' % (r['NAME'], (r.get('BEM') or '')[:20]))
)"), {file});
    if (out.startsWith(QLatin1String("ERROR")))
        return {out};
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The previous threshold is kept so the destructor restores it, and nested instances unwind in
// reverse order.
DeferRecordsFrom::DeferRecordsFrom(qint64 bytes) : m_before(xbase::TableImpl::deferRecordsFrom)
{
    xbase::TableImpl::deferRecordsFrom = bytes;
}

DeferRecordsFrom::~DeferRecordsFrom()
{
    xbase::TableImpl::deferRecordsFrom = m_before;
}

} // namespace xbasetest
