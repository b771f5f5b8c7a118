/*
 * Turns plain text plus search fragments into escaped HTML with the matches in bold. ranges finds
 * and merges the matches, and html builds the markup from them, optionally cut to a length. flat
 * and unflat store the ranges as pairs of ints. html expects ranges that are sorted and do not
 * overlap, which is what ranges returns.
 */
#include "FragmentHighlight.h"

#include <algorithm>

QList<FragmentHighlight::Range> FragmentHighlight::ranges(const QString &text, const QStringList &fragments)
{
    QList<Range> found;
    for (const QString &fragment : fragments) {
        if (fragment.isEmpty())
            continue;
        // The next search starts one past the last hit, so overlapping hits are all found. For
        // "aa" in "aaa" this gives [0,2) and [1,3).
        for (qsizetype at = text.indexOf(fragment); at >= 0; at = text.indexOf(fragment, at + 1))
            found.append({at, at + fragment.size()});
    }
    std::sort(found.begin(), found.end(), [](const Range &a, const Range &b) { return a.start < b.start; });
    QList<Range> merged;
    for (const Range &range : std::as_const(found)) {
        // Using <= merges touching ranges as well as overlapping ones: [0,2) and [2,4) become
        // [0,4), and [0,2) and [1,3) become [0,3).
        if (!merged.isEmpty() && range.start <= merged.last().end)
            merged.last().end = std::max(merged.last().end, range.end);
        else
            merged.append(range);
    }
    return merged;
}

QString FragmentHighlight::html(const QString &text, const QList<Range> &ranges, qsizetype length)
{
    // A length past the text is clamped to the text size. For example, length 10 on a 4-character
    // text gives end 4.
    const qsizetype end = length < 0 ? text.size() : std::min(length, text.size());
    QString out;
    qsizetype at = 0;
    for (const Range &range : ranges) {
        if (range.start >= end)
            break;
        const qsizetype stop = std::min(range.end, end);
        // The plain part and the bold part are escaped separately, so the tags are inserted only
        // between whole characters of the text.
        out += text.mid(at, range.start - at).toHtmlEscaped();
        out += QStringLiteral("<b>") + text.mid(range.start, stop - range.start).toHtmlEscaped() + QStringLiteral("</b>");
        at = stop;
    }
    if (at < end)
        out += text.mid(at, end - at).toHtmlEscaped();
    return out;
}

QList<int> FragmentHighlight::flat(const QList<Range> &ranges)
{
    QList<int> numbers;
    for (const Range &range : ranges)
        numbers << int(range.start) << int(range.end);
    return numbers;
}

QList<FragmentHighlight::Range> FragmentHighlight::unflat(const QList<int> &numbers)
{
    QList<Range> ranges;
    // A trailing odd number has no partner and is dropped.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        ranges.append({numbers[i], numbers[i + 1]});
    return ranges;
}

QString highlightFragments(const QString &text, const QStringList &fragments)
{
    return FragmentHighlight::html(text, FragmentHighlight::ranges(text, fragments));
}
