#include "SingletonRegistry.h"
#include "StartTestSupport.h"

#include "DataFolderBuilder.h"
#include "SMessageBox.h"
#include "Table.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <string>
#include <utility>

namespace {

// The program itself, started in the test's home.
class ProgramProcessTest : public StartTest
{
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        cleanlyEnded();
        settings().sync();
        m_program.setProgram(QStringLiteral(QUIEK_BINARY_DIR "/bin/quiekbuch"));
        m_program.setWorkingDirectory(testenv::home());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(5000);
        }
        StartTest::TearDown();
    }

    // What the running program wrote, read afresh from the file.
    static int storedFlag()
    {
        QSettings system(QSettings::IniFormat, QSettings::UserScope, "Quiekverein", "Sqbk2");
        return system.value("PFCLOSE", 0).toInt();
    }

    // The program clears the flag once it runs; from then on it holds the signals back.
    bool startAndWaitUntilRunning()
    {
        m_program.start();
        if (!m_program.waitForStarted(10000))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (storedFlag() != 0) {
            if (waited.elapsed() > 30000 || m_program.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    QProcess m_program;
};

// Whether the tag's key is a date field of the table, which index_dump lists as a date.
bool dateTag(const xbase::Table &table, const xbase::TagSpec &tag)
{
    const int field = table.fieldIndex(tag.expression);
    return field >= 0 && table.field(field).type == xbase::FieldType::Date;
}

// Each tag as index_dump lists it, against the tag rebuilt from the rows by our
// engine (on a copy): the same records in the same order, and for a tag on one
// character field, that field's text as the key.
void expectIndexDumpReadsEveryTag(const QString &folder, int &tags, int &entries)
{
    QTemporaryDir scratch;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), scratch.filePath(file.fileName())));
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.cdx")}, QDir::Files)) {
        auto opened = xbase::Table::open(scratch.filePath(file.completeBaseName() + QStringLiteral(".dbf")));
        ASSERT_TRUE(opened) << qPrintable(file.fileName());
        xbase::Table &table = *opened.value();
        ASSERT_EQ(table.reindex(), xbase::Status::Ok);
        for (int t = 0; t < table.tagCount(); ++t) {
            const xbase::TagSpec tag = table.tag(t);
            const bool date = dateTag(table, tag);
            QProcess dump;
            dump.start(QStringLiteral("/usr/bin/index_dump"),
                       {date ? QStringLiteral("--type=date") : QStringLiteral("--type=char"), QStringLiteral("-n"),
                        file.absoluteFilePath(), tag.name});
            ASSERT_TRUE(dump.waitForFinished(60000));
            ASSERT_EQ(dump.exitCode(), 0) << qPrintable(file.fileName() + QLatin1Char(' ') + tag.name);
            QStringList lines = QString::fromLatin1(dump.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.takeLast(), QStringLiteral("Total records: %1").arg(table.recordCount()));
            const int field = date ? -1 : table.fieldIndex(tag.expression);
            table.selectTag(t);
            QStringList expected;
            QStringList listed;
            xbase::Status s = table.top();
            for (const QString &line : std::as_const(lines)) {
                ASSERT_EQ(s, xbase::Status::Ok) << qPrintable(file.fileName() + QLatin1Char(' ') + tag.name);
                const QString key = line.section(QLatin1Char(' '), 0, -2);
                listed.append(field >= 0 ? key + QLatin1Char('#') + line.section(QLatin1Char(' '), -1)
                                         : line.section(QLatin1Char(' '), -1));
                const QString recno = QString::number(table.recno());
                expected.append(field >= 0 ? table.str(field).trimmed() + QLatin1Char('#') + recno : recno);
                s = table.skip();
            }
            EXPECT_EQ(listed, expected) << qPrintable(file.fileName() + QLatin1Char(' ') + tag.name);
            ++tags;
            entries += int(listed.size());
        }
    }
}

} // namespace

TEST_F(ProgramProcessTest, ASigtermLeavesEveryIndexReadableWithTheRightKeys)
{
    if (!QFileInfo(QStringLiteral("/usr/bin/index_dump")).isExecutable())
        GTEST_SKIP() << "index_dump (libdbd-xbase-perl) is not installed";
    {
        DataFolderBuilder builder;
        builder.addSampleHerd();
        ASSERT_TRUE(builder.close());
    }
    ASSERT_TRUE(startAndWaitUntilRunning());
    ASSERT_EQ(::kill(pid_t(m_program.processId()), SIGTERM), 0);
    ASSERT_TRUE(m_program.waitForFinished(30000));
    EXPECT_EQ(m_program.exitCode(), 0);
    EXPECT_EQ(storedFlag(), 1);
    int tags = 0;
    int entries = 0;
    expectIndexDumpReadsEveryTag(dataFolder(), tags, entries);
    EXPECT_GT(tags, 25);
    EXPECT_GT(entries, 20);
}

// The last case ends the program while its intro window still shows, as the
// setting's default has it: the intro must not outlive the application object
// into the static destruction, where destroying it crashed the ended program
// (and a desktop's crash handler then held the end up for seconds).
TEST_F(ProgramProcessTest, TerminationSignalsEndThroughTheShutDown)
{
    for (const auto &[s, intro] : {std::pair{SIGTERM, false}, std::pair{SIGINT, false}, std::pair{SIGHUP, false},
                                   std::pair{SIGTERM, true}}) {
        SCOPED_TRACE(std::to_string(s) + (intro ? " with the intro" : ""));
        settings().writeSystemInt(SettingId::Splash, intro ? 1 : 0);
        settings().sync();
        ASSERT_TRUE(startAndWaitUntilRunning());
        ASSERT_EQ(::kill(pid_t(m_program.processId()), s), 0);
        ASSERT_TRUE(m_program.waitForFinished(30000));
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_program.exitCode(), 0);
        EXPECT_EQ(storedFlag(), 1);
    }
}

TEST_F(ProgramProcessTest, AfterAKillTheNextStartShowsTheCrashDialog)
{
    ASSERT_TRUE(startAndWaitUntilRunning());
    m_program.kill();
    ASSERT_TRUE(m_program.waitForFinished(10000));
    EXPECT_EQ(storedFlag(), 0);

    SingletonRegistry::resetAll(); // the next start reads the settings anew, as a new process does
    ClickWhenShown<SMessageBox> goOn("&Einfach weiter");
    const std::unique_ptr<MausMain> window = start();
    EXPECT_TRUE(goOn.seen());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->exitus());
    EXPECT_EQ(storedFlag(), 1);
}
