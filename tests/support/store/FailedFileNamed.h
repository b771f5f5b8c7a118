#pragma once

#include <QString>

// The store's report of a failed write names the file that failed by what it
// is: a table by its table file (its memo file's failure too), an index by its
// file and as an index, the journal as the database's change log, any other file
// by its name.
void expectFailedFileNamed(const QString &report);
