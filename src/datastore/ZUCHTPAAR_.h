#pragma once

#include <QDate>
#include <QString>

// A breeding-pair entry (stazu.dbf): a male and a female put together, with
// the litter that came of it. The remark lives in bem2.dbf under the entry ID.
// Fresh records hold null texts and null dates.
struct ZUCHTPAAR_
{
    QString id;            // BEMID, "zp" and a number
    QString male;          // MID
    QString female;        // WID
    QString wurf;          // WURF: litter key, "F" and a number for a foreign litter, blank for none
    QString remark;        // bem2.dbf memo of the entry
    QString matedText;     // SEIT as "dd.MM.yyyy"
    QString togetherText;  // ZUS as "dd.MM.yyyy"
    QString separatedText; // TRENN as "dd.MM.yyyy"
    QString spare1;
    QString spare2;
    QDate mated;           // SEIT
    QDate together;        // ZUS
    QDate separated;       // TRENN

    bool operator==(const ZUCHTPAAR_ &) const = default;
};
