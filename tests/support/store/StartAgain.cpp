/*
 * Mimics a new process start. It keeps the current reporter, resets every singleton, and runs the
 * optional callback in the gap. It then points the paths at the settings' install folder and
 * reopens the store with the same reporter.
 */
#include "StartAgain.h"

#include "AppPaths.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SingletonRegistry.h"

void startAgain(const std::function<void()> &meanwhile)
{
    StoreReporter *const reporter = ObjectDataStore::instance().reporter(); // the start sets it before the open
    SingletonRegistry::resetAll();
    if (meanwhile)
        meanwhile();
    AppPaths::instance().init(ProgramSettings::instance().installPath() + QLatin1Char('/'));
    ObjectDataStore::instance().setReporter(reporter);
    ObjectDataStore::instance().openDatabase();
}
