/*
 * Serves callers that hold only a StoreCore with a young's parents and the existence of animal
 * keys. get returns the Geneal1 row of a key; with no row, the id is the translated "Nix" and both
 * parents stay empty. hasTierId looks a key up in Genealani or Basis, depending on whether it is
 * foreign.
 */
#include "ParentRows.h"

#include "AnimalKey.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <QCoreApplication>

namespace parentrows {

ELTERN_ get(StoreCore &core, const QString &key)
{
    ELTERN_ parents;
    const xbase::Table *row = core.findKey(store::TableId::Geneal1, tag::ID, col::ID, key);
    if (!row) {
        parents.id = QCoreApplication::translate("ObjectDataStore", "Nix");
        return parents;
    }
    parents.id = rows::text(*row, col::ID);
    parents.mother = rows::text(*row, col::M);
    parents.father = rows::text(*row, col::V);
    return parents;
}

bool hasTierId(StoreCore &core, const QString &key)
{
    const store::TableId id = AnimalKey::isForeign(key) ? store::TableId::Genealani : store::TableId::Basis;
    return core.hasKey(id, tag::ID, col::ID, key);
}

} // namespace parentrows
