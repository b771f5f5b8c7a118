#include "StepFailures.h"

#include "AppPaths.h"
#include "DiskFile.h"
#include "FailingWrite.h"
#include "ObjectDataStore.h"
#include "StoreIds.h"
#include "ToldUser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stepfailures {

namespace {

bool isTableFile(const char *name)
{
    const qsizetype length = qstrlen(name);
    if (name[0] == '.' || length < 4 || name[length - 4] != '.')
        return false;
    const QByteArray suffix = QByteArray(name + length - 3).toLower();
    return suffix == "dbf" || suffix == "fpt" || suffix == "cdx";
}

QString differing(const TableFiles &got, const TableFiles &expected)
{
    QStringList names;
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (!expected.contains(it.key()))
            names.append(it.key() + QStringLiteral(" (new)"));
        else if (expected.value(it.key()) != it.value())
            names.append(it.key());
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!got.contains(it.key()))
            names.append(it.key() + QStringLiteral(" (missing)"));
    }
    return names.join(QStringLiteral(", "));
}

QByteArray fileBytes(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return {};
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

QByteArray folderPath(const QString &name = QString())
{
    return QFile::encodeName(AppPaths::instance().basePath() + name);
}

// The folder holds now; it is to hold files. The store is closed while the
// files that differ are put back, and opened on them again.
void putBack(const TableFiles &now, const TableFiles &files)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    ASSERT_TRUE(store.closeDatabase());
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!files.contains(it.key())) {
            ASSERT_EQ(::unlink(folderPath(it.key()).constData()), 0) << it.key().toStdString();
        }
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const auto was = now.constFind(it.key());
        if (was != now.cend() && *was == it.value())
            continue;
        const int fd = ::open(folderPath(it.key()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << it.key().toStdString();
        const ssize_t written = ::write(fd, it.value().constData(), size_t(it.value().size()));
        ::close(fd);
        ASSERT_EQ(written, it.value().size()) << it.key().toStdString();
    }
    store.resetCodeBase(); // the files were replaced: what was told of them is forgotten
    store.openDatabase();
}

int databaseErrors(const ToldUser &told)
{
    int count = 0;
    for (const QString &message : told.messages)
        count += message.startsWith(QStringLiteral("Datenbankfehler | ")) ? 1 : 0;
    return count;
}

// What else the step told: its questions, and any message of its own.
QStringList otherMessages(const ToldUser &told)
{
    QStringList others;
    for (const QString &message : told.messages) {
        if (!message.startsWith(QStringLiteral("Datenbankfehler | ")))
            others.append(message);
    }
    return others;
}

} // namespace

// Plain system calls: a step reads the folder hundreds of times, and Qt's
// file classes cost many times more per file.
TableFiles tableFiles()
{
    TableFiles files;
    DIR *dir = ::opendir(folderPath().constData());
    if (!dir)
        return files;
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTableFile(entry->d_name))
            continue;
        const int fd = ::open(folderPath(QFile::decodeName(entry->d_name)).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        files.insert(QFile::decodeName(entry->d_name), fileBytes(fd));
        ::close(fd);
    }
    ::closedir(dir);
    return files;
}

// The tables the step makes exist before it, so that every write k is one of
// the step's rows (a step that makes its tables is tested once, apart). The
// others stay unmade, so that the folder, read twice per write, stays small.
TableFiles tablesBefore(const Step &step)
{
    const TableFiles built = tableFiles();
    if (!step.tablesMade)
        return built;
    {
        const ToldUser told;
        step.open();
        EXPECT_TRUE(step.ok()) << told.messages.join(QLatin1Char('\n')).toStdString();
    }
    QStringList made;
    const TableFiles once = tableFiles();
    for (auto it = once.cbegin(); it != once.cend(); ++it) {
        if (!built.contains(it.key()))
            made.append(it.key());
    }
    putBack(once, built);
    ObjectDataStore &store = ObjectDataStore::instance();
    for (int id = 0; id < ObjectDataStore::TableCount; ++id)
        store.countRecords(static_cast<store::TableId>(id));
    const TableFiles all = tableFiles();
    TableFiles before = built;
    for (const QString &name : std::as_const(made))
        before.insert(name, all.value(name));
    putBack(all, before);
    return before;
}

int checkEveryFailedWrite(const Step &step)
{
    const TableFiles before = tablesBefore(step);
    EXPECT_TRUE(tableFiles() == before) << "opening the store changed " << differing(tableFiles(), before).toStdString();

    int writes = 0;
    TableFiles reference;
    QStringList asked;
    {
        const ToldUser told;
        step.open();
        // A write a durable transaction keeps in memory is told as "pending"; it counts as a write all the same.
        xbase::DiskFile::setStepHook([&writes](const char *name) {
            writes += qstrcmp(name, "write") == 0 || qstrcmp(name, "pending") == 0 ? 1 : 0;
        });
        const bool done = step.ok();
        xbase::DiskFile::setStepHook({});
        EXPECT_TRUE(done) << told.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(databaseErrors(told), 0) << told.messages.join(QLatin1Char('\n')).toStdString();
        asked = otherMessages(told);
        reference = tableFiles();
    }
    EXPECT_FALSE(reference == before) << "the step wrote nothing";
    testing::Test::RecordProperty("writes", writes);
    TableFiles now = reference;
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE(testing::Message() << "write " << k << " of " << writes << " fails");
        putBack(now, before);
        if (testing::Test::HasFatalFailure())
            return writes;
        ToldUser told;
        step.open();
        bool done = false;
        {
            const FailingWrite failing(k);
            done = step.ok();
        }
        EXPECT_FALSE(done);
        EXPECT_EQ(databaseErrors(told), 1) << told.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(otherMessages(told), asked) << "told once, by the store";
        now = tableFiles();
        EXPECT_TRUE(now == before) << "changed: " << differing(now, before).toStdString();
        told.messages.clear();
        EXPECT_TRUE(step.ok()) << "OK again";
        EXPECT_EQ(databaseErrors(told), 0) << told.messages.join(QLatin1Char('\n')).toStdString();
        now = tableFiles();
        EXPECT_TRUE(now == reference) << "unlike one successful step: " << differing(now, reference).toStdString();
        if (testing::Test::HasFailure())
            break; // the first write that shows a fault is enough to read
    }
    return writes;
}

} // namespace stepfailures
