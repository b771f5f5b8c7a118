// A child process adds stock animals, gives them remarks (memos), renames them,
// deletes them (packs and memo compaction) through the data store, reporting each
// operation once it has returned, and is killed with SIGKILL at a random file
// step. After every kill every table must read back with python3-dbfread and
// with the engine, hold every operation that returned, the one in flight wholly
// or not at all, no memo block shared by two rows, and tags that agree with a
// rebuild from the rows; then the store opens the folder and reads the same.
#include "AppPaths.h"
#include "BulkWrite.h"
#include "COLOR_.h"
#include "ChildRun.h"
#include "DiskFile.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreHusbandry.h"
#include "StoreReporter.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "Table.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

using xbase::Status;
using xbase::Table;

namespace {

constexpr int Rounds = 25;

struct Animal
{
    QString id;
    QString remark;
    bool operator==(const Animal &) const = default;
};
using Animals = QMap<QString, Animal>; // by name

// Every table through python3-dbfread: counts agree with the rows, memos read,
// no memo block referred to by two rows (deleted rows included); then the
// animals with their remarks.
const char *ReadScript = R"(
import glob, os, sys
from dbfread import DBF
for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.dbf'))):
    t = DBF(path, encoding='latin-1')
    rows = len(t.records) + len(t.deleted)
    # Before the engine opened it again, an append cut short may show one row beyond the
    # count, or, its count written but not yet its first byte, end one row before it.
    # "opened" means the tables of the animals alone (engineAnimals).
    opened = sys.argv[2] == 'opened' and os.path.basename(path) in ('basis.dbf', 'bem.dbf')
    extra = 0 if opened else 1
    assert t.header.numrecords - extra <= rows <= t.header.numrecords + extra, path + ': count and rows disagree'
    memos = [f.name for f in t.fields if f.type == 'M']
    if not memos:
        continue
    raw = DBF(path, encoding='latin-1', raw=True)
    blocks = {}
    for rows in (raw.records, raw.deleted):
        for r in rows:
            for f in memos:
                block = int(r[f].strip() or b'0')
                assert block == 0 or block not in blocks, '%s: block %d shared by two rows' % (path, block)
                blocks[block] = True
remarks = {r['ID'].strip(): r['BEM'] or '' for r in DBF(os.path.join(sys.argv[1], 'bem.dbf'), encoding='latin-1')}
for r in DBF(os.path.join(sys.argv[1], 'basis.dbf'), encoding='latin-1'):
    print('%s\t%s\t%s' % (r['NAME'].strip(), r['ID'].strip(), remarks.get(r['ID'].strip(), '')))
)";

QString dataFolder() { return testenv::home() + QStringLiteral("/data/"); }

// One store operation: "A name" adds, "R name remark" sets the remark, "M name
// new" renames, "X name" deletes the remark, "D name" the animal.
struct Change
{
    char kind = 0;
    QString name;
    QString text;

    QByteArray line() const { return QByteArray(1, kind) + '\t' + name.toLatin1() + '\t' + text.toLatin1() + '\n'; }
    static Change parse(const QByteArray &line)
    {
        const QList<QByteArray> parts = line.split('\t');
        return {parts.value(0).isEmpty() ? char(0) : parts[0][0], QString::fromLatin1(parts.value(1)),
                QString::fromLatin1(parts.value(2))};
    }
    // id: the new animal's, for an add.
    void applyTo(Animals &animals, const QString &id = {}) const
    {
        switch (kind) {
        case 'A': animals[name] = {id, {}}; break;
        case 'R': animals[name].remark = text; break;
        case 'M': animals[text] = animals.take(name); break;
        case 'X': animals[name].remark.clear(); break;
        case 'D': animals.remove(name); break;
        default: break;
        }
    }
};

Change randomChange(QRandomGenerator &random, const Animals &animals, int round, int index)
{
    const int pick = random.bounded(10);
    if (animals.size() < 3 || pick < 3)
        return {'A', QStringLiteral("R%1 Tier %2").arg(round).arg(index), {}};
    const QString name = animals.keys().at(random.bounded(int(animals.size())));
    if (pick < 6)
        return {'R', name, QStringLiteral("Bemerkung %1.%2 ").arg(round).arg(index).repeated(1 + random.bounded(30)).trimmed()};
    if (pick < 8)
        return {'M', name, QStringLiteral("R%1 Neu %2").arg(round).arg(index)};
    // The remark goes first, in an operation of its own: keys of deleted animals are given again.
    if (!animals.value(name).remark.isEmpty())
        return {'X', name, {}};
    return {'D', name, {}};
}

class FailOnWarning : public StoreReporter
{
public:
    void warning(const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(title + QStringLiteral(": ") + text));
        ::_exit(3);
    }
    void information(const QString &, const QString &) override {}
    void progressStart(const QString &, const QString &, const QString &, int, int) override {}
    void progressValue(int) override {}
    void progressEnd() override {}
};

bool perform(ObjectDataStore &store, const Change &change, const Animals &animals, QString &newId)
{
    const QString id = animals.value(change.name).id;
    switch (change.kind) {
    case 'A': {
        STAMMTIER_ animal;
        animal.name = change.name;
        animal.sex = QStringLiteral("weiblich");
        animal.birthText = QStringLiteral("01.03.2020");
        COLOR_ colour;
        colour.farbe = QStringLiteral("rot");
        newId = store.stock().addStammtier(animal, colour, false);
        return !newId.isEmpty();
    }
    case 'R': store.husbandry().setBemerkung(id, change.text); return true;
    case 'M': {
        STAMMTIER_ animal = store.stock().getStammtier(id);
        animal.name = change.text;
        store.stock().modStammtier(animal, store.stock().getStammColorPlain(id));
        return true;
    }
    case 'X': return store.husbandry().delBemerkung(id);
    case 'D': return store.stock().delStammtier(id);
    default: return false;
    }
}

// A child's store, opened as the program opens it; the child is killed at the
// occurrence-th file step of the kind and ends itself at any warning.
ObjectDataStore &openStoreToBeKilled(const char *step, int occurrence)
{
    xbase::DiskFile::setStepHook([step, occurrence, seen = 0](const char *name) mutable {
        if (std::strcmp(name, step) == 0 && ++seen == occurrence)
            ::raise(SIGKILL);
    });
    static FailOnWarning reporter;
    ObjectDataStore &store = ObjectDataStore::instance();
    store.setReporter(&reporter);
    store.resetCodeBase();
    store.openDatabase();
    return store;
}

// The child: begins each operation with "B" and reports it with "K" once it returned.
[[noreturn]] void child(int out, quint32 seed, int round, Animals animals, const char *step, int occurrence)
{
    ObjectDataStore &store = openStoreToBeKilled(step, occurrence);
    QRandomGenerator random(seed);
    for (int index = 0; index < 10; ++index) {
        const Change change = randomChange(random, animals, round, index);
        const QByteArray begin = "B" + change.line();
        (void)!::write(out, begin.constData(), size_t(begin.size()));
        QString id;
        if (!perform(store, change, animals, id))
            ::_exit(4);
        const QByteArray done = "K\t" + id.toLatin1() + '\n';
        (void)!::write(out, done.constData(), size_t(done.size()));
        change.applyTo(animals, id);
    }
    ::_exit(store.closeDatabase() ? 0 : 5);
}

// The child of a bulk write: adds animals in one bulk write, reporting each
// addition once it returned, then ends the bulk write.
[[noreturn]] void bulkChild(int out, int round, const char *step, int occurrence)
{
    ObjectDataStore &store = openStoreToBeKilled(step, occurrence);
    {
        BulkWrite bulk(store);
        for (int index = 0; index < 12; ++index) {
            const Change change{'A', QStringLiteral("B%1 Tier %2").arg(round).arg(index), {}};
            const QByteArray begin = "B" + change.line();
            (void)!::write(out, begin.constData(), size_t(begin.size()));
            QString id;
            if (!perform(store, change, {}, id))
                ::_exit(4);
            const QByteArray done = "K\t" + id.toLatin1() + '\n';
            (void)!::write(out, done.constData(), size_t(done.size()));
        }
        if (!bulk.finish())
            ::_exit(6);
    }
    ::_exit(store.closeDatabase() ? 0 : 5);
}

QString python(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    process.waitForFinished(60000);
    if (process.exitCode() != 0)
        return QStringLiteral("ERROR ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromLatin1(process.readAllStandardOutput());
}

// state: "killed" as the kill left the files, or "opened" after the engine opened them.
Animals dbfreadAnimals(const QString &state)
{
    const QString out = python({QStringLiteral("-c"), QString::fromLatin1(ReadScript), dataFolder(), state});
    EXPECT_FALSE(out.startsWith(QLatin1String("ERROR"))) << qPrintable(out);
    Animals animals;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char('\t'));
        animals[parts.value(0)] = {parts.value(1), parts.value(2)};
    }
    return animals;
}

QString describe(const Animals &animals)
{
    QStringList lines;
    for (auto it = animals.cbegin(); it != animals.cend(); ++it)
        lines.append(it.key() + QLatin1Char('=') + it->id + QLatin1Char('/') + it->remark.left(20));
    return lines.join(QStringLiteral(", "));
}

// The animals with their remarks as the engine reads them; opening drops an append cut short.
Animals engineAnimals()
{
    Animals animals;
    auto remarks = Table::open(dataFolder() + QStringLiteral("bem.dbf"));
    auto basis = Table::open(dataFolder() + QStringLiteral("basis.dbf"));
    EXPECT_TRUE(remarks && basis);
    if (!remarks || !basis)
        return animals;
    QMap<QString, QString> remarkOf;
    Table &r = *remarks.value();
    for (Status s = r.top(); s == Status::Ok; s = r.skip()) {
        if (!r.isDeleted())
            remarkOf[r.str(r.fieldIndex(QStringLiteral("ID"))).trimmed()] = r.memo(r.fieldIndex(QStringLiteral("BEM")));
    }
    Table &b = *basis.value();
    for (Status s = b.top(); s == Status::Ok; s = b.skip()) {
        const QString id = b.str(QStringLiteral("ID")).trimmed();
        if (!b.isDeleted())
            animals[b.str(QStringLiteral("NAME")).trimmed()] = {id, remarkOf.value(id)};
    }
    EXPECT_TRUE(r.close() && b.close());
    return animals;
}

// The record order of every tag.
QList<QList<int>> tagOrders(Table &t)
{
    QList<QList<int>> orders;
    for (int tag = 0; tag < t.tagCount(); ++tag) {
        t.selectTag(tag);
        QList<int> order;
        for (Status s = t.top(); s == Status::Ok; s = t.skip())
            order.append(t.recno());
        orders.append(order);
    }
    return orders;
}

// Every table opens with the engine and its tags, as the next open takes them,
// agree with tags rebuilt from its rows; on a copy, so the folder stays as the kill left it.
void expectEveryTableOpensWithRightTags(int round)
{
    QTemporaryDir scratch;
    const QFileInfoList files = QDir(dataFolder()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files)
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), scratch.filePath(file.fileName())));
    for (const QFileInfo &file : files) {
        if (file.suffix() != QLatin1String("dbf"))
            continue;
        auto table = Table::open(scratch.filePath(file.fileName()));
        ASSERT_TRUE(table) << "round " << round << ": " << qPrintable(file.fileName() + table.error().detail);
        Table &t = *table.value();
        const QList<QList<int>> opened = tagOrders(t);
        ASSERT_EQ(t.reindex(), Status::Ok) << qPrintable(t.lastError());
        EXPECT_EQ(opened, tagOrders(t)) << "round " << round << ": " << qPrintable(file.fileName());
        for (const QList<int> &order : opened)
            EXPECT_EQ(order.size(), t.recordCount()) << qPrintable(file.fileName());
        EXPECT_TRUE(t.close());
    }
}

// The store reads what the files hold.
void expectTheStoreReads(const Animals &animals, int round)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.resetCodeBase();
    store.openDatabase();
    EXPECT_EQ(store.stockNames().countStammtiere(), animals.size()) << "round " << round;
    for (auto it = animals.cbegin(); it != animals.cend(); ++it) {
        EXPECT_EQ(store.stock().getStammtier(it->id).name, it.key()) << "round " << round;
        EXPECT_EQ(store.husbandry().getBemerkung(it->id).simplified(), it->remark.simplified()) << "round " << round;
    }
    ASSERT_TRUE(store.closeDatabase());
}

} // namespace

TEST(StoreCrash, EveryReturnedStoreOperationSurvivesAKill)
{
    QDir().mkpath(dataFolder());
    AppPaths::instance().init(dataFolder());
    ObjectDataStore &store = ObjectDataStore::instance();
    store.resetCodeBase();
    store.openDatabase();
    store.openBemerkungTables();
    ASSERT_TRUE(store.closeDatabase());

    Animals animals;
    QRandomGenerator random(20261213);
    const char *steps[] = {"write", "write", "write", "write", "rename", "intent", "replace"};
    int kills = 0;
    for (int round = 0; round < Rounds; ++round) {
        const auto [step, occurrence, seed] = KillPoint::next(random, steps, 80, 4);
        const ChildRun run = ChildRun::run([&](int out) { child(out, seed, round, animals, step, occurrence); });
        const bool killed = run.killed();
        ASSERT_TRUE(killed || run.exitedCleanly())
            << "round " << round << ", status " << run.status << ": " << run.report.constData();
        kills += killed;

        std::optional<Change> inFlight;
        if (const auto begun = run.readChanges([&](const QByteArray &change, const QByteArray &answer) {
                Change::parse(change).applyTo(animals, QString::fromLatin1(answer.mid(1)));
            }))
            inFlight = Change::parse(*begun);
        // A memo file and its table replaced together are a pair again only once the
        // engine finished the replacement its intent record describes.
        const bool replacing = !QDir(dataFolder()).entryList({QStringLiteral(".*.replace")}, QDir::Files | QDir::Hidden).isEmpty();
        const Animals asKilled = replacing ? Animals() : dbfreadAnimals(QStringLiteral("killed"));
        if (!replacing)
            expectEveryTableOpensWithRightTags(round);
        const Animals opened = engineAnimals();
        Animals withChange = animals;
        if (inFlight)
            inFlight->applyTo(withChange, opened.value(inFlight->name).id); // an add's key is the store's
        const QString where = QStringLiteral("round %1, killed at %2 %3").arg(round).arg(step).arg(occurrence);
        // An add cut short before its count shows to this reader alone; the engine's open drops it.
        Animals killedWithChange = animals;
        if (inFlight)
            inFlight->applyTo(killedWithChange, asKilled.value(inFlight->name).id);
        EXPECT_TRUE(replacing || asKilled == animals || asKilled == killedWithChange)
            << qPrintable(where) << ": " << qPrintable(describe(asKilled)) << "\nacknowledged: " << qPrintable(describe(animals));
        ASSERT_TRUE(opened == animals || opened == withChange)
            << qPrintable(where) << ": " << qPrintable(describe(opened)) << "\nacknowledged: " << qPrintable(describe(animals));
        expectEveryTableOpensWithRightTags(round);
        EXPECT_EQ(dbfreadAnimals(QStringLiteral("opened")), opened) << qPrintable(where);
        animals = opened;
        expectTheStoreReads(animals, round);
    }
    EXPECT_GT(kills, Rounds / 2);
    EXPECT_GT(animals.size(), 5);
}

// Additions in one bulk write leave the index files until its end: a kill
// among them leaves every addition that returned in its tables, readable by
// both readers, and index files that the next open builds anew to agree.
TEST(StoreCrash, EveryReturnedAdditionOfABulkWriteSurvivesAKill)
{
    QDir().mkpath(dataFolder());
    AppPaths::instance().init(dataFolder());
    ObjectDataStore &store = ObjectDataStore::instance();
    store.resetCodeBase();
    store.openDatabase();
    store.openBemerkungTables();
    ASSERT_TRUE(store.closeDatabase());
    Animals animals;
    QRandomGenerator random(20261214);
    const char *steps[] = {"write", "write", "write", "rename", "replace"};
    int kills = 0;
    for (int round = 0; round < 12; ++round) {
        const auto [step, occurrence, seed] = KillPoint::next(random, steps, 100, 3);
        const ChildRun run = ChildRun::run([&](int out) { bulkChild(out, round, step, occurrence); });
        const bool killed = run.killed();
        ASSERT_TRUE(killed || run.exitedCleanly())
            << "round " << round << ", status " << run.status << ": " << run.report.constData();
        kills += killed;

        std::optional<Change> inFlight;
        if (const auto begun = run.readChanges([&](const QByteArray &change, const QByteArray &answer) {
                Change::parse(change).applyTo(animals, QString::fromLatin1(answer.mid(1)));
            }))
            inFlight = Change::parse(*begun);
        const QString where = QStringLiteral("round %1, killed at %2 %3").arg(round).arg(step).arg(occurrence);
        expectEveryTableOpensWithRightTags(round);
        const Animals opened = engineAnimals();
        Animals withChange = animals;
        if (inFlight)
            inFlight->applyTo(withChange, opened.value(inFlight->name).id);
        ASSERT_TRUE(opened == animals || opened == withChange)
            << qPrintable(where) << ": " << qPrintable(describe(opened)) << "\nacknowledged: " << qPrintable(describe(animals));
        animals = opened;
        expectTheStoreReads(animals, round); // the store's open finishes what the kill left in every table
        EXPECT_EQ(dbfreadAnimals(QStringLiteral("opened")), opened) << qPrintable(where);
    }
    EXPECT_GT(kills, 6);
    EXPECT_GT(animals.size(), 12);
}
