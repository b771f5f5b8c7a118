#include "Locus.h"

QString locusSymbol(Locus locus)
{
    static const std::array<const char *, LocusCount> symbols{
        "A", "B", "C", "E", "P", "Rn", "S", "Ch", "Fz", "L", "Lu", "M", "Rh", "Rx", "Sn", "St", "Sk", "Bd"};
    return QString::fromLatin1(symbols[static_cast<std::size_t>(locus)]);
}
