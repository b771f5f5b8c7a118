#pragma once

#include <QString>
#include <QStringList>

// The rows of a table file as python3-dbfread reads it: the fields of each row
// joined by "|", trailing blanks cut, each line break as a backslash and "n", an empty text for a
// missing value.
QStringList dbfRowsOf(const QString &path, const QStringList &fields);
