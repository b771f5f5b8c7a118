#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the automatic backup at start reports.
struct AutoBackupOutcome
{
    bool failed = false;
    bool made = false;
};

// The steps of the start that belong to other parts of the program, each
// behind one function so that tests can replace it. An unset function does
// nothing and reports no success.
struct StartUpSteps
{
    // The choice of the crash dialog: 0 check, 1 emergency backup, 2 safety
    // copy back, anything else goes on.
    std::function<int()> askCrashChoice;
    std::function<bool()> checkDatabase;
    std::function<bool(const QString &installPath)> makeEmergencyBackup;
    std::function<bool(const QString &installPath)> restoreFromSafety;
    std::function<AutoBackupOutcome()> runAutoBackup;
    std::function<bool(const QString &basePath)> copyToSafety;

    // The program's own steps.
    static StartUpSteps standard();
};
