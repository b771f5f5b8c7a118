#pragma once

#include <QDate>
#include <QString>

// The hand-over of an animal to a buyer (staab.dbf; a young keeps it in its own row).
// Fresh records hold null texts and a null date.
struct ABGABE_
{
    QString id;        // ID, the animal
    QString buyer;     // IDAB, buyer key
    QString dateText;  // ABAM in the user date format
    QString price;     // PREIS
    QString remark;    // BEM
    QDate date;        // ABAM

    bool operator==(const ABGABE_ &) const = default;
};
