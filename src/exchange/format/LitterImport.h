#pragma once

#include "OriginLimits.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// The widths of the columns the litters of an imported animal go to; the
// caller takes them from the table schema.
struct LitterImportLimits : OriginLimits
{
    int youngName = 0;
    int youngSex = 0;
    int youngCode = 0; // studbook number
    int cause = 0;
    int partnerName = 0;
    int partnerSex = 0;
    int colourPart = 0;
    int shownOnly = 0;
};

struct LitterYoungImport
{
    QString name;
    QString sex;
    std::array<QString, 6> colour; // FARBE, FCODE, RASSE, RCODE, ZEICHNUNG, ZCODE
    QString code;
    QString buyer; // shown only: the designation, else the name
    QString handOverRaw;
    QDate handOver;
    QString deathRaw;
    QDate death;
    QString cause;
};

struct LitterPartnerImport
{
    QString name;
    QString clan;
    QString sex;
    QString birthRaw;
    QDate birth;
    // The partner's breeder.
    QString designation;
    QString salutation;
    QString breederName; // first name, a blank, last name
    QString street;
    QString place;       // postcode, a blank, place
    std::array<QString, 6> colour;
};

struct LitterBlockImport
{
    int number = 0; // the block's index in the section
    QString dateRaw;
    QDate date;
    LitterPartnerImport partner;
    QList<LitterYoungImport> young;
};

// The litters of a section that name their partner; each value cleaned and cut.
struct LitterImport
{
    QList<LitterBlockImport> litters;
    QList<std::pair<QString, QString>> notes; // label, text
};
