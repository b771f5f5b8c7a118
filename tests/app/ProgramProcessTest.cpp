#include "StartTestSupport.h"

#include "SMessageBox.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <csignal>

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

} // namespace

TEST_F(ProgramProcessTest, TerminationSignalsEndThroughTheShutDown)
{
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(s);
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

    ClickWhenShown<SMessageBox> goOn("&Einfach weiter");
    const std::unique_ptr<MausMain> window = start();
    EXPECT_TRUE(goOn.seen());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->exitus());
    EXPECT_EQ(storedFlag(), 1);
}
