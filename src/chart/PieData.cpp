#include "PieData.h"

double PieData::sum() const
{
    double total = 0.0;
    for (const PieSlice &slice : m_slices)
        total += slice.value();
    return total;
}

double PieData::fraction(int i) const
{
    const double total = sum();
    return total > 0.0 ? m_slices.at(i).value() / total : 0.0;
}

int PieData::spanAngle(int i) const
{
    return int(fraction(i) * fullCircle);
}

int PieData::startAngle(int i) const
{
    int start = 0;
    for (int before = 0; before < i; ++before)
        start += spanAngle(before);
    return start;
}

QString PieData::fractionText(int i, int precision) const
{
    return QString::asprintf("%.*f", precision, fraction(i));
}

QString PieData::percentText(int i) const
{
    return QString::asprintf("%.1f%%", fraction(i) * 100.0);
}
