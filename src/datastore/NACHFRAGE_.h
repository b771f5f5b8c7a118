#pragma once

#include <QDate>
#include <QString>

// A buyer's request for an animal (will.dbf). Colour, code and sex start as
// "no matter", which is also what the table keeps for them; the other texts
// start null and the dates null.
struct NACHFRAGE_
{
    QString id;                                    // ID
    QString buyer;                                 // ABN, buyer key
    QString colour = QStringLiteral("no matter"); // COLOR
    QString code = QStringLiteral("no matter");   // CODE
    QString sex = QStringLiteral("no matter");    // SEX
    QString deadlineText;                          // DATE in the user date format
    QString madeText;                              // VOM in the user date format
    QString status;                                // STATUS: the animal reserved for it, empty while open
    QDate deadline;                                // DATE
    QDate made;                                    // VOM

    bool operator==(const NACHFRAGE_ &) const = default;
};
