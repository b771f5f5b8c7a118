#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The printed list of the animals for sale: a titled table whose rows
// alternate white and light blue, starting with white. Every value is escaped
// and set into its row in one pass, so a name such as "A&B <x>" or "%2"
// prints as it was typed.
class AngebotListHtml
{
    Q_DECLARE_TR_FUNCTIONS(AngebotWidget)

public:
    enum Cell { Status, Name, Sex, Colour, Days, Buyer, Appointment, Birth, Studbook, CellCount };

    // One list of CellCount texts per row, in the order printed.
    static QString build(const QList<QStringList> &rows);
};
