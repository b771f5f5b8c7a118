#pragma once

#include <QDate>
#include <QString>

// An animal reserved for a buyer, or only its appointment and payment (have.dbf).
// Fresh records hold null texts, the flag false, payment 0 and a null date.
//
// The payment keeps the form old tables hold: 0 not paid, 1111 paid in full,
// any other value a deposit. A deposit of exactly 1111 therefore reads as paid
// in full; whoever takes a deposit must refuse that amount.
struct RESERVIERUNG_
{
    QString animal;          // TID
    QString buyer;           // ABN, buyer key; read with its blank padding
    QString appointmentText; // TERMIN in the user date format
    QString remark;          // BEM
    bool reserved = false;   // RES
    double payment = 0;      // ART
    QDate appointment;       // TERMIN

    bool operator==(const RESERVIERUNG_ &) const = default;
};
