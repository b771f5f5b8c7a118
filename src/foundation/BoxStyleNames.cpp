/*
 * Fixed English name tables for the design dialogs, indexed by style number or flag position.
 */
#include "BoxStyleNames.h"

// Fifteen entries, index 0 to 14, one per Qt brush style number.
const std::array<QString, 15> brushPatternNames = {
    QStringLiteral("no background"), QStringLiteral("standard"),      QStringLiteral("87.5% density"),
    QStringLiteral("75% density"),   QStringLiteral("62.5% density"), QStringLiteral("50% density"),
    QStringLiteral("37.5% density"), QStringLiteral("25% density"),   QStringLiteral("12.5% density"),
    QStringLiteral("horizontals"),   QStringLiteral("verticals"),     QStringLiteral("cosses"),
    QStringLiteral("L-diagonals"),   QStringLiteral("R-diagonals"),   QStringLiteral("cross diagonals"),
};

// Six entries, index 0 to 5, one per Qt pen style number.
const std::array<QString, 6> penStyleNames = {
    QStringLiteral("no line"), QStringLiteral("standard"), QStringLiteral("dashs"),
    QStringLiteral("dots"),    QStringLiteral("dash/dot"), QStringLiteral("dash/dot/dot"),
};

// Six names in the order of the breeder block's address flags.
const std::array<QString, 6> addressFieldNames = {
    QStringLiteral("Name"),   QStringLiteral("Street"),   QStringLiteral("ZIP/City"),
    QStringLiteral("E-mail"), QStringLiteral("Homepage"), QStringLiteral("Phone"),
};
