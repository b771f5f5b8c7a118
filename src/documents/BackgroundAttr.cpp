/*
 * Holds the page-background settings of one design variant, read from that variant's AbstammDesign
 * store by reload(). storeOf maps a variant to its store, and each of the four static accessors
 * hands registeredInstance a factory that builds the object for its variant.
 */
#include "BackgroundAttr.h"

#include "AbstammDesign.h"
#include "SingletonRegistry.h"

BackgroundAttr::BackgroundAttr(int variant)
    : variant(variant)
{
    // Values are read at construction, so the object holds the stored settings from the start.
    reload();
}

AbstammDesign &BackgroundAttr::storeOf(int variant)
{
    // Any value other than Deckblatt, Design2 or Design3 falls back to design 1's store.
    switch (variant) {
    case Deckblatt:
        return AbstammDesign::deckblatt();
    case Design2:
        return AbstammDesign::design2();
    case Design3:
        return AbstammDesign::design3();
    default:
        return AbstammDesign::design1();
    }
}

void BackgroundAttr::reload()
{
    const AbstammDesign &design = storeOf(variant);
    // Both flags are stored as integers, and any non-zero value counts as on.
    showPicture = design.intValue(AbstammDesign::BackgroundPicture) != 0;
    colour = design.color(AbstammDesign::BackgroundColour);
    mode = design.intValue(AbstammDesign::BackgroundMode);
    path = design.stringValue(AbstammDesign::BackgroundPath);
    colourUnderPicture = design.intValue(AbstammDesign::BackgroundUnderPicture) != 0;
}

BackgroundAttr &BackgroundAttr::design1()
{
    return registeredInstance<BackgroundAttr>([] { return new BackgroundAttr(Design1); });
}

BackgroundAttr &BackgroundAttr::design2()
{
    return registeredInstance<BackgroundAttr>([] { return new BackgroundAttr(Design2); });
}

BackgroundAttr &BackgroundAttr::design3()
{
    return registeredInstance<BackgroundAttr>([] { return new BackgroundAttr(Design3); });
}

BackgroundAttr &BackgroundAttr::deckblatt()
{
    return registeredInstance<BackgroundAttr>([] { return new BackgroundAttr(Deckblatt); });
}
