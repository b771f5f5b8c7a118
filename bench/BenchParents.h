#pragma once

#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "StorePedigree.h"

// The parents of an own animal, stored as an operation stores them.
inline void storeParents(const QString &mother, const QString &father, const QString &animal)
{
    ObjectDataStore::instance().pedigree().modEltern(parentsRow(animal, mother, father));
}
