/*
 * Builds the program's own start steps, each a lambda that forwards to the store or to a backup
 * helper.
 */
#include "StartUpSteps.h"

#include "AutoSicherung.h"
#include "EmergencyBackup.h"
#include "ObjectDataStore.h"
#include "SMessageBox.h"
#include "SafetyCopy.h"

StartUpSteps StartUpSteps::standard()
{
    StartUpSteps steps;
    // The lambdas capture a reference to the store singleton, so each one acts on that instance
    // whenever StartUp calls it.
    ObjectDataStore &store = ObjectDataStore::instance();
    steps.askCrashChoice = [] {
        SMessageBox box;
        box.exec();
        return box.choice();
    };
    steps.checkDatabase = [&store] { return store.checkDatabase(); };
    steps.makeEmergencyBackup = [](const QString &installPath) { return ::makeEmergencyBackup(installPath); };
    steps.restoreFromSafety = [&store](const QString &installPath) { return ::restoreFromSafety(store, installPath); };
    steps.runAutoBackup = [&store] {
        // Both flags are copied out before the backup object goes out of scope.
        const AutoSicherung backup(store);
        return AutoBackupOutcome{backup.failed(), backup.made()};
    };
    steps.copyToSafety = [](const QString &basePath) { return ::copyToSafety(basePath); };
    return steps;
}
