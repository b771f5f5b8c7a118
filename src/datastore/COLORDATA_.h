#pragma once

#include <QString>

struct COLOR_;

// The breed and colour of a young animal (litcolbas.dbf) or of an emergency or
// guest animal (notcolbas.dbf).
struct COLORDATA_
{
    QString farbe;      // FARBE
    QString rasse;      // RASSE
    QString zeichnung;  // ZEICHNUNG
    QString id;         // ID
    QString fcode;      // FCODE
    QString rcode;      // RCODE
    QString zcode;      // ZCODE
    QString namesText;
    QString codesText;
    QString spare10;
    QString zub;        // ZUB memo of notcolbas.dbf: accessories and food
    QString spare12;
    QString spare13;
    QString skin;       // hairless-loci code
    QString spare15;

    COLOR_ toColor() const; // display text null
    // Colour name "unbekannt" (translated), every other member empty.
    void setUnbekannt();

    bool operator==(const COLORDATA_ &) const = default;
};
