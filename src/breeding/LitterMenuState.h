#pragma once

// Which entries of the litter tree's context menu apply to the row it was
// opened on: decided by the row's code alone, plus whether the young has a
// take-back record and a buyer. Entries not named here always apply.
struct LitterMenuState
{
    bool manualTake = false;   // "Junges manuell übernehmen"
    bool autoTake = false;     // "Junges automatisch übernehmen"
    bool saleMenu = false;     // submenu "Abgabe/Finanz..."
    bool reserve = false;      // "Junges reservieren (einfach)" and "(plus)"
    bool unreserve = false;    // "Reservierung entfernen"
    bool giveAway = false;     // "Junges abgeben"
    bool paid = false;         // "Junges angezahlt/bezahlt"
    bool editGiveAway = false; // "Abgabedaten bearbeiten"
    bool takeBack = false;     // "Rücknahme/-kauf"
    bool buyer = false;        // "Öffne Abnehmerdaten"
    bool stammdata = false;    // "Stammdaten aufrufen"
    bool youngEntries = false; // inbreeding, test pairing, young's sheet, descent, pedigree, export

    // code: the row's code (0 when it has none); hasTakeBack: the row's key has a
    // take-back record; hasBuyer: the row names a buyer.
    static LitterMenuState forRow(int code, bool hasTakeBack, bool hasBuyer);

    bool operator==(const LitterMenuState &) const = default;
};
