// Engine benchmarks: a complete walk of a basis.dbf-shaped table (compared with
// python3-dbfread), random exact seeks on small and large tables (through the
// table, and in the tag alone), opening a table with its seven tags against a
// plain read, appends with the index file following each, and the index
// pages one append or one key change writes.
#include "DbfHeader.h"
#include "DiskFile.h"
#include "KeyExpression.h"
#include "RecordBuffer.h"
#include "Table.h"
#include "TagIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

using xbase::FieldType;
using xbase::Status;
using xbase::Table;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QList<xbase::FieldSpec> BasisFields{
    {"ID", FieldType::Character, 7, 0},      {"NAME", FieldType::Character, 50, 0},
    {"CLAN", FieldType::Character, 50, 0},   {"LINIE", FieldType::Character, 30, 0},
    {"SEX", FieldType::Character, 8, 0},     {"BIRTH", FieldType::Date, 8, 0},
    {"HERKUNFT", FieldType::Character, 40, 0}, {"SPECIES", FieldType::Character, 7, 0},
    {"PIX", FieldType::Character, 60, 0},    {"STATUS", FieldType::Character, 2, 0},
    {"BECKEN", FieldType::Character, 7, 0},  {"ZL", FieldType::Character, 7, 0},
    {"COLOR", FieldType::Character, 60, 0},  {"CODE", FieldType::Character, 50, 0},
    {"SPOT", FieldType::Character, 1, 0},    {"EYES", FieldType::Character, 15, 0},
    {"WID", FieldType::Character, 7, 0}};

const QList<xbase::TagSpec> BasisTags{{"NAME TAG", "NAME", false},   {"SEX TAG", "SEX", false},
                                      {"STATUS TAG", "STATUS", false}, {"ID TAG", "ID", false},
                                      {"BECKEN TAG", "BECKEN", false}, {"COLOR TAG", "COLOR", false},
                                      {"HER TAG", "HERKUNFT", false}};

QByteArray padded(const QByteArray &text, int width)
{
    return text.left(width).leftJustified(width, ' ');
}

// Creates the table through the engine, then writes the rows in one go: the
// benchmarks measure reading, not a million single appends.
QString writeTable(const QString &name, const QList<xbase::FieldSpec> &fields, int rows,
                   const std::function<QByteArray(int, const xbase::FieldSpec &)> &value)
{
    const QString file = folder().path() + QLatin1Char('/') + name;
    if (QFile::exists(file))
        return file;
    if (!Table::create(file, fields, {}))
        std::abort();
    QFile out(file);
    if (!out.open(QIODevice::ReadWrite))
        std::abort();
    QByteArray bytes = out.readAll();
    bytes.chop(1); // the end marker
    for (int row = 0; row < rows; ++row) {
        bytes.append(' ');
        for (const auto &field : fields)
            bytes.append(padded(value(row, field), field.type == FieldType::Date ? 8 : field.width));
    }
    bytes.append('\x1A');
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((quint32(rows) >> (8 * i)) & 0xFF);
    out.seek(0);
    out.write(bytes);
    out.flush();
    ::fsync(out.handle()); // on disk before any timing, as a table is in real use
    return file;
}

QString basisTable(int rows = 100000)
{
    const QString name = rows == 100000 ? QStringLiteral("basis.dbf") : QStringLiteral("basis%1.dbf").arg(rows);
    return writeTable(name, BasisFields, rows, [](int row, const xbase::FieldSpec &field) -> QByteArray {
        const QByteArray n = QByteArray::number(row);
        if (field.name == "ID")
            return QByteArray::number(row + 1);
        if (field.name == "NAME")
            return "Tier " + QByteArray::number((row * 7919) % 100000);
        if (field.name == "SEX")
            return QByteArray(row % 2 ? "maennlich" : "weiblich");
        if (field.name == "BIRTH")
            return QByteArray::number(19900101 + (row % 30) * 10000 + (row % 12) * 100 + row % 28);
        if (field.name == "STATUS")
            return QByteArray::number(row % 6);
        if (field.name == "PIX")
            return QByteArray("-1,-1");
        if (field.name == "SPECIES")
            return QByteArray("3");
        return field.name.toLatin1() + " " + n;
    });
}

QString idTable(int rows)
{
    return writeTable(QStringLiteral("ids%1.dbf").arg(rows), {{"ID", FieldType::Character, 7, 0}}, rows,
                      [](int row, const xbase::FieldSpec &) -> QByteArray { return QByteArray::number(row + 1); });
}

qint64 walk(Table &table)
{
    qint64 bytes = 0;
    for (Status s = table.top(); s == Status::Ok; s = table.skip()) {
        for (int f = 0; f < table.fieldCount(); ++f)
            bytes += table.str(f).size();
    }
    return bytes;
}

void BM_WalkBasis(benchmark::State &state)
{
    const QString file = basisTable();
    for (auto _ : state) {
        auto table = Table::open(file, {});
        benchmark::DoNotOptimize(walk(*table.value()));
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_WalkBasis)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 100,000 IDs of an ID table, at random, as the ID field holds them.
template<class Text> QList<Text> randomIds(int rows)
{
    QList<Text> keys;
    QRandomGenerator random(42);
    for (int i = 0; i < 100000; ++i)
        keys.append(Text::number(random.bounded(rows) + 1).leftJustified(7, ' '));
    return keys;
}

void BM_RandomExactSeeks(benchmark::State &state)
{
    const int rows = int(state.range(0));
    auto table = Table::open(idTable(rows), {{"ID TAG", "ID", false}});
    Table &t = *table.value();
    t.selectTag(0);
    const QList<QString> keys = randomIds<QString>(rows);
    for (auto _ : state) {
        int found = 0;
        for (const QString &key : keys)
            found += t.seek(key) == Status::Ok;
        if (found != keys.size())
            state.SkipWithError("a key was not found");
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK(BM_RandomExactSeeks)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The search in the tag alone, on keys already in the tag's bytes: what a
// seek costs beyond the cursor and the key conversion.
void BM_TagLowerBound(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QByteArray bytes;
    for (int row = 0; row < rows; ++row)
        bytes += ' ' + QByteArray::number(row + 1).leftJustified(7, ' ');
    xbase::RecordBuffer records;
    records.reset(8, bytes, rows);
    const auto expression = xbase::KeyExpression::parse("ID", {xbase::DbfField{"ID", 'C', 7, 0, 1}}).value();
    xbase::TagIndex tag("ID TAG", expression, false, records);
    tag.rebuild();
    const QList<QByteArray> keys = randomIds<QByteArray>(rows);
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QByteArray &key : keys)
            sum += tag.recnoAt(tag.lowerBound(key));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK(BM_TagLowerBound)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_OpenPlain(benchmark::State &state)
{
    const QString file = basisTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(Table::open(file, {}).value()->recordCount());
}
BENCHMARK(BM_OpenPlain)->Unit(benchmark::kMillisecond);

QString indexOf(const QString &table)
{
    return table.left(table.size() - 3) + QStringLiteral("cdx");
}

// The floor of an open: the table and its index file read once, whole.
void BM_ReadTableAndIndexFiles(benchmark::State &state)
{
    const QString file = basisTable();
    (void)Table::open(file, BasisTags); // the index file is written once
    // One buffer for both, its pages touched before timing: the reads alone are measured.
    QByteArray whole(QFileInfo(file).size() + QFileInfo(indexOf(file)).size(), '\0');
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString &name : {file, indexOf(file)}) {
            QFile in(name);
            if (in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                bytes += in.read(whole.data() + bytes, whole.size() - bytes);
        }
        benchmark::DoNotOptimize(bytes);
        state.counters["MB"] = double(bytes) / 1e6;
    }
}
BENCHMARK(BM_ReadTableAndIndexFiles)->Unit(benchmark::kMillisecond);

// A repeated open: the stamp is checked, the tags are taken from the index file.
void BM_OpenWithSevenTags(benchmark::State &state)
{
    const QString file = basisTable();
    (void)Table::open(file, BasisTags);
    for (auto _ : state)
        benchmark::DoNotOptimize(Table::open(file, BasisTags).value()->tagCount());
}
BENCHMARK(BM_OpenWithSevenTags)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The first open of an index written elsewhere (no stamp of ours): the tags
// are built from the records and the index file is written once.
void BM_FirstOpenWithSevenTags(benchmark::State &state)
{
    const QString file = basisTable();
    (void)Table::open(file, BasisTags);
    for (auto _ : state) {
        state.PauseTiming();
        QFile index(indexOf(file));
        if (!index.open(QIODevice::ReadWrite) || !index.seek(16) || index.write(QByteArray(32, '\0')) != 32)
            std::abort();
        index.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Table::open(file, BasisTags).value()->tagCount());
    }
}
BENCHMARK(BM_FirstOpenWithSevenTags)->Unit(benchmark::kMillisecond)->MinTime(1.0);


// One append followed by a flush on a table of 100,000 rows with the seven
// tags of basis.dbf: what a data store that flushes after every change pays.
void BM_AppendAndFlush(benchmark::State &state)
{
    const QString file = folder().path() + QStringLiteral("/append.dbf");
    QFile::remove(file);
    QFile::remove(folder().path() + QStringLiteral("/append.cdx"));
    if (!QFile::copy(basisTable(), file))
        std::abort();
    auto table = Table::open(file, BasisTags);
    Table &t = *table.value();
    if (!t.flush())
        std::abort();
    int row = 0;
    for (auto _ : state) {
        t.appendStart();
        t.blank();
        t.assign(0, QString::number(200000 + row));
        t.assign(1, QStringLiteral("Neu %1").arg(row++));
        if (t.append() != Status::Ok || !t.flush())
            state.SkipWithError("append or flush failed");
    }
    table.value().reset();
}
BENCHMARK(BM_AppendAndFlush)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A copy of the basis table of that many rows under the name, opened with its
// seven tags and its index file written.
std::unique_ptr<Table> followedCopy(const QString &name, int rows)
{
    const QString file = folder().path() + QLatin1Char('/') + name + QStringLiteral(".dbf");
    QFile::remove(file);
    QFile::remove(folder().path() + QLatin1Char('/') + name + QStringLiteral(".cdx"));
    if (!QFile::copy(basisTable(rows), file))
        std::abort();
    auto table = Table::open(file, BasisTags);
    if (!table || !table.value()->writeIndex())
        std::abort();
    return std::move(table.value());
}

// Appends the row-th new animal, its ID after every other and its name
// anywhere in its tag, and brings the index file up to it.
bool appendAnimal(Table &t, int row)
{
    t.appendStart();
    t.blank();
    t.assign(0, QString::number(200000 + row));
    t.assign(1, QStringLiteral("Neu %1").arg((row * 7919) % 100000));
    return t.append() == Status::Ok && t.writeIndex();
}

// One append with the index file brought up to it by its changed pages (no
// sync), on tables of 20,000 and 100,000 rows with the seven tags of basis.dbf:
// the cost should not grow with the table.
void BM_AppendAndWriteIndex(benchmark::State &state)
{
    std::unique_ptr<Table> table = followedCopy(QStringLiteral("follow"), int(state.range(0)));
    int row = 0;
    for (auto _ : state) {
        if (!appendAnimal(*table, row++))
            state.SkipWithError("append or index write failed");
    }
}
BENCHMARK(BM_AppendAndWriteIndex)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Index pages written while work runs: every write to an index file or to
// its temporary counts, in pages of 512 bytes.
qint64 indexPagesWritten(const std::function<void()> &work)
{
    qint64 bytes = 0;
    xbase::DiskFile::setWriteHook([&bytes](const QString &path, qint64 length) {
        if (path.endsWith(QLatin1String(".cdx"), Qt::CaseInsensitive)
            || path.endsWith(QLatin1String(".cdx.new"), Qt::CaseInsensitive))
            bytes += length;
    });
    work();
    xbase::DiskFile::setWriteHook({});
    return (bytes + 511) / 512;
}

// Index pages one append writes, the index following by its changed pages,
// at 1,000, 10,000 and 100,000 rows: the count should grow with the tree's
// depth, not with the table. The new row's name falls anywhere in its tag.
void BM_IndexPagesPerAppend(benchmark::State &state)
{
    std::unique_ptr<Table> table = followedCopy(QStringLiteral("pages"), int(state.range(0)));
    qint64 pages = 0;
    int row = 0;
    for (auto _ : state) {
        pages += indexPagesWritten([&] {
            if (!appendAnimal(*table, row++))
                state.SkipWithError("append or index write failed");
        });
    }
    state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IndexPagesPerAppend)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(400);

// Index pages one key change writes: a row's name moves elsewhere in its tag.
void BM_IndexPagesPerKeyChange(benchmark::State &state)
{
    const int rows = int(state.range(0));
    std::unique_ptr<Table> table = followedCopy(QStringLiteral("pages"), rows);
    Table &t = *table;
    QRandomGenerator random(11);
    qint64 pages = 0;
    int change = 0;
    for (auto _ : state) {
        pages += indexPagesWritten([&] {
            if (t.go(1 + random.bounded(rows)) != Status::Ok
                || t.assign(1, QStringLiteral("Anders %1").arg((change++ * 104729) % 100000)) != Status::Ok
                || t.go(t.recno()) != Status::Ok || !t.writeIndex())
                state.SkipWithError("key change or index write failed");
        });
    }
    state.counters["pages"] = benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IndexPagesPerKeyChange)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(400);

double engineWalkSeconds(const QString &file)
{
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto table = Table::open(file, {});
        benchmark::DoNotOptimize(walk(*table.value()));
        table.value().reset();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

void compareWithDbfread()
{
    const QString file = basisTable();
    double dbfread = 1e9;
    for (int i = 0; i < 3; ++i) {
        QProcess python;
        python.start("/usr/bin/python3", {QStringLiteral(QUIEK_BENCH_DIR "/dbfread_walk.py"), file});
        if (!python.waitForFinished(600000) || python.exitCode() != 0) {
            std::printf("dbfread walk failed: %s\n", python.readAllStandardError().constData());
            return;
        }
        dbfread = std::min(dbfread, python.readAllStandardOutput().trimmed().split(' ').value(1).toDouble());
    }
    const double engine = engineWalkSeconds(file);
    std::printf("\nWalk of 100,000 basis.dbf rows (open and every field of every row, best of several runs):\n"
                "engine %.3f s, python3-dbfread %.3f s, engine %.1fx faster\n",
                engine, dbfread, dbfread / engine);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The files are written before any timing starts.
    basisTable();
    idTable(10000);
    idTable(1000000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    compareWithDbfread();
    return 0;
}
