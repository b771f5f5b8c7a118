#pragma once

#include "FolderLock.h"
#include "StartUpSteps.h"
#include "StoreMessages.h"
#include "SupportAddress.h"

#include <QString>
#include <QTranslator>

#include <memory>

class MausMain;
class QApplication;
class WaitCursor;

// The program's start: from the application object to the running event loop.
class StartUp
{
public:
    static inline const QString TranslationFile = QStringLiteral("quiek_en.qm");
    static inline const QString InstanceName = QStringLiteral("SQBKII_ID");
    static inline const QString SupportAddress = ::SupportAddress;

    explicit StartUp(StartUpSteps steps = StartUpSteps::standard());
    ~StartUp();

    // The whole run; 0 whenever the start stops before the event loop.
    int run(QApplication &app);
    // Every step up to the shown main window; null when the start stopped.
    std::unique_ptr<MausMain> start(QApplication &app, const QString &programDir);
    // The event loop of the started program until the window ends it, on its
    // own, for a termination signal or for the end of the desktop session.
    static int runWindow(QApplication &app, MausMain &window);

    // Loads the translation file from the working folder, then from the program's
    // folder. On failure shows the "TR-022" box and returns false.
    static bool loadTranslation(QTranslator &translator, const QString &programDir);
    // Qt's own German texts for the standard dialogs and buttons; false when
    // they are not installed, and the start goes on without them.
    static bool loadQtTranslation(QTranslator &translator);
    // The lock of the name on the data folder of the settings' install path;
    // null when another program holds it, wherever it runs, or when it cannot
    // be held (refusal: why). The system drops the lock when the process ends.
    static std::unique_ptr<FolderLock> lockInstance(const QString &name, FolderLock::Refusal *refusal = nullptr);
    // Opens the data store under the wait cursor, in the data folder of the
    // settings' install path, created when missing; the cursor stays until the
    // main window is up, and the caller ends it by dropping the returned guard.
    [[nodiscard]] static std::unique_ptr<WaitCursor> openDataStore();

private:
    static bool acceptSystemSettings();
    static bool putAsideDamagedSettings();
    bool refuseSecondInstance();
    static void refuseUnlockableFolder(const FolderLock::Refusal &refusal);
    bool handleUncleanEnd();
    bool handleOptimisation();
    bool runAutomaticBackup();
    void openStore();
    std::unique_ptr<MausMain> createMainWindow();
    std::unique_ptr<MausMain> stop();

    StartUpSteps m_steps;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    std::unique_ptr<FolderLock> m_instanceLock;
    StoreMessages m_storeMessages;
    std::unique_ptr<WaitCursor> m_busy; // from the store's opening until the window is up
    bool m_backupMade = false;
};
