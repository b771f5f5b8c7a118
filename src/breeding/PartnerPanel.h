#pragma once

#include <QCoreApplication>
#include <QString>

struct COLOR_;

// The block of one partner in the pair windows: name (linked), kennel name,
// sex, age or "tot", birth date, breed/colour, gene code and breeder (linked).
class PartnerPanel
{
    Q_DECLARE_TR_FUNCTIONS(PartnerPanel)

public:
    // Fills the template's markers %1 to %10 in this order: key, name, kennel
    // name, age text, birth text, breed/colour, gene code, origin ID, origin
    // name, sex word; every value escaped. colour receives the animal's colour.
    static QString html(const QString &htmlTemplate, const QString &key, COLOR_ &colour);
    // The same for one of the user's young; colour receives the young's colour row.
    static QString youngHtml(const QString &htmlTemplate, const QString &youngKey, COLOR_ &colour);
};
