#pragma once

#include "DayDifferenceDelegate.h"

// The "Tage bis..." column of the cage overview: as the reminder's day column,
// but the empty cell of an unoccupied cage stays unpainted.
class MainDayDifferenceDelegate : public DayDifferenceDelegate
{
    Q_OBJECT

public:
    using DayDifferenceDelegate::DayDifferenceDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
