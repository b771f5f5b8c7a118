#include "DiskSync.h"
#include "GermanLocale.h"
#include "TestEnvironment.h"
#include "TransactionGuard.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
// Each test in a fresh home. Tables belong there: a test that leaves table
// files in the folder the program was started from fails the run, named.
class FreshEnvironment : public ::testing::EmptyTestEventListener
{
public:
    explicit FreshEnvironment(const QString &startFolder) : m_startFolder(startFolder) {}
    bool wroteIntoStartFolder() const { return m_wrote; }

private:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_before = tableFiles();
        testenv::beginTest();
    }
    void OnTestEnd(const ::testing::TestInfo &test) override
    {
        testenv::endTest();
        QStringList added = tableFiles();
        for (const QString &file : std::as_const(m_before))
            added.removeAll(file);
        if (added.isEmpty())
            return;
        m_wrote = true;
        std::fprintf(stderr, "%s.%s wrote table files into %s: %s\n", test.test_suite_name(), test.name(),
                     qPrintable(m_startFolder), qPrintable(added.join(QStringLiteral(", "))));
    }
    QStringList tableFiles() const
    {
        return QDir(m_startFolder).entryList({QStringLiteral("*.dbf"), QStringLiteral("*.cdx"), QStringLiteral("*.fpt")},
                                             QDir::Files);
    }

    const QString m_startFolder;
    QStringList m_before;
    bool m_wrote = false;
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing, not even the application's start, may see the real home folder.
    static QTemporaryDir startHome;
    qputenv("HOME", startHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (startHome.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (startHome.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (startHome.path() + "/.cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (startHome.path()).toLocal8Bit());

    DiskSync::setEnabled(false);

    QApplication app(argc, argv);
    // The program's own locale, whatever the machine running the tests speaks.
    GermanLocale::install();
    transactionguard::install();
    ::testing::InitGoogleTest(&argc, argv);
    auto *environment = new FreshEnvironment(QDir::currentPath());
    ::testing::UnitTest::GetInstance()->listeners().Append(environment); // owned by gtest
    const int failed = RUN_ALL_TESTS();
    return failed != 0 ? failed : environment->wroteIntoStartFolder() ? 1 : 0;
}
