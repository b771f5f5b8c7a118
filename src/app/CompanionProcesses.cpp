/*
 * Starts and ends the pedigree companion program, keeping its one QProcess in ProgramSettings so
 * that a later start or endAll can find it. startTreeProgram releases the store's table locks,
 * ends and deletes any companion held before, then starts a new one and keeps it only once it has
 * started.
 */
#include "CompanionProcesses.h"

#include "AppPaths.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"

#include <QObject>
#include <QProcess>

namespace CompanionProcesses {

void startTreeProgram(const QString &animalId)
{
    const AppPaths &paths = AppPaths::instance();
    if (!paths.pedigreeProgramPresent())
        return;
    // The companion reads the same table files.
    ObjectDataStore::instance().unlockAll();
    endAll();
    ProgramSettings &settings = ProgramSettings::instance();
    // The earlier process was ended just above, so its object can be deleted before it is
    // replaced.
    delete settings.pedigreeCompanion();
    auto *process = new QProcess;
    // The ID travels as an argument, never inside a command line.
    process->start(paths.pedigreeProgram(), {animalId}, QIODevice::ReadWrite);
    // Waits at most five seconds for the start.
    if (!process->waitForStarted(5000)) {
        delete process;
        // Nothing is held after a failed start, so endAll then has nothing to end.
        settings.setPedigreeCompanion(nullptr);
        MessageBoxes::information(nullptr, QObject::tr("Fehler"), QObject::tr("Quiekbaum konnte nicht gestartet werden!"));
        return;
    }
    settings.setPedigreeCompanion(process);
}

void endAll()
{
    QProcess *companion = ProgramSettings::instance().pedigreeCompanion();
    if (!companion || companion->state() == QProcess::NotRunning)
        return;
    // Asks politely first; only after three seconds without an end is it killed, and then waited
    // for up to three seconds more.
    companion->terminate();
    if (!companion->waitForFinished(3000)) {
        companion->kill();
        companion->waitForFinished(3000);
    }
}

} // namespace CompanionProcesses
