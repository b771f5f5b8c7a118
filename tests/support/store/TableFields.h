#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Every field of every row of the data folder's tables as the files hold it,
// read without the engine: a column's bytes, a memo's text as its blocks hold
// it. Keyed "file/row/FIELD" (row from 1), plus "file/row/*" for the deleted mark.
using TableFields = QMap<QString, QByteArray>;

TableFields tableFields();

// "file/row/FIELD: before -> after" for every field that differs, apart from
// those whose "file/FIELD" is named in allowed.
QStringList tableFieldDifferences(const TableFields &before, const TableFields &after,
                                  const QStringList &allowed = {});
