#include "MausMain.h"
#include "StartUp.h"
#include "MessageBoxes.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Runs a test body with the working folder set to dir.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString &dir) : m_old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~WorkingFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};


} // namespace

TEST(StartUp, MissingTranslationShowsTr022AndFails)
{
    QTemporaryDir work, program;
    WorkingFolder cwd(work.path());
    QList<MessageRequest> shown;
    MessageBoxes::setHook([&](const MessageRequest &r) { shown.append(r); return 0; });

    QTranslator translator;
    EXPECT_FALSE(StartUp::loadTranslation(translator, program.path()));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(shown[0].title, QStringLiteral("Error \"TR-022\""));
    EXPECT_TRUE(shown[0].text.startsWith("<nobr>An important translation file is missing.</nobr>"));
    EXPECT_TRUE(shown[0].text.contains(StartUp::SupportAddress));
    EXPECT_TRUE(shown[0].text.endsWith("<br><p>Exit!"));
}

TEST(StartUp, TranslationFoundInWorkingFolderOrProgramFolder)
{
    const QString built = QStringLiteral(QUIEK_BINARY_DIR "/bin/quiek_en.qm");
    ASSERT_TRUE(QFile::exists(built));
    MessageBoxes::setHook([](const MessageRequest &) { ADD_FAILURE() << "no box expected"; return 0; });

    for (bool inWorkingFolder : {true, false}) {
        QTemporaryDir work, program;
        const QString target = (inWorkingFolder ? work.path() : program.path()) + "/quiek_en.qm";
        ASSERT_TRUE(QFile::copy(built, target));
        WorkingFolder cwd(work.path());
        QTranslator translator;
        EXPECT_TRUE(StartUp::loadTranslation(translator, program.path())) << inWorkingFolder;
    }
}

TEST(StartUp, SecondInstanceIsDetected)
{
    const QString name = QStringLiteral("SQBKII_TEST_%1").arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(StartUp::isSecondInstance(name));
    EXPECT_TRUE(StartUp::isSecondInstance(name));
}

TEST(MausMain, TitleWithAndWithoutAnimal)
{
    EXPECT_EQ(MausMain::windowTitleFor(QString()), QStringLiteral("Squeakbook II"));
    EXPECT_EQ(MausMain::windowTitleFor(QStringLiteral("Lara")), QStringLiteral("Squeakbook II **Lara**"));
    MausMain window(2000, 1000);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Squeakbook II"));
}

TEST(MausMain, CentredOnlyWhenDesktopIsMoreThan50PixelsLarger)
{
    struct Case { int desktopW, desktopH; bool maximised; };
    for (const Case c : {Case{836, 571, true}, Case{837, 570, true}, Case{837, 571, false}, Case{1920, 1080, false}}) {
        MausMain window(c.desktopW, c.desktopH);
        window.placeOnScreen(QSize(786, 520));
        EXPECT_EQ(window.isMaximized(), c.maximised) << c.desktopW << "x" << c.desktopH;
        if (!c.maximised && QGuiApplication::screens().size() == 1) {
            EXPECT_EQ(window.geometry().size(), QSize(786, 520));
            EXPECT_EQ(window.geometry().topLeft(), QPoint((c.desktopW - 786) / 2, (c.desktopH - 520) / 2 + 20));
        }
    }
}
