/*
 * Writes a parents row through the store's pedigree and records a test failure if the store
 * refuses it.
 */
#include "StoredParents.h"

#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "StorePedigree.h"

#include <gtest/gtest.h>

void storeParents(const QString &mother, const QString &father, const QString &animal)
{
    EXPECT_TRUE(ObjectDataStore::instance().pedigree().modEltern(parentsRow(animal, mother, father)));
}
