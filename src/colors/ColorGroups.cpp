/*
 * Gives the program one shared ColorGroups object and passes the seeding of the built-in colour
 * terms to a ColourTermSave over the program's store.
 */
#include "ColorGroups.h"

#include "ColourTermSave.h"
#include "ObjectDataStore.h"
#include "SingletonRegistry.h"

ColorGroups &ColorGroups::instance()
{
    return registeredInstance<ColorGroups>([] { return new ColorGroups; });
}

Result<void> ColorGroups::seedTranslations()
{
    return ColourTermSave(ObjectDataStore::instance()).seed();
}

void ColorGroups::seedIfEmpty()
{
    ColourTermSave(ObjectDataStore::instance()).seedIfEmpty();
}
