#include "StartUpSteps.h"

#include "ObjectDataStore.h"
#include "SMessageBox.h"

StartUpSteps StartUpSteps::standard()
{
    StartUpSteps steps;
    steps.askCrashChoice = [] {
        SMessageBox box;
        box.exec();
        return box.choice();
    };
    steps.checkDatabase = [] { return ObjectDataStore::instance().checkDatabase(); };
    return steps;
}
