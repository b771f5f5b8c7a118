#pragma once

// The companion programs this program started end with it.
namespace CompanionProcesses {

// Asks the running pedigree companion to end, and kills it when it does not.
void endAll();

} // namespace CompanionProcesses
