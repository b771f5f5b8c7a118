#pragma once

#include <QString>

// The backup offered after an unclean end: an archive of the tables of the data
// folder, to a name the user chooses. True when it was written and verified;
// then key 135 is today and, when the store is open, "DB_BACKUP_LAST" now.
bool makeEmergencyBackup(const QString &folder);
