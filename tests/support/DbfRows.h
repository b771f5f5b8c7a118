#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The rows of a table file as python3-dbfread reads it: the fields of each row
// joined by "|", trailing blanks cut, each line break as a backslash and "n", an empty text for a
// missing value.
QStringList dbfRowsOf(const QString &path, const QStringList &fields);

// Every table file of the folder, every field of every row read as dbfRowsOf
// reads them, keyed by the file name.
QMap<QString, QStringList> dbfFolderRows(const QString &folder);
