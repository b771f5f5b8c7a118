#pragma once

#include <QString>
#include <QStringList>

// Rows of a table file read by an independent reader (python3-dbfread): the
// fields of each row joined by "|", trailing blanks removed.
QStringList dbfRows(const QString &file, const QStringList &fields);
