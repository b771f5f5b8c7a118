// A child process appends rows (the index following by its pages), changes
// memos, deletes and packs and compacts memos on one table, reporting each change once the engine has acknowledged
// it, and is killed with SIGKILL at a random file step: a write, a rename, an
// intent record or a replacement. After every kill the table must read back
// with the engine and with python3-dbfread alike, hold every acknowledged
// change, and the change in flight either wholly or not at all.
#include "XbaseTestFiles.h"

#include "ChildRun.h"
#include "DiskFile.h"
#include "Table.h"

#include <QMap>
#include <QRandomGenerator>

#include <csignal>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

using Rows = QMap<QString, QString>; // NAME -> memo of every active row

constexpr int Rounds = 60;

const char *ReadScript = R"(
import sys
from dbfread import DBF
t = DBF(sys.argv[1], encoding='latin-1')
assert len(t.records) + len(t.deleted) == t.header.numrecords, 'count and end marker disagree'
for r in t.records:
    print('%s\t%s' % (r['NAME'], r['BEM'] or ''))
)";

Rows engineRows()
{
    Rows rows;
    auto table = Table::open(path("people.dbf"));
    EXPECT_TRUE(table) << qPrintable(table ? QString() : table.error().text + table.error().detail);
    if (!table)
        return rows;
    Table &t = *table.value();
    // What a kill of this engine leaves is finished or dropped, never taken for damage.
    for (const Error &notice : t.takeNotices())
        ADD_FAILURE() << qPrintable(notice.text + QStringLiteral(": ") + notice.detail);
    for (Status s = t.top(); s == Status::Ok; s = t.skip()) {
        if (!t.isDeleted())
            rows[t.str(0).trimmed()] = t.memo(3);
    }
    EXPECT_TRUE(t.close());
    return rows;
}

Rows dbfreadRows()
{
    Rows rows;
    const QString out = python(QString::fromLatin1(ReadScript), {path("people.dbf")});
    EXPECT_FALSE(out.startsWith(QLatin1String("ERROR"))) << qPrintable(out);
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        rows[line.left(tab)] = line.mid(tab + 1);
    }
    return rows;
}

// One change: "A name memo" append, "M name memo" memo change, "D name"
// delete and pack, "C" memo compaction.
struct Change
{
    char kind = 'C';
    QString name;
    QString memo;

    QByteArray line() const { return QByteArray(1, kind) + '\t' + name.toLatin1() + '\t' + memo.toLatin1() + '\n'; }
    static Change parse(const QByteArray &line)
    {
        const QList<QByteArray> parts = line.split('\t');
        return {parts.value(0).isEmpty() ? char(0) : parts[0][0], QString::fromLatin1(parts.value(1)), QString::fromLatin1(parts.value(2))};
    }
    void applyTo(Rows &rows) const
    {
        if (kind == 'A' || kind == 'M')
            rows[name] = memo;
        else if (kind == 'D')
            rows.remove(name);
    }
};

bool seekName(Table &t, const QString &name)
{
    for (Status s = t.top(); s == Status::Ok; s = t.skip()) {
        if (!t.isDeleted() && t.str(0).trimmed() == name)
            return true;
    }
    return false;
}

bool perform(Table &t, const Change &change)
{
    switch (change.kind) {
    case 'A':
        return addPerson(t, change.name, change.name, "20200101", change.memo) == Status::Ok && t.writeIndex()
               && t.flush();
    case 'M':
        return seekName(t, change.name) && t.setMemo(3, change.memo) == Status::Ok && t.writeIndex() && t.flush();
    case 'D':
        return seekName(t, change.name) && t.deleteRecord() == Status::Ok && t.pack() == Status::Ok;
    default:
        return t.memoCompress() == Status::Ok;
    }
}

Change randomChange(QRandomGenerator &random, const Rows &rows, int round, int index)
{
    const QString memo = QStringLiteral("m%1.%2 ").arg(round).arg(index).repeated(1 + random.bounded(40));
    const int pick = random.bounded(10);
    if (rows.size() < 3 || pick < 4)
        return {'A', QStringLiteral("R%1_%2").arg(round).arg(index), memo};
    const QString name = rows.keys().at(random.bounded(int(rows.size())));
    if (pick < 7)
        return {'M', name, memo};
    if (pick < 9)
        return {'D', name, {}};
    return {'C', {}, {}};
}

// The child: begins each change with "B" and reports it with "K" once acknowledged.
[[noreturn]] void child(int out, quint32 seed, int round, const Rows &rows, const char *step, int occurrence)
{
    int seen = 0;
    xbase::DiskFile::setStepHook([&](const char *name) {
        if (std::strcmp(name, step) == 0 && ++seen == occurrence)
            ::raise(SIGKILL);
    });
    QRandomGenerator random(seed);
    auto table = Table::open(path("people.dbf"));
    if (!table)
        ::_exit(2);
    Rows current = rows;
    for (int index = 0; index < 12; ++index) {
        const Change change = randomChange(random, current, round, index);
        const QByteArray begin = "B" + change.line();
        (void)!::write(out, begin.constData(), size_t(begin.size()));
        if (!perform(*table.value(), change))
            ::_exit(3);
        (void)!::write(out, "K\n", 2);
        change.applyTo(current);
    }
    ::_exit(table.value()->close() ? 0 : 4);
}

} // namespace

TEST(KillLoop, EveryAcknowledgedChangeSurvivesKillsAtEveryKindOfStep)
{
    createPeople("people.dbf", peopleTags())->close();
    Rows rows;
    QRandomGenerator random(20261212);
    const char *steps[] = {"write", "write", "write", "rename", "intent", "replace"};
    int kills = 0;
    for (int round = 0; round < Rounds; ++round) {
        const auto [step, occurrence, seed] = KillPoint::next(random, steps, 60, 3);
        const ChildRun run = ChildRun::run([&](int out) { child(out, seed, round, rows, step, occurrence); });
        const bool killed = run.killed();
        ASSERT_TRUE(killed || run.exitedCleanly())
            << "round " << round << ", status " << run.status << ": " << run.report.constData();
        kills += killed;

        std::optional<Change> inFlight;
        if (const auto begun = run.readChanges(
                [&](const QByteArray &change, const QByteArray &) { Change::parse(change).applyTo(rows); }))
            inFlight = Change::parse(*begun);
        const Rows found = engineRows();
        Rows withChange = rows;
        if (inFlight)
            inFlight->applyTo(withChange);
        ASSERT_TRUE(found == rows || found == withChange)
            << "round " << round << ", killed at " << step << " " << occurrence << ": " << found.size() << " rows, "
            << rows.size() << " acknowledged";
        rows = found;
        EXPECT_EQ(dbfreadRows(), found) << "round " << round;
    }
    EXPECT_GT(kills, Rounds / 2);
    EXPECT_GT(rows.size(), 5);
}
