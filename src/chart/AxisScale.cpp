/*
 * Builds a value axis in three stages. The constructor rounds both ends outward to one significant
 * digit. computeTicks then splits the larger end into the intervals niceRows gives it and
 * continues the same step across zero. fraction, zeroFraction and tickLabel turn ticks into
 * positions and text. Every derived value passes through roundSignificant, so multiples of decimal
 * steps stay clean decimals. setMin and setMax do not recompute the ticks, so computeTicks must
 * run after them.
 */
#include "AxisScale.h"

#include <cmath>

namespace {
// Twelve significant digits remove binary noise: 0.30000000000000004 has exponent -1, is scaled by
// 1e12, rounds and divides back to 0.3.
constexpr int significantDigits = 12;
constexpr int maxTicks = 1000;

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// The axis end and the number of intervals for each leading digit.
struct NiceRow
{
    int ticks;
    int top;
};
// Indexed by the leading digit minus one. A 4 gives four intervals up to 4, a 7 is raised to 8 in
// four intervals, and a 9 to 10 in five.
constexpr NiceRow niceRows[9] = {{5, 1}, {5, 2}, {6, 3}, {4, 4}, {5, 5}, {6, 6}, {4, 8}, {4, 8}, {5, 10}};
} // namespace

AxisScale::AxisScale(double minimum, double maximum)
{
    setMin(minimum);
    setMax(maximum);
    computeTicks();
}

void AxisScale::setMax(double value)
{
    m_max = niceUp(value);
}

void AxisScale::setMin(double value)
{
    m_min = niceDown(value);
}

double AxisScale::roundSignificant(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    const int shift = significantDigits - 1 - exponent;
    if (shift > 300 || shift < -300)
        return value;
    // Scaling by an exact power of ten keeps the rounding exact where it can be.
    if (shift >= 0) {
        const double scale = powerOfTen(shift);
        return std::round(value * scale) / scale;
    }
    const double scale = powerOfTen(-shift);
    return std::round(value / scale) * scale;
}

double AxisScale::niceUp(double value)
{
    if (!(value > 0.0) || !std::isfinite(value))
        return 0.0;
    if (value == 1.0)
        return 1.0;
    const int k = int(std::trunc(std::log10(value)));
    const double start = powerOfTen(k);
    // A power of ten or a value below 1 counts up from 0 in tenths of it;
    // anything else counts up from that power of ten in its own steps.
    const double step = start >= value ? powerOfTen(k - 1) : start;
    if (!(step > 0.0) || !std::isfinite(step))
        return value;
    const int first = start >= value ? 1 : 2;
    // Example: 37 gives k 1, start 10 and step 10, so i starts at max(2, 3) = 3; 30 is below 37,
    // so the result is 40. For 0.37, start 1 exceeds the value, the step is 0.1 and the result is
    // 0.4.
    int i = qMax(first, int(std::ceil(value / step)) - 1);
    while (roundSignificant(i * step) < value)
        ++i;
    return roundSignificant(i * step);
}

std::pair<int, double> AxisScale::niceMaximum(double value)
{
    if (!(value > 0.0) || !std::isfinite(value))
        return {-1, -1.0};
    int exponent = int(std::floor(std::log10(value)));
    double mantissa = roundSignificant(value / powerOfTen(exponent));
    if (mantissa >= 10.0) {
        ++exponent;
        mantissa = roundSignificant(mantissa / 10.0);
    } else if (mantissa < 1.0) {
        --exponent;
        mantissa = roundSignificant(mantissa * 10.0);
    }
    const double digit = std::round(mantissa);
    // Only a mantissa within 1e-9 of a whole digit passes; 37 gives (-1, -1), so the ends must
    // already be nice.
    if (digit < 1.0 || digit > 9.0 || std::fabs(mantissa - digit) > 1e-9)
        return {-1, -1.0};
    const NiceRow &row = niceRows[int(digit) - 1];
    return {row.ticks, roundSignificant(row.top * powerOfTen(exponent))};
}

void AxisScale::computeTicks()
{
    m_ticks.clear();
    const bool positiveSide = std::fabs(m_min) <= m_max;
    const auto [intervals, top] = niceMaximum(positiveSide ? m_max : std::fabs(m_min));
    // An end that is not nice, or an axis from 0 to 0, leaves the ticks empty.
    if (intervals < 0)
        return;
    const double step = top / intervals;
    auto tick = [step](int i) { return roundSignificant(i * step); };

    if (positiveSide) {
        for (int i = 0; i <= intervals; ++i)
            m_ticks.append(tick(i));
        // The minimum ends on its tick.
        for (int i = 1; m_min < 0.0 && i < maxTicks; ++i) {
            // Example: min -20, max 40. The value 40 gives four intervals of 10 and ticks 0 to 40.
            // Then -10 and -20 are prepended, and the loop stops at -20.
            m_ticks.prepend(-tick(i));
            if (!(-tick(i) > m_min))
                break;
        }
    } else {
        for (int i = 0; i <= intervals; ++i)
            m_ticks.prepend(-tick(i));
        // A maximum on a tick gets one tick above it.
        for (int i = 1; m_max > 0.0 && i < maxTicks; ++i) {
            m_ticks.append(tick(i));
            if (tick(i) > m_max)
                break;
        }
    }

    qsizetype nearest = 0;
    for (qsizetype i = 1; i < m_ticks.size(); ++i) {
        if (std::fabs(m_ticks.at(i)) < std::fabs(m_ticks.at(nearest)))
            nearest = i;
    }
    // The tick nearest zero becomes exactly 0.0, which also replaces the -0.0 that negating
    // tick(0) gives on the negative side.
    m_ticks[nearest] = 0.0;
}

double AxisScale::fraction(double value) const
{
    if (m_ticks.isEmpty())
        return -1.0;
    const double first = m_ticks.first();
    const double last = m_ticks.last();
    if (last > 0.0 && first == 0.0)
        return value / last;
    if (first < 0.0 && last == 0.0)
        return (first - value) / first;
    if (first < 0.0 && last > 0.0) {
        // Example: ticks -20 to 40 give a span of 60, so -10 maps to 10/60 and 10 maps to 30/60.
        const double span = std::fabs(first) + last;
        if (value < 0.0)
            return (std::fabs(first) - std::fabs(value)) / span;
        if (value == 0.0)
            return std::fabs(first) / span;
        return (std::fabs(first) + value) / span;
    }
    return -1.0;
}

double AxisScale::zeroFraction() const
{
    if (m_ticks.isEmpty() || m_ticks.first() == 0.0)
        return 1.0;
    if (m_ticks.last() == 0.0)
        return 0.0;
    const double first = std::fabs(m_ticks.first());
    // With ticks -20 to 40 this is 1 - 20/60 = 2/3, since 0 lies 40 of the 60 units below the top.
    return 1.0 - first / (first + std::fabs(m_ticks.last()));
}

QString AxisScale::tickLabel(double tick) const
{
    if (tick == 0.0)
        return QStringLiteral("0");
    // Beyond 10000, or for ticks under 0.0001, one-decimal scientific notation is used, so 20000
    // becomes 2.0e+04.
    if (std::fabs(m_max) > 10000.0 || std::fabs(tick) < 0.0001)
        return QString::asprintf("%.1e", tick);
    if (std::fabs(m_max) > 10.0 || std::fabs(tick) < 0.1)
        return QString::asprintf("%g", tick);
    return QString::asprintf("%.1f", tick);
}
