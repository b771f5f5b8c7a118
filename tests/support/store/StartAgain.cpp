#include "StartAgain.h"

#include "AppPaths.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SingletonRegistry.h"

void startAgain(const std::function<void()> &meanwhile)
{
    SingletonRegistry::resetAll();
    if (meanwhile)
        meanwhile();
    AppPaths::instance().init(ProgramSettings::instance().installPath() + QLatin1Char('/'));
    ObjectDataStore::instance().openDatabase();
}
