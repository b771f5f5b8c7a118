/*
 * Gives each test a fresh temporary home and puts the test seams back to their default state
 * around each test. beginTest resets the seams, makes a new QTemporaryDir and points HOME, the XDG
 * variables and QSettings at it. endTest advances the whenShown counter, resets the same seams and
 * deletes the folder. The folder lives in a function-local static, so home() is empty between
 * tests.
 */
#include "TestEnvironment.h"

#include "Clock.h"
#include "DesktopUrls.h"
#include "Door.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "PrintDialogs.h"
#include "SettingsFailures.h"
#include "SettingsFile.h"
#include "SingletonRegistry.h"
#include "ProgressAction.h"
#include "StepProgress.h"
#include "WhenShown.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> &current()
{
    // Replacing or resetting this pointer deletes the previous QTemporaryDir, which removes its
    // folder.
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void pointAt(const QString &base)
{
    const QString config = base + QStringLiteral("/.config");
    const QString data = base + QStringLiteral("/.local/share");
    const QString cache = base + QStringLiteral("/.cache");
    const QString runtime = base + QStringLiteral("/runtime");
    // The runtime folder is limited to its owner, as the XDG runtime directory is required to be.
    for (const QString &dir : {config, data, cache, runtime})
        QDir().mkpath(dir);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", base.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // QSettings remembers its folders once per process: point it at the new home.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
}
// Settings files fail only where a test asks, and a failure is told in a message box, as in the program.
void resetSettingsSeams()
{
    // Zero passed here, and an empty step hook, leave settings writes without the failures a test
    // may have arranged.
    SettingsFile::failStepAfter(0);
    SettingsFile::setStepHook({});
    SettingsFailures::tellInMessageBoxes();
}
} // namespace

namespace testenv {

QString home()
{
    // Empty outside a test, before beginTest and after endTest.
    return current() ? current()->path() : QString();
}

void beginTest()
{
    resetSettingsSeams();
    SingletonRegistry::resetAll();
    // The new folder is made after the seams are reset, and the old one, if a test did not end, is
    // deleted right here.
    current() = std::make_unique<QTemporaryDir>();
    pointAt(current()->path());
    Clock::reset();
    MessageBoxes::setHook({});
    FileDialogs::setHook({});
    PrintDialogs::setHook({});
    DesktopUrls::setHook({});
    StepProgress::setHook({});
    ProgressAction::setClock({});
    DoorBase::closeAll();
}

void endTest()
{
    // Raising the counter first means that any whenShown wait still pending from this test finds a
    // different number and stops, instead of acting on a later test's window.
    ++whenShownTest();
    resetSettingsSeams();
    SingletonRegistry::resetAll();
    MessageBoxes::setHook({});
    FileDialogs::setHook({});
    PrintDialogs::setHook({});
    DesktopUrls::setHook({});
    StepProgress::setHook({});
    ProgressAction::setClock({});
    DoorBase::closeAll();
    Clock::reset();
    // The folder is deleted last, after everything that might still use the test's home has been
    // reset.
    current().reset();
}

} // namespace testenv
