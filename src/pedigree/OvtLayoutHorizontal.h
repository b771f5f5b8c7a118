#pragma once

#include "OvtLayout.h"

// The root on the left, the ancestors in columns right of it; the father
// above the mother.
class OvtLayoutHorizontal : public OvtLayout
{
public:
    OvtLayoutHorizontal();

protected:
    QRect placeRoot(int lineWidth) const override;
    int nextLine(const QRect &child, bool childIsRoot) const override;
    QRect placeAncestor(int line, int along) const override;
    QRect placePlaceholder(int line, int along) const override;
    QPoint childEnd(const QRect &child) const override;
    QPoint parentEnd(const QRect &box) const override;
    int lineOf(const QRect &box) const override { return box.left(); }
    QPoint shiftFor(const QRect &bounds) const override;
    QSize pictureFor(const QRect &bounds) const override;
};
