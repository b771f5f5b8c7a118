#pragma once

#include "CalendarData.h"

#include <QCoreApplication>
#include <QString>

// The calendar file: the Base64 text of a data stream in the Qt 4.2 form
// (big-endian) holding a header and one record per day note, so that files of
// the older program read here and ours read there.
class CalendarFile
{
    Q_DECLARE_TR_FUNCTIONS(CalendarFile)

public:
    static constexpr qint32 Magic = 0x42211928;
    static constexpr qint32 Version = 1;

    // What a file gave: the header and the notes (no cells), or a German
    // explanation of why it is no good calendar file.
    struct Decoded
    {
        CalendarData data;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    static QString encodeCalendarData(const CalendarData &data);
    // Reading stops at the first bad record; a bad file reports an error.
    static Decoded decodeCalendarData(const QString &text);

    // The file's text, or an error when it cannot be read.
    static Decoded readFile(const QString &path);
    static bool writeFile(const QString &path, const CalendarData &data);
};
