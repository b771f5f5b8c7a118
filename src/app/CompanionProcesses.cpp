#include "CompanionProcesses.h"

#include "ProgramSettings.h"

#include <QProcess>

namespace CompanionProcesses {

void endAll()
{
    QProcess *companion = ProgramSettings::instance().pedigreeCompanion();
    if (!companion || companion->state() == QProcess::NotRunning)
        return;
    companion->terminate();
    if (!companion->waitForFinished(3000)) {
        companion->kill();
        companion->waitForFinished(3000);
    }
}

} // namespace CompanionProcesses
