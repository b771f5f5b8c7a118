#pragma once

#include <QString>

// Stores the parents of an own animal through the store, as an operation
// would ("n" for a parent not given).
void storeParents(const QString &mother, const QString &father, const QString &animal);
