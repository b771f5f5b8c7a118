#pragma once

#include <QString>

// A date in the user date format as the weighings keep it ("dd.MM.yyyy");
// empty when it is no valid date.
QString weighingDay(const QString &userDate);
