#pragma once

#include "ELTERN_.h"

#include <QString>

class StoreCore;

// The two reads of the parents table (geneal1.dbf) that the groups built before
// StorePedigree need; StorePedigree reads and writes the table through them too.
namespace parentrows {
ELTERN_ get(StoreCore &core, const QString &key); // id "Nix" (translated) when the animal has no row
// Foreign-bred animals carry "u" keys; every other key is looked for among the stock.
bool hasTierId(StoreCore &core, const QString &key);
} // namespace parentrows
