#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The boxes drawn in one paint of the pair chart, by animal: which animals
// stand in the chart more than once, and where.
class InzuchtMarks
{
public:
    void clear();
    // Lists the animal when it is new and records the box.
    void add(const QString &id, const QRect &rect);
    // The animal's boxes, the leftmost first (the earliest among equally far left ones).
    QList<QRect> rectsOf(const QString &id) const;

    // Animals in the order they were first drawn.
    const QStringList &ids() const { return m_ids; }
    const QList<QRect> &allRects() const { return m_all; }

private:
    QStringList m_ids;
    QList<QList<QRect>> m_rects; // parallel to m_ids
    QList<QRect> m_all;
};
