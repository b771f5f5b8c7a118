/*
 * Checks the form of colour gene codes. locusTokens removes the first "+GV" and splits the rest
 * with genTokens. The constructor hands those tokens to GenCodeCheck::check with the expected
 * locus count and one message per locus. isValidFarbCode runs only the token test, without
 * messages.
 */
#include "FarbGenCheck.h"

#include "GenTokens.h"

FarbGenCheck::FarbGenCheck(const QString &code)
{
    // The per-locus messages follow the token order A, B, C, E, P, Rn, S. The first text reports a
    // wrong number of loci.
    check(locusTokens(code), ColourLoci,
          tr("Die Zahl der Farb-Loci liegt bei %1 statt bei %2!\n\nÜberprüfen Sie bitte, ob alle Loci "
             "angegeben und \nkorrekt durch ein Leerzeichen getrennt vorliegen."),
          {tr("Der A-Locus: \"%1\" ist inkorrekt."), tr("Der B-Locus: \"%1\" ist inkorrekt."),
           tr("Der C-Locus: \"%1\" ist inkorrekt."), tr("Der E-Locus: \"%1\" ist inkorrekt."),
           tr("Der P-Locus: \"%1\" ist inkorrekt."), tr("Der Rn-Locus: \"%1\" ist inkorrekt."),
           tr("Der S-Locus: \"%1\" ist inkorrekt.")});
}

QStringList FarbGenCheck::locusTokens(const QString &code)
{
    QString rest = code;
    // Only "+GV" itself is removed, so "... SS +GV" becomes "... SS " before it is split.
    const qsizetype marker = rest.indexOf(QLatin1String("+GV"));
    if (marker >= 0)
        rest.remove(marker, 3);
    return genTokens(rest);
}

bool isValidFarbCode(const QString &code)
{
    return GenCodeCheck::tokensValid(FarbGenCheck::locusTokens(code), ColourLoci);
}

#include "moc_FarbGenCheck.cpp"
