#pragma once

#include <QDate>
#include <QString>

// One animal on offer as the order book lists it: a young animal (litanim.dbf)
// or an own stock animal (basis.dbf) with its colour, its parents and what the
// sales tables hold for it. Texts are simplified; a key left empty means the
// animal was not found.
struct AngebotRow
{
    QString key;
    bool young = false;
    QString name;
    QString sex;
    QString colourNames; // breed, colour and marking names
    QString colourCodes; // gene codes as the settings show them
    QString colourCodesPlain; // gene codes in full, as searched
    QString birthText;   // in the user date format; empty for no date
    QDate birth;
    QString studbook; // COLOR_ADD of a young, CODE of a stock animal
    QString motherKey; // empty when no parent is known
    QString motherName;
    QString fatherKey;
    QString fatherName;

    // The animal's have.dbf row; reserved when its RES is not 0.
    bool reserved = false;
    double payment = 0; // ART: 0 not paid, 1111 paid in full, any other value a deposit
    QString buyerId;
    QString buyerName; // the designation of the buyer; empty when there is none
    QString appointmentText;
    QDate appointment;

    QString requestId; // the request whose STATUS names the animal; empty when none does
    bool boughtBack = false; // backrev.dbf holds a row of the animal

    bool operator==(const AngebotRow &) const = default;
};
