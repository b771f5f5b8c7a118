#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The printed lists of the order book: the list's own opening (title and
// heading) and header row, a rule over every column, then the rows alternating
// white and light blue, starting with white. The cells are HTML already: a
// list escapes its stored values (or builds escaped markup) before it hands
// them over, and each row is filled in one pass, so a "%2" in a name stays.
class SalesListHtml
{
public:
    static QString build(const QString &opening, const QString &headerRow, int columns,
                         const QList<QStringList> &cells);
    // Each text of each row escaped, as build expects.
    static QList<QStringList> escaped(const QList<QStringList> &rows);

    // The pieces of a list printed in groups: the inner table's start, the
    // header row and its rule; a group's heading line; its rows, alternating
    // from white on; the closing tags.
    static QString tableStart(const QString &headerRow, int columns);
    static QString groupLine(const QString &title); // title as HTML
    static void appendRows(QString &html, int columns, const QList<QStringList> &cells);
    static QString closing();
};
