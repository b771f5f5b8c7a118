#pragma once

#include "GenCodeCheck.h"

// Checks the form of a breed gene code at construction: nine tokens for the loci
// Ch, Fz, L, Lu, M, Rh, Rx, Sn and St.
class RasseGenCheck : public GenCodeCheck
{
    Q_OBJECT

public:
    explicit RasseGenCheck(const QString &code);
};

// The same check; a failure is shown in an information box "Fehler...".
bool checkRasseCode(const QString &code);
