#pragma once

#include <QString>

// A breed, colour or marking term in its four wordings (trans.dbf).
// Fresh records hold null texts and the flag "0".
struct TRANSLATION_
{
    QString id;   // ID
    QString ger;  // GER, German
    QString us;   // US, US English
    QString en;   // EN, English
    QString your; // YOUR, the user's own
    QString kat;  // KAT, group
    QString over; // OVER, kind of term
    QString gen;  // GEN, genotype
    QString o1;   // O1, code key
    QString bit = QStringLiteral("0"); // BIT; "1" hides the term from the lists
    QString memo; // MEMO, note

    bool operator==(const TRANSLATION_ &) const = default;
};
