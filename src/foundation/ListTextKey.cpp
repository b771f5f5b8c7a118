/*
 * "Name - u12" gives "u12"; "Name -" has nothing past the dash, so it gives "n".
 */
#include "ListTextKey.h"

QString keyOfListText(const QString &text)
{
    const qsizetype dash = text.lastIndexOf(QLatin1Char('-'));
    const QString key = dash < 0 ? QString() : text.mid(dash + 2).trimmed();
    return key.isEmpty() ? QStringLiteral("n") : key;
}
