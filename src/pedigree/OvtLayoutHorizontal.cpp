/*
 * Places pedigree boxes left to right. The root sits at x 20, centred across the line width, and
 * each generation's column starts one gap right of the box it grows from. Links run from the
 * middle of a child's right edge to the middle of a parent's left edge. The finished bounds are
 * moved so they start at (200, 200), which leaves a 200-pixel margin on every side.
 */
#include "OvtLayoutHorizontal.h"

OvtLayoutHorizontal::OvtLayoutHorizontal() : OvtLayout(18, 20) {}

QRect OvtLayoutHorizontal::placeRoot(int lineWidth) const
{
    // Example: a line width of 600 and a root height of 40 give y1 280, so the root spans rows 280
    // to 319. QRect corners are inclusive, hence the minus one.
    const int y1 = lineWidth / 2 - rootBox.height / 2;
    return QRect(QPoint(20, y1), QPoint(20 + rootBox.width - 1, y1 + rootBox.height - 1));
}

int OvtLayoutHorizontal::nextLine(const QRect &child, bool childIsRoot) const
{
    // The root may be wider than an ancestor, so the flag picks which width to step over.
    return child.left() + (childIsRoot ? rootBox.width : ancestorBox.width) + generationGap;
}

QRect OvtLayoutHorizontal::placeAncestor(int line, int along) const
{
    return QRect(QPoint(line, along), QPoint(line + ancestorBox.width - 1, along + ancestorBox.height - 1));
}

QRect OvtLayoutHorizontal::placePlaceholder(int line, int along) const
{
    return QRect(QPoint(line, along), QPoint(line + placeholderBox.width - 1, along + placeholderBox.height - 1));
}

QPoint OvtLayoutHorizontal::childEnd(const QRect &child) const
{
    return {child.right(), (child.top() + child.bottom()) / 2};
}

QPoint OvtLayoutHorizontal::parentEnd(const QRect &box) const
{
    return {box.left(), (box.top() + box.bottom()) / 2};
}

QPoint OvtLayoutHorizontal::shiftFor(const QRect &bounds) const
{
    return {200 - bounds.left(), 200 - bounds.top()};
}

QSize OvtLayoutHorizontal::pictureFor(const QRect &bounds) const
{
    return {bounds.right() - bounds.left() + 400, bounds.bottom() - bounds.top() + 400};
}
