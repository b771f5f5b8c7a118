/*
 * Records, per animal, the boxes drawn in one paint, in two lists kept parallel by position, plus
 * all boxes in drawing order. clear starts a new paint.
 */
#include "InzuchtMarks.h"

void InzuchtMarks::clear()
{
    m_ids.clear();
    m_rects.clear();
    m_all.clear();
}

void InzuchtMarks::add(const QString &id, const QRect &rect)
{
    qsizetype at = m_ids.indexOf(id);
    if (at < 0) {
        m_ids.append(id);
        m_rects.append(QList<QRect>());
        at = m_ids.size() - 1;
    }
    m_rects[at].append(rect);
    m_all.append(rect);
}

QList<QRect> InzuchtMarks::rectsOf(const QString &id) const
{
    const qsizetype at = m_ids.indexOf(id);
    if (at < 0)
        return {};
    QList<QRect> ordered;
    int leftmost = 0;
    for (const QRect &rect : m_rects.at(at)) {
        // A box moves to the front only when it is strictly left of the current front. For
        // example, lefts 50, 10, 10 give the order 10, 50, 10.
        if (ordered.isEmpty() || rect.left() < leftmost) {
            ordered.prepend(rect);
            leftmost = rect.left();
        } else {
            ordered.append(rect);
        }
    }
    return ordered;
}
