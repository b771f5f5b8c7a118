#pragma once

#include <QStringList>

// Work on the blank-separated tokens of a gene code; the symbols searched for hold
// no blank. A token is always replaced or removed as a whole, whatever its length
// ("Fz-" as well as "FzFz"), and a token at the start of the code is found like
// any other.

// The tokens of a code: split at blanks, empty pieces dropped.
QStringList genTokens(const QString &code);

// The token that holds the first occurrence of symbol (searched from the start);
// empty when the symbol does not occur.
QString genTokenWith(const QString &code, const QString &symbol, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The code with that token replaced by replacement; unchanged when the symbol
// does not occur. All other characters stay as they were.
QString replaceGenToken(const QString &code, const QString &symbol, const QString &replacement,
                        Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The code without that token and the one blank that separated it from its
// neighbour; unchanged when the symbol does not occur.
QString removeGenToken(const QString &code, const QString &symbol, Qt::CaseSensitivity cs = Qt::CaseSensitive);
