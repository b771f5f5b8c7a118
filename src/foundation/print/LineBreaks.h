#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QFontMetricsF;

// Where the lines of a painted cell break, as the rich-text layout breaks
// them: at a space, after a hyphen or a slash, never at a no-break space nor
// inside a word; a piece wider than the column stands on a line of its own.
// Both painters (PaintedListPages, PaintedTablePages) wrap their cells here.
// A text fits its column when it is no wider, with nothing to spare: the
// painters' columns are the rich-text layout's own, already rounded to whole
// printer dots as it rounds them (ColumnSizes), so the layout breaks a line
// exactly where a text passes the column.
namespace LineBreaks {

// The pieces of a text between the places its lines may break, each with the
// spaces after it.
QStringList pieces(const QString &text);
// The pieces without their spaces: what no line breaks inside.
QStringList words(const QString &text);

// A line of a text: its first character and the one after its last, its
// spaces at either end left off.
using Range = std::pair<qsizetype, qsizetype>;
// The lines of a text in a column of that width; widthOf(from, to) is the
// width of the text's characters from to to on one line.
template <typename WidthOf>
QList<Range> lines(const QString &text, double width, WidthOf &&widthOf);
// The lines' texts in one font.
QStringList wrapped(const QString &text, double width, const QFontMetricsF &metrics);

// Internal: where the characters from to to begin and end without the spaces
// around them; the end measured keeps the no-break spaces, which take room.
qsizetype shownStart(const QString &text, qsizetype from, qsizetype to);
qsizetype measuredEnd(const QString &text, qsizetype from, qsizetype to);
qsizetype shownEnd(const QString &text, qsizetype from, qsizetype to);

template <typename WidthOf>
QList<Range> lines(const QString &text, double width, WidthOf &&widthOf)
{
    QList<Range> out;
    qsizetype start = 0; // of the line being filled
    qsizetype end = 0;   // of its last piece
    for (const QString &piece : pieces(text)) {
        const qsizetype next = end + piece.size();
        const qsizetype from = shownStart(text, start, end);
        if (from < end && widthOf(from, measuredEnd(text, from, next)) > width) {
            out.append({from, shownEnd(text, from, end)});
            start = end;
        }
        end = next;
    }
    const qsizetype from = shownStart(text, start, end);
    const qsizetype to = shownEnd(text, from, end);
    if (from < to || out.isEmpty())
        out.append({from, to});
    return out;
}

} // namespace LineBreaks
