#pragma once

#include "PieSlice.h"

#include <QList>

// The slices of a pie with their shares and angles in sixteenths of a degree.
class PieData
{
public:
    static constexpr int fullCircle = 5760;

    void add(const PieSlice &slice);
    int count() const { return int(m_slices.size()); }

    // 0 for every slice while the values add up to nothing.
    double fraction(int i) const;
    int spanAngle(int i) const;
    int startAngle(int i) const;

    QString label(int i) const { return m_slices.at(i).label(); }
    QString valueText(int i, int precision) const { return m_slices.at(i).valueText(precision); }
    QString fractionText(int i, int precision) const;
    QString percentText(int i) const;

private:
    void fillStartAngles() const;

    QList<PieSlice> m_slices;
    double m_sum = 0.0;
    mutable QList<int> m_startAngles; // filled on first use after a slice is added
};
