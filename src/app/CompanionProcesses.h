#pragma once

#include <QString>

// The companion programs this program starts and ends.
namespace CompanionProcesses {

// Starts the pedigree companion with the animal's ID as its one argument, after
// ending the one started before. Nothing happens when the companion is missing;
// a failed start is shown and nothing is held.
void startTreeProgram(const QString &animalId);

// Asks the running pedigree companion to end, and kills it when it does not.
void endAll();

} // namespace CompanionProcesses
