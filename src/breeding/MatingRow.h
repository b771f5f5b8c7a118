#pragma once

#include <QDate>
#include <QString>

// What the mating list shows of one mating entry of the current stock animal,
// read from the data store. Recorded litters carry their date in the user date
// format, litters in foreign breeding as "dd.MM.yyyy"; the date value is read
// accordingly, so gestation and sorting hold for every user date format.
struct MatingRow
{
    QString entryId;
    QString partnerKey;
    QString partnerName;
    bool foreignPartner = false;
    QString litterId;     // empty without a litter
    QString litterText;   // "---" without a litter, else the date and the litter's name
    QString litterDateText;
    QDate litterDate;     // invalid without a litter or date
    QString sizeText;     // empty without a litter
    QString togetherText; // ZUS, "dd.MM.yyyy" or empty
    QDate together;
    QString matedText;    // SEIT
    QDate mated;
    QString separatedText; // TRENN
    QDate separated;
    QString remark;
    QDate theoretical;    // expected litter: the mating (else put-together) date plus the gestation span
    int gestation = 0;    // days from mating (else put-together) date to litter
    bool hasGestation = false;

    // isFemale: the current animal is the female, so the partner is the entry's male.
    // gestationDays: the expected gestation span (settings key 122).
    static MatingRow read(const QString &entryId, bool isFemale, int gestationDays);

    QString theoreticalText() const;
    QString gestationText() const;
};
