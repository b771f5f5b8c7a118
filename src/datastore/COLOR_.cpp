/*
 * Converts between the two colour records by copying the ten fields they share, and resets a
 * COLORDATA_ to an unknown colour.
 */
#include "COLOR_.h"

#include "COLORDATA_.h"

#include <QCoreApplication>

namespace {

// The fields both colour rows carry.
template <class To, class From>
To copiedColour(const From &from)
{
    To to;
    to.id = from.id;
    to.farbe = from.farbe;
    to.rasse = from.rasse;
    to.zeichnung = from.zeichnung;
    to.fcode = from.fcode;
    to.rcode = from.rcode;
    to.zcode = from.zcode;
    to.namesText = from.namesText;
    to.codesText = from.codesText;
    to.skin = from.skin;
    return to;
}

} // namespace

// display has no place in COLORDATA_; zub and the spare members come out default-constructed.
COLORDATA_ COLOR_::toColorData() const
{
    return copiedColour<COLORDATA_>(*this);
}

COLOR_ COLORDATA_::toColor() const
{
    return copiedColour<COLOR_>(*this);
}

void COLORDATA_::setUnbekannt()
{
    // The members become empty rather than null strings; only farbe then gets the translated name.
    const QString empty = QStringLiteral("");
    *this = COLORDATA_{empty, empty, empty, empty, empty, empty, empty, empty,
                       empty, empty, empty, empty, empty, empty, empty};
    farbe = QCoreApplication::translate("ObjectDataStore", "unbekannt");
}
