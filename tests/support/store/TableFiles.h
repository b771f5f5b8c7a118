#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Every table, memo and index file of the data folder with its bytes, by name.
using TableFiles = QMap<QString, QByteArray>;

TableFiles tableFiles();

// The names of the files that differ, so that a failure says where to look:
// "(gone)" after a file only expected holds, "(new)" after one only actual holds.
QStringList tableFileDifferences(const TableFiles &expected, const TableFiles &actual);
