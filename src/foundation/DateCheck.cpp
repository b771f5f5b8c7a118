#include "DateCheck.h"

#include "DateArithmetic.h"
#include "ProgramSettings.h"

DateCheck::DateCheck(const QString &text)
    : text(text)
{
    if (!parseDate(text).isValid())
        return;
    const ProgramSettings &settings = ProgramSettings::instance();
    const QList<int> p = settings.dateFieldPositions();
    // Put the format's own parts back where the digits stood: what is left
    // must then be the format, separators and length included.
    QString pattern = text;
    pattern.replace(p[2], 4, QStringLiteral("CCYY"));
    pattern.replace(p[1], 2, QStringLiteral("MM"));
    pattern.replace(p[0], 2, QStringLiteral("dd"));
    valid = pattern == QString::fromLatin1(settings.dateFormatLatin1());
}
