#pragma once

#include <QLocale>

// The calendars name months and days in German whatever the machine's locale.
class GermanNames
{
public:
    static const QLocale &locale();
};
