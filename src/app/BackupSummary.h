#pragma once

#include <QString>
#include <QStringList>

// The names of the backup periods of key 130, shown as they stand.
inline const QStringList BackupFrequencyNames{QStringLiteral("Every start"), QStringLiteral("weekly"),
                                              QStringLiteral("monthly")};

// The automatic-backup configuration as rich text.
namespace BackupSummary {

// Fills %1 to %8 of a summary format in one pass: %1 on/off (key 128), %2
// empty, %3 the period (key 130), %4 to %6 pictures, graphics and designs
// (keys 132 to 134), %7 the storage choice (key 131), %8 the target (key 136).
QString fill(const QString &format);

// The summary of the backup hint dialog.
QString hintText();

} // namespace BackupSummary
