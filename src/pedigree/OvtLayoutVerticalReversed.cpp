/*
 * Turns the vertical layout upside down. The root's top is fixed at row 20 and parent rows grow
 * downward. Links run from a child's bottom middle to a parent's top middle. Box placement, the
 * line coordinate and the shift to (100, 100) are inherited.
 */
#include "OvtLayoutVerticalReversed.h"

QRect OvtLayoutVerticalReversed::placeRoot(int lineWidth) const
{
    const int x1 = lineWidth / 2 - rootBox.width / 2;
    return QRect(QPoint(x1, 20), QPoint(x1 + rootBox.width - 1, 20 + rootBox.height - 1));
}

int OvtLayoutVerticalReversed::nextLine(const QRect &child, bool) const
{
    // The step always counts the ancestor height, even when the child is the root.
    return child.top() + ancestorBox.height + generationGap;
}

QPoint OvtLayoutVerticalReversed::childEnd(const QRect &child) const
{
    return {(child.left() + child.right()) / 2, child.bottom()};
}

QPoint OvtLayoutVerticalReversed::parentEnd(const QRect &box) const
{
    return {(box.left() + box.right()) / 2, box.top()};
}

QSize OvtLayoutVerticalReversed::pictureFor(const QRect &bounds) const
{
    // With the inherited shift, this gives a 100-pixel margin on each side.
    return {bounds.right() - bounds.left() + 200, bounds.bottom() - bounds.top() + 200};
}
