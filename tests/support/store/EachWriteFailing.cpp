#include "EachWriteFailing.h"

#include "AppPaths.h"
#include "FailingWrite.h"
#include "ToldUser.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {
// The data folder's table, memo and index files with their bytes, by name.
QMap<QString, QByteArray> eachWriteTableFiles()
{
    QMap<QString, QByteArray> files;
    const QDir folder(AppPaths::instance().basePath());
    const QStringList patterns{QStringLiteral("*.dbf"), QStringLiteral("*.fpt"), QStringLiteral("*.cdx")};
    for (const QFileInfo &info : folder.entryInfoList(patterns, QDir::Files)) {
        QFile file(info.filePath());
        files.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

QStringList eachWriteDifferences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList names;
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (after.value(file.key()) != *file)
            names.append(file.key());
    }
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (!before.contains(file.key()))
            names.append(file.key() + QStringLiteral(" (new)"));
    }
    return names;
}
} // namespace

int checkEachWriteFailing(const std::function<bool()> &run, int questions)
{
    constexpr int Limit = 400;
    for (int nth = 1; nth <= Limit; ++nth) {
        SCOPED_TRACE(testing::Message() << "write " << nth << " failing");
        const QMap<QString, QByteArray> before = eachWriteTableFiles();
        const ToldUser told;
        bool done = false;
        {
            const FailingWrite failing(nth);
            done = run();
        }
        const std::string shown = told.messages.join(QLatin1Char('\n')).toStdString();
        if (done) {
            EXPECT_EQ(told.messages.size(), questions) << shown;
            return nth - 1;
        }
        EXPECT_EQ(told.messages.size(), questions + 1) << shown;
        if (!told.messages.isEmpty())
            EXPECT_TRUE(told.messages.last().startsWith(QStringLiteral("Datenbankfehler | "))) << shown;
        const QStringList changed = eachWriteDifferences(before, eachWriteTableFiles());
        EXPECT_TRUE(changed.isEmpty()) << "changed: " << changed.join(QLatin1Char(' ')).toStdString();
        if (testing::Test::HasFailure())
            return nth; // the first write that breaks the contract says enough
    }
    ADD_FAILURE() << "no run got through its writes";
    return Limit;
}
