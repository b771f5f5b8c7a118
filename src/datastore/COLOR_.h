#pragma once

#include <QString>

struct COLORDATA_;

// The breed and colour of an animal (colbas.dbf, frecolbas.dbf, favbas.dbf).
// The last four members are derived on reading and are no columns.
struct COLOR_
{
    QString id;         // ID
    QString farbe;      // FARBE, colour name
    QString rasse;      // RASSE, breed name
    QString zeichnung;  // ZEICHNUNG, marking name
    QString fcode;      // FCODE, colour gene code
    QString rcode;      // RCODE, breed gene code
    QString zcode;      // ZCODE, marking code
    QString display;    // colour name, or colour name and marking code
    QString namesText;
    QString codesText;
    QString skin;       // hairless-loci code of the animal's extra data

    // Every member but the display text, which the other record has no place for.
    COLORDATA_ toColorData() const;

    bool operator==(const COLOR_ &) const = default;
};
