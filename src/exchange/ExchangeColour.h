#pragma once

#include "COLOR_.h"

#include <array>

// The colour row of the exchange file's six colour parts, in the file's order:
// FARBE, FCODE, RASSE, RCODE, ZEICHNUNG, ZCODE.
COLOR_ exchangeColour(const std::array<QString, 6> &parts);
