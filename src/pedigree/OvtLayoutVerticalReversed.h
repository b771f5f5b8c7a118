#pragma once

#include "OvtLayoutVertical.h"

// The root at the top, the ancestors in rows below it.
class OvtLayoutVerticalReversed : public OvtLayoutVertical
{
protected:
    QRect placeRoot(int lineWidth) const override;
    int nextLine(const QRect &child, bool childIsRoot) const override;
    QPoint childEnd(const QRect &child) const override;
    QPoint parentEnd(const QRect &box) const override;
    QSize pictureFor(const QRect &bounds) const override;
};
