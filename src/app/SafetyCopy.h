#pragma once

#include <QString>

class ObjectDataStore;

// The last runnable copy of the tables in the data folder's "safety" folder.
//
// Refreshes the copy of every table whose files (dbf, cdx, fpt) differ from it
// in size or time: the whole set is copied under temporary names, checked to
// open, and renamed into place. False for an empty folder text, when the safety
// folder cannot be created or the open tables cannot be written to disk first.
// folder ends with "/".
bool copyToSafety(const QString &folder);

// Puts the safety copy back before the store opens, as one change of the data
// folder: the copy is staged in the data folder, then the current files of
// each table that has a copy go to backup/<yyyyMMddhhmm> and the staged ones
// take their place (BackupRestore), so that a failure, a cancel (taken only
// while the copy is staged) or a kill leaves all the tables as before or all
// the copy's; the next start settles a kill and says which. False, after
// telling the user, when there is no safety copy, a step failed or the user
// cancelled; nothing is claimed then.
bool restoreFromSafety(ObjectDataStore &store, const QString &folder);
