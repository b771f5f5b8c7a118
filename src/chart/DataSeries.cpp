/*
 * Holds a named list of values, filled with zeros at creation. Reads outside the list give 0 and
 * writes outside it are ignored.
 */
#include "DataSeries.h"

DataSeries::DataSeries(const QString &name, int count)
    : m_name(name), m_values(qMax(count, 0), 0.0)
{
}

double DataSeries::value(int index) const
{
    return index >= 0 && index < m_values.size() ? m_values.at(index) : 0.0;
}

void DataSeries::insertValue(int index, double value)
{
    // The index is clamped: -3 inserts at the front, and an index past the end appends.
    m_values.insert(qBound(0, index, int(m_values.size())), value);
}

void DataSeries::setValue(int index, double value)
{
    if (index >= 0 && index < m_values.size())
        m_values[index] = value;
}

void DataSeries::appendValue(double value)
{
    m_values.append(value);
}
