/*
 * Splits a text at the line-break opportunities QTextBoundaryFinder gives, trims the spaces off
 * pieces and lines, and measures lines with a font's advances.
 */
#include "LineBreaks.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace LineBreaks {

QStringList pieces(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    // toNextBoundary returns -1 past the last boundary, which ends the loop, and any tail after
    // the last boundary reported is added below. For "one two" the pieces are "one " and "two".
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (at > start)
            out.append(text.mid(start, at - start));
        start = at;
    }
    if (start < text.size())
        out.append(text.mid(start));
    return out;
}

QStringList words(const QString &text)
{
    QStringList out;
    for (const QString &piece : pieces(text)) {
        const qsizetype from = shownStart(piece, 0, piece.size());
        const qsizetype to = shownEnd(piece, from, piece.size());
        if (from < to)
            out.append(piece.mid(from, to - from));
    }
    return out;
}

qsizetype shownStart(const QString &text, qsizetype from, qsizetype to)
{
    while (from < to && text.at(from).isSpace())
        ++from;
    return from;
}

// isSpace holds for a no-break space too, so only this end stops at one. For "a", a no-break space
// and a space, measuredEnd gives 2 and shownEnd gives 1.
qsizetype measuredEnd(const QString &text, qsizetype from, qsizetype to)
{
    while (to > from && text.at(to - 1).isSpace() && text.at(to - 1) != QChar::Nbsp)
        --to;
    return to;
}

qsizetype shownEnd(const QString &text, qsizetype from, qsizetype to)
{
    while (to > from && text.at(to - 1).isSpace())
        --to;
    return to;
}

QStringList wrapped(const QString &text, double width, const QFontMetricsF &metrics)
{
    QStringList out;
    const auto widthOf = [&](qsizetype from, qsizetype to) { return metrics.horizontalAdvance(text.mid(from, to - from)); };
    for (const auto &[from, to] : lines(text, width, widthOf))
        out.append(text.mid(from, to - from));
    return out;
}

} // namespace LineBreaks
