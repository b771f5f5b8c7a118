#pragma once

#include "TableFiles.h"

// The data folder as a save of two stock animals leaves it when a kill stops
// it while its files are written: the tables half changed and the journal
// that puts them back. The folder itself holds the save kept; the store is
// closed. False when no such moment came.
bool killedSave(TableFiles &killed);
