/*
 * Resets a young-animal record to empty texts and null dates by assigning a freshly built
 * aggregate.
 */
#include "JUNGTIER_.h"

void JUNGTIER_::clear()
{
    const QString empty = QStringLiteral("");
    *this = JUNGTIER_{empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
                      empty, empty, empty, empty, empty, empty, empty, empty, empty, {}, {}, {}};
}
