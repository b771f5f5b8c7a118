#pragma once

#include "OvtLayout.h"

// The root at the bottom, the ancestors in rows above it; the father left of
// the mother.
class OvtLayoutVertical : public OvtLayout
{
public:
    OvtLayoutVertical();

protected:
    QRect placeRoot(int lineWidth) const override;
    int nextLine(const QRect &child, bool childIsRoot) const override;
    QRect placeAncestor(int line, int along) const override;
    QRect placePlaceholder(int line, int along) const override;
    QPoint childEnd(const QRect &child) const override;
    QPoint parentEnd(const QRect &box) const override;
    int lineOf(const QRect &box) const override { return box.top(); }
    QPoint shiftFor(const QRect &bounds) const override;
    QSize pictureFor(const QRect &bounds) const override;
};
