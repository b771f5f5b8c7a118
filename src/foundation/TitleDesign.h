#pragma once

#include "DesignStore.h"

#include <QList>

// Title bars and breeder-data fields of the pedigree sheet, the three
// certificate designs and the cover sheet. Each element is a variant with an
// INI file of its own; all share one key catalogue and differ only in the
// default font (18 points for the pedigree sheet's title, 10 for the others).
class TitleDesign : public DesignStore
{
public:
    static TitleDesign &baumTitle();         // variant 0
    static TitleDesign &baumZuchter();       // variant 1
    static TitleDesign &absTitle();          // variant 10
    static TitleDesign &absZuchter();        // variant 11
    static TitleDesign &abs2Title();         // variant 20
    static TitleDesign &abs2Zuchter();       // variant 21
    static TitleDesign &abs3Title();         // variant 30
    static TitleDesign &abs3Zuchter();       // variant 31
    static TitleDesign &deckblattTitle();    // variant 100
    static TitleDesign &deckblattSubTitle(); // variant 101
    static TitleDesign &deckblattZuchter();  // variant 102

    using DesignStore::font;
    using DesignStore::setFont;
    using DesignStore::sync;

    // The "&"-separated numbers, empty parts as 0; an empty text gives no number.
    // Nothing is padded: callers that need a fixed count pad themselves.
    QList<int> intList(int index) const;

private:
    explicit TitleDesign(int variant);

    static TitleDesign &variant(int number);
};
