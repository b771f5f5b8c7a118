#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The searched fragments of a text set in bold for rich-text cells and lists.
// The matches are found on the plain text, case-sensitively, and overlapping
// or touching matches become one range, so that a fragment can never match
// inside the markup of another; the text itself is escaped.
class FragmentHighlight
{
public:
    struct Range
    {
        qsizetype start = 0;
        qsizetype end = 0; // one past the last character

        bool operator==(const Range &) const = default;
    };

    // Every occurrence of every fragment, merged and in text order.
    static QList<Range> ranges(const QString &text, const QStringList &fragments);
    // The first length characters of the text (all for -1) as escaped HTML
    // with "<b>" around each range; a range the cut falls into stays bold up
    // to the cut.
    static QString html(const QString &text, const QList<Range> &ranges, qsizetype length = -1);
    // Ranges as a flat list of numbers, to be kept with a list cell, and back.
    static QList<int> flat(const QList<Range> &ranges);
    static QList<Range> unflat(const QList<int> &numbers);
};

// The text as HTML with every fragment bold.
QString highlightFragments(const QString &text, const QStringList &fragments);
