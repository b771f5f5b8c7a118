/*
 * Holds a slice's label and value, fixed at construction; PieReading builds slices from chart rows
 * and PieData sums their values.
 */
#pragma once

#include <QString>

// One labelled value of a pie.
class PieSlice
{
public:
    PieSlice(const QString &label, double value) : m_label(label), m_value(value) {}

    const QString &label() const { return m_label; }
    double value() const { return m_value; }
    QString valueText(int precision) const;

private:
    QString m_label;
    double m_value = 0.0;
};
