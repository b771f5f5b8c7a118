#pragma once

// Internal to the data store: what the user is told of a write that failed,
// naming the file that failed by what it is.

#include "StoreIds.h"

#include <QString>

#include <optional>

namespace failedfile {

// "Fehler beim Schreiben in …!" for the file the engine's detail names (it
// names the file's path in the data folder): a table by its table file (its
// memo file's failure too), an index as an index, the journal and the files it
// keeps as the change log; the table given when the detail names none.
QString writeText(const QString &dataFolder, const QString &detail, std::optional<store::TableId> table);

// The file of the data folder the detail names last, the one the failure
// befell; empty when none.
QString named(const QString &dataFolder, const QString &detail);

} // namespace failedfile
