#include "StartUp.h"

#include "MausMain.h"
#include "StoreMessages.h"
#include "ObjectDataStore.h"
#include "AppPaths.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace StartUp {

bool loadTranslation(QTranslator &translator, const QString &programDir)
{
    if (translator.load(TranslationFile, QStringLiteral(".")) || translator.load(TranslationFile, programDir))
        return true;
    MessageBoxes::warning(nullptr, QStringLiteral("Error \"TR-022\""),
                          QStringLiteral("<nobr>An important translation file is missing.</nobr>"
                                         "<p>Please contact %1.</p><br><p>Exit!")
                              .arg(SupportAddress));
    return false;
}

bool isSecondInstance(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // Held for the life of the process; the system drops it when the process ends.
    static std::unique_ptr<QLockFile> held;
    auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return true;
    held = std::move(lock);
    return false;
}

void openDataStore()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AppPaths &paths = AppPaths::instance();
    if (paths.basePath().isEmpty())
        paths.init(ProgramSettings::instance().installPath() + QLatin1Char('/'));
    QDir().mkpath(paths.basePath());
    ObjectDataStore::instance().openDatabase();
}

namespace {

bool refuseSecondInstance()
{
    if (!isSecondInstance(InstanceName))
        return false;
    MessageBoxes::information(
        nullptr, QStringLiteral("Zweite Instanz"),
        QStringLiteral("Quiekbuch II läuft bereits auf Ihrem Rechner!\nUm Probleme beim Zugriff auf die "
                       "Datenbank zu vermeiden, sollte immer nur eine Instanz\ndes Programms laufen.\n\n"
                       "Diese Instanz des Programms wird geschlossen."));
    return true;
}

} // namespace

int run(QApplication &app)
{
    QTranslator translator;
    if (!loadTranslation(translator, QCoreApplication::applicationDirPath()))
        return 0;
    app.installTranslator(&translator);

    if (refuseSecondInstance())
        return 0;

    StoreMessages storeMessages;
    ObjectDataStore::instance().setReporter(&storeMessages);
    openDataStore();

    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    MausMain window(desktop.width(), desktop.height());
    const ProgramSettings &settings = ProgramSettings::instance();
    window.placeOnScreen(QSize(settings.readInt(SettingId::Width), settings.readInt(SettingId::Height)));
    QApplication::restoreOverrideCursor();
    const int result = app.exec();
    ObjectDataStore::instance().setReporter(nullptr);
    return result;
}

} // namespace StartUp
