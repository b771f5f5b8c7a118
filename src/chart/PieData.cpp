/*
 * Keeps pie slices and the running sum of their values, and turns each slice's share into angles
 * in sixteenths of a degree. Start angles are cached and rebuilt only when their count no longer
 * matches the slice count.
 */
#include "PieData.h"

void PieData::add(const PieSlice &slice)
{
    m_slices.append(slice);
    m_sum += slice.value();
    m_startAngles.clear();
}

double PieData::fraction(int i) const
{
    return m_sum > 0.0 ? m_slices.at(i).value() / m_sum : 0.0;
}

int PieData::spanAngle(int i) const
{
    // The span is truncated, so seven equal slices get 822 each and together cover 5754 rather
    // than 5760.
    return int(fraction(i) * fullCircle);
}

int PieData::startAngle(int i) const
{
    if (m_startAngles.size() != m_slices.size())
        fillStartAngles();
    return m_startAngles.at(i);
}

void PieData::fillStartAngles() const
{
    m_startAngles.clear();
    m_startAngles.reserve(m_slices.size());
    int start = 0;
    for (int i = 0; i < count(); ++i) {
        // Each start is the sum of the truncated spans before it, so segments meet without
        // overlapping.
        m_startAngles.append(start);
        start += spanAngle(i);
    }
}

QString PieData::fractionText(int i, int precision) const
{
    return QString::asprintf("%.*f", precision, fraction(i));
}

QString PieData::percentText(int i) const
{
    return QString::asprintf("%.1f%%", fraction(i) * 100.0);
}
