/*
 * Copies the six colour parts of an exchange file, in file order, into one colour row.
 */
#include "ExchangeColour.h"

COLOR_ exchangeColour(const std::array<QString, 6> &parts)
{
    COLOR_ colour;
    colour.farbe = parts[0];
    colour.fcode = parts[1];
    colour.rasse = parts[2];
    colour.rcode = parts[3];
    colour.zeichnung = parts[4];
    colour.zcode = parts[5];
    return colour;
}
