#pragma once

#include "OriginLimits.h"
#include "PreviewRow.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// The widths of the columns the base data of an imported animal go to; the
// caller takes them from the table schema. Values are cut to them on reading.
struct StammImportLimits : OriginLimits
{
    int name = 0;        // the stock animal's name
    int sex = 0;
    int code = 0;        // studbook number
    int colourPart = 0;  // each of the six colour columns
    int remark = 0;      // the remark memo
    int litterSize = 0;  // the property value
    int shownOnly = 0;   // a value that is shown and never stored
};

// The stamm section of an exchange file as the base-data import takes it:
// every value cleaned and cut to its column, the birth date read, and the
// preview that shows exactly that.
struct StammImport
{
    QString name;
    QString sex;
    QString birthRaw;  // as the file has it, for the preview
    QDate birth;       // invalid when the file has none or it could not be read
    QString code;
    QString remark;
    QString birthWeight; // shown only
    QString litterSize;

    // The breeder as the file describes it.
    QString designation;
    QString salutation;
    QString clan;
    QString breederName; // first name, a blank, last name
    QString street;
    QString place;       // postcode, a blank, place

    // FARBE, FCODE, RASSE, RCODE, ZEICHNUNG, ZCODE
    std::array<QString, 6> colour;

    QList<PreviewRow> preview;
};
