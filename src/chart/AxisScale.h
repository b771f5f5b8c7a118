#pragma once

#include <QList>
#include <QString>

#include <utility>

// A value axis from a document's smallest and largest value: nice ends of one
// significant digit and ascending ticks that include 0.
class AxisScale
{
public:
    AxisScale() = default;
    AxisScale(double minimum, double maximum);

    double max() const { return m_max; }
    double min() const { return m_min; }
    QList<double> ticks() const { return m_ticks; }
    bool hasTicks() const { return !m_ticks.isEmpty(); }

    void setMax(double value);
    void setMin(double value);
    void computeTicks();

    // From the bottom of the axis, 0 at the first tick and 1 at the last; -1
    // when the ticks do not enclose 0.
    double fraction(double value) const;
    // Where 0 lies, measured from the top.
    double zeroFraction() const;
    QString tickLabel(double tick) const;

    static double niceUp(double value);
    static double niceDown(double value) { return -niceUp(qAbs(value)); }
    // Intervals and axis end for a value of one significant digit; (-1, -1) otherwise.
    static std::pair<int, double> niceMaximum(double value);
    // Multiples of a decimal step come out as the decimal they stand for.
    static double roundSignificant(double value);

private:
    double m_max = 0.0;
    double m_min = 0.0;
    QList<double> m_ticks;
};
