#pragma once

class StoreCore;

// Internal to the data store: a restore, or a change of the tables, that a
// kill or a take-back that failed left half done in the data folder.
namespace restoresettling {

// Settles it before any table of the folder opens, so that no table a
// restore moved away is made anew, empty, and tells the user which way a
// restore went: to the backup's tables or back to those before; a change's
// journal is put back. False while either cannot be: the folder is then
// stranded, told once naming the file, and no table opens.
bool settle(StoreCore &core);

} // namespace restoresettling
