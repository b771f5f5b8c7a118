/*
 * Checks breed gene codes. The constructor splits the text with genTokens and runs the shared
 * check against BreedLoci with German messages. checkRasseCode turns the result into true, or
 * false plus an information box.
 */
#include "RasseGenCheck.h"

#include "GenTokens.h"
#include "MessageBoxes.h"

RasseGenCheck::RasseGenCheck(const QString &code)
{
    // The locus messages must follow the order of BreedLoci, because check picks a message by the
    // position of the failing token.
    check(genTokens(code), BreedLoci,
          tr("Die Zahl der für die Rasse verantwortlichen Loci liegt bei %1 statt bei %2!\n\nÜberprüfen Sie "
             "bitte, ob alle Loci angegeben und \nkorrekt durch ein Leerzeichen getrennt vorliegen."),
          {tr("Der Ch-Locus: \"%1\" ist inkorrekt."), tr("Der Fz-Locus: \"%1\" ist inkorrekt."),
           tr("Der L-Locus: \"%1\" ist inkorrekt."), tr("Der Lu-Locus: \"%1\" ist inkorrekt."),
           tr("Der Modifikator-M: \"%1\" ist inkorrekt."), tr("Der Rh-Locus: \"%1\" ist inkorrekt."),
           tr("Der Rx-Locus: \"%1\" ist inkorrekt."), tr("Der Sn-Locus: \"%1\" ist inkorrekt."),
           tr("Der St-Locus: \"%1\" ist inkorrekt.")});
}

bool checkRasseCode(const QString &code)
{
    const RasseGenCheck check(code);
    const QString message = check.message();
    if (message.isEmpty())
        return true;
    // The box has no parent widget, so it is not tied to any window.
    MessageBoxes::information(nullptr, RasseGenCheck::tr("Fehler..."), message);
    return false;
}

#include "moc_RasseGenCheck.cpp"
