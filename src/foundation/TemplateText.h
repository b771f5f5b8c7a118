#pragma once

#include <QString>
#include <QStringList>

// Fills the "%1".."%99" markers of a text template in one pass: the lowest
// marker number present takes the first value, the next lowest the second, and
// so on; every occurrence of a number takes the same value. A value is never
// searched for markers again, so a "%2" typed into a name stays as it is.
// Markers beyond the values, and a "%" not followed by a digit, stay unchanged.
QString fillTemplate(const QString &text, const QStringList &values);
