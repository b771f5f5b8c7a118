#pragma once

#include <QString>

// The last runnable copy of the tables in the data folder's "safety" folder.
//
// Refreshes the copy of every table whose files (dbf, cdx, fpt) differ from it
// in size or time: the whole set is copied under temporary names, checked to
// open, and renamed into place. False for an empty folder text, when the safety
// folder cannot be created or the open tables cannot be written to disk first.
// folder ends with "/".
bool copyToSafety(const QString &folder);

// Puts the safety copy back before the store opens: each current table file is
// first copied into backup/<yyyyMMddhhmm>, and replaced only once that copy is
// verified; the first failure stops. False, after telling the user, when there
// is no safety copy, a step failed or the user cancelled; nothing is claimed then.
bool restoreFromSafety(const QString &folder);
