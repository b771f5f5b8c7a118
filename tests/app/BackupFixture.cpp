/*
 * Builds the world each backup test runs in: a data folder under the test home, an opened store
 * filled with twenty animals, and two picture files, one of them in a subfolder. Message boxes are
 * recorded and answered by title from m_answers, and file dialogs are answered with m_file. The
 * static helpers read table files into maps, list the names two maps disagree on, and run outside
 * programs with a timeout. TearDown closes the store that SetUp opened.
 */
#include "BackupFixture.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "ObjectDataStore.h"
#include "StoreStock.h"
#include "TestEnvironment.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

#include <QDir>
#include <QFile>
#include <QProcess>

void BackupTest::SetUp()
{
    m_data = testenv::home() + QStringLiteral("/data/");
    AppPaths::instance().init(m_data);
    // The hook captures this, so it answers only while the fixture lives; a title not in m_answers
    // gets 0.
    MessageBoxes::setHook([this](const MessageRequest &request) {
        m_shown.append(request);
        return m_answers.value(request.title, 0);
    });
    FileDialogs::setHook([this](const FileRequest &) { return m_file; });
    ObjectDataStore::instance().openDatabase();
    // Names are the prefix and an index, "Tier0" to "Tier19"; even indices are weiblich and odd
    // ones männlich.
    addAnimals(20);
    addPicture(QStringLiteral("haupt.jpg"), QByteArray(3000, 'j'));
    addPicture(QStringLiteral("wurf/jung.png"), QByteArray(500, 'p'));
}

void BackupTest::TearDown()
{
    ObjectDataStore::instance().closeDatabase();
}

QString BackupTest::home() const
{
    return testenv::home();
}

void BackupTest::addAnimals(int count, const QString &prefix)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (int i = 0; i < count; ++i) {
        STAMMTIER_ animal;
        animal.name = prefix + QString::number(i);
        animal.sex = i % 2 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
        animal.status = QStringLiteral("1");
        COLOR_ colour;
        colour.rasse = QStringLiteral("Rosette");
        colour.farbe = QStringLiteral("schwarz");
        // This ASSERT only leaves the helper, not the calling test.
        ASSERT_FALSE(store.stock().addStammtier(animal, colour, false).isEmpty());
    }
}

void BackupTest::addPicture(const QString &relative, const QByteArray &content)
{
    const QString path = AppPaths::instance().pixDir() + relative;
    // Creates the parent folders first, so a relative path with a subfolder can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QMap<QString, QByteArray> BackupTest::tableBytes(const QString &folder)
{
    QMap<QString, QByteArray> tables;
    for (const QString &name : QDir(folder).entryList({"*.dbf", "*.cdx", "*.fpt"}, QDir::Files))
        tables.insert(name, bytes(folder + QLatin1Char('/') + name));
    return tables;
}

QStringList BackupTest::differing(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    QStringList names;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        // A name counts when b lacks it or holds other bytes; the second loop adds names only b
        // has. Example: a {x, y=2} and b {y=3, z} give x, y, z.
        if (!b.contains(it.key()) || b.value(it.key()) != it.value())
            names.append(it.key());
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            names.append(it.key());
    }
    return names;
}

QByteArray BackupTest::bytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int BackupTest::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // After sixty seconds the wait gives up with -1; a crash also gives -1, so -1 cannot be told
    // apart from a program that exits with it.
    if (!process.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList BackupTest::titles() const
{
    QStringList list;
    for (const MessageRequest &request : m_shown)
        list.append(request.title);
    return list;
}
