#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Every table, memo and index file of the data folder with its bytes, by name.
using TableFiles = QMap<QString, QByteArray>;

TableFiles tableFiles();

// The tables of a folder with the hidden files beside them (the journal, kept
// files, the pending settings): all that a kill may leave there.
TableFiles folderFiles(const QString &folder);
// Puts a folder back as folderFiles took it, removing what it did not hold then.
void putFolderFiles(const QString &folder, const TableFiles &files);

// The names of the files that differ, so that a failure says where to look:
// "(gone)" after a file only expected holds, "(new)" after one only actual holds.
QStringList tableFileDifferences(const TableFiles &expected, const TableFiles &actual);
