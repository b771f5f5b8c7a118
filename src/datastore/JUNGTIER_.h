#pragma once

#include <QDate>
#include <QString>

// A young animal of a litter (litanim.dbf).
struct JUNGTIER_
{
    QString wid;          // WID, litter key, read with its blank padding
    QString tid;          // TID, the young's own key
    QString name;         // NAME
    QString sex;          // SEX
    QString species;      // species text
    QString colorNames;   // names text of the young's colour row
    QString colorCodes;   // codes text of the young's colour row
    QString code;         // CODE, gene code
    QString colorAdd;     // COLOR_ADD
    QString ex1;          // EX1
    QString ex2;          // EX2
    QString ex3;          // EX3, hand-over price
    QString remark;       // BEM
    QString abnehmer;     // ABNEHMER: buyer key when written, buyer's designation when read
    QString handOverText; // ABAM
    QString deathText;    // TODAM
    QString cause;        // URSACHE; "Totgeburt" marks a stillborn young
    QString birthText;    // GEB
    QString sid;          // SID, stock key once taken into the stock
    QDate handOver;
    QDate death;
    QDate birth;

    void clear(); // all texts empty, all dates null

    bool operator==(const JUNGTIER_ &) const = default;
};
