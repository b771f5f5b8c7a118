#pragma once

#include <QString>

// Keys of the info table that the program itself reads and writes.
namespace infokey {
inline const QString BackupLast = QStringLiteral("DB_BACKUP_LAST"); // "dd.MM.yyyy, hh:mm:ss" of the last backup
inline const QString LastNew = QStringLiteral("LAST_NEW");          // "dd.MM.yyyy, hh:mm:ss" of the last stock animal added
inline const QString LastMod = QStringLiteral("LAST_MOD");          // "dd.MM.yyyy, hh:mm:ss" of the last change of a stock animal
// Followed by an animal key too long for an award-text TID: the ID of the shf.dbf row holding its award text.
inline const QString AwardTextPrefix = QStringLiteral("ABS_");
} // namespace infokey
