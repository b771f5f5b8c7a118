#include "COLOR_.h"

#include "COLORDATA_.h"

#include <QCoreApplication>

COLORDATA_ COLOR_::toColorData() const
{
    COLORDATA_ data;
    data.id = id;
    data.farbe = farbe;
    data.rasse = rasse;
    data.zeichnung = zeichnung;
    data.fcode = fcode;
    data.rcode = rcode;
    data.zcode = zcode;
    data.namesText = namesText;
    data.codesText = codesText;
    data.skin = skin;
    return data;
}

COLOR_ COLORDATA_::toColor() const
{
    COLOR_ color;
    color.id = id;
    color.farbe = farbe;
    color.rasse = rasse;
    color.zeichnung = zeichnung;
    color.fcode = fcode;
    color.rcode = rcode;
    color.zcode = zcode;
    color.namesText = namesText;
    color.codesText = codesText;
    color.skin = skin;
    return color;
}

void COLORDATA_::setUnbekannt()
{
    const QString empty = QStringLiteral("");
    *this = COLORDATA_{empty, empty, empty, empty, empty, empty, empty, empty,
                       empty, empty, empty, empty, empty, empty, empty};
    farbe = QCoreApplication::translate("ObjectDataStore", "unbekannt");
}
