#pragma once

#include <QString>

// Comparisons of day strings in the user date format (settings key 91), by
// day. A text that gives no valid date (such as the empty text of a field
// without a date) counts as before every valid date, also after days are
// added to it; two such texts are equal.

// True unless the date lies after today.
bool isDateNotInFuture(const QString &day);
// True when a lies on or after b.
bool isDateNotBefore(const QString &a, const QString &b);
// 0 when a lies before b; 1 when a lies within the n days from b on;
// -1 when a lies on or after b plus n days.
int checkDateSpan(const QString &a, const QString &b, int days);
