/*
 * Places pedigree boxes bottom to top. The root's bottom row is fixed at 379, centred across the
 * line width, and each parent row is placed above the child it grows from. Links run from the
 * middle of a child's top edge to the middle of a parent's bottom edge. The bounds are moved so
 * they start at (100, 100).
 */
#include "OvtLayoutVertical.h"

OvtLayoutVertical::OvtLayoutVertical() : OvtLayout(20, 40) {}

QRect OvtLayoutVertical::placeRoot(int lineWidth) const
{
    const int x1 = lineWidth / 2 - rootBox.width / 2;
    return QRect(QPoint(x1, 380 - rootBox.height), QPoint(x1 + rootBox.width - 1, 379));
}

int OvtLayoutVertical::nextLine(const QRect &child, bool) const
{
    // The flag is ignored, so the step is always measured in ancestor heights from the child's
    // bottom. Example: bottom 379, ancestor height 50 and gap 40 give a next row at 239, and that
    // box spans rows 239 to 288.
    return child.bottom() - 2 * ancestorBox.height - generationGap;
}

QRect OvtLayoutVertical::placeAncestor(int line, int along) const
{
    // Along the row is x and the line is y, the reverse of the horizontal layout.
    return QRect(QPoint(along, line), QPoint(along + ancestorBox.width - 1, line + ancestorBox.height - 1));
}

QRect OvtLayoutVertical::placePlaceholder(int line, int along) const
{
    // The placeholder is shifted right by a third of the width difference. Example: widths 150 and
    // 90 give an offset of 20.
    const int x1 = along + (ancestorBox.width - placeholderBox.width) / 3;
    return QRect(QPoint(x1, line), QPoint(x1 + placeholderBox.width - 1, line + placeholderBox.height - 1));
}

QPoint OvtLayoutVertical::childEnd(const QRect &child) const
{
    return {(child.left() + child.right()) / 2, child.top()};
}

QPoint OvtLayoutVertical::parentEnd(const QRect &box) const
{
    return {(box.left() + box.right()) / 2, box.bottom()};
}

QPoint OvtLayoutVertical::shiftFor(const QRect &bounds) const
{
    return {100 - bounds.left(), 100 - bounds.top()};
}

QSize OvtLayoutVertical::pictureFor(const QRect &bounds) const
{
    // The picture ends 120 rows below the root.
    return {bounds.right() - bounds.left() + 200, 600 - bounds.top()};
}
