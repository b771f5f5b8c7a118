/*
 * Gives one German (Germany) locale, built once and shared by every caller.
 */
#include "GermanNames.h"

const QLocale &GermanNames::locale()
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german;
}
