/*
 * Formats the slice value with a caller-chosen number of decimals; 3.14159 at precision 2 gives
 * 3.14.
 */
#include "PieSlice.h"

QString PieSlice::valueText(int precision) const
{
    return QString::asprintf("%.*f", precision, m_value);
}
