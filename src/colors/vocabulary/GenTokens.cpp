/*
 * Splits a gene code at single blanks and finds the first piece that contains a symbol, so one
 * token can be read, replaced or removed while the rest of the code is rebuilt unchanged. The
 * editing functions share findToken, which keeps empty pieces so that joining with one blank gives
 * back every run of blanks as it was.
 */
#include "GenTokens.h"

namespace {

const QChar Blank = QLatin1Char(' ');

// The code split at every blank, empty pieces kept, so that joining gives it back.
struct Pieces
{
    QStringList parts;
    // Index of the first part that holds the symbol; -1 when no part does.
    qsizetype hit = -1;
};

Pieces findToken(const QString &code, const QString &symbol, Qt::CaseSensitivity cs)
{
    Pieces pieces{code.split(Blank), -1};
    // An empty symbol would be contained in every part, so it matches nothing instead.
    if (symbol.isEmpty())
        return pieces;
    for (qsizetype i = 0; i < pieces.parts.size(); ++i) {
        if (pieces.parts.at(i).contains(symbol, cs)) {
            pieces.hit = i;
            break;
        }
    }
    return pieces;
}

} // namespace

QStringList genTokens(const QString &code)
{
    // Unlike findToken, this drops empty pieces, so "A  B" gives two tokens.
    return code.split(Blank, Qt::SkipEmptyParts);
}

QString genTokenWith(const QString &code, const QString &symbol, Qt::CaseSensitivity cs)
{
    const Pieces pieces = findToken(code, symbol, cs);
    return pieces.hit < 0 ? QString() : pieces.parts.at(pieces.hit);
}

QString replaceGenToken(const QString &code, const QString &symbol, const QString &replacement,
                        Qt::CaseSensitivity cs)
{
    Pieces pieces = findToken(code, symbol, cs);
    if (pieces.hit < 0)
        return code;
    pieces.parts[pieces.hit] = replacement;
    return pieces.parts.join(Blank);
}

QString removeGenToken(const QString &code, const QString &symbol, Qt::CaseSensitivity cs)
{
    Pieces pieces = findToken(code, symbol, cs);
    if (pieces.hit < 0)
        return code;
    // Dropping the part drops one separator when joining: "a b c" without "b" joins to "a c".
    pieces.parts.removeAt(pieces.hit);
    return pieces.parts.join(Blank);
}
