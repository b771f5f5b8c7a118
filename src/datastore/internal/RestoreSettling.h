#pragma once

class StoreCore;

// Internal to the data store: a restore that a kill, or a take-back that
// failed, left half done in the data folder.
namespace restoresettling {

// Settles it before any table of the folder opens, so that no table it moved
// away is made anew, empty, and tells the user which way it went: to the
// backup's tables or back to those before. False while it cannot be settled:
// the folder is then stranded, told once, and no table opens.
bool settle(StoreCore &core);

} // namespace restoresettling
