/*
 * Keeps every series as long as the row list: a new row appends 0 to each series, and a new series
 * is made for the current row count. A series index out of range reads as an empty name or 0 and
 * is ignored on write.
 */
#include "ChartModel.h"

QString ChartModel::seriesName(int series) const
{
    return series >= 0 && series < m_series.size() ? m_series.at(series).name() : QString();
}

double ChartModel::value(int series, int row) const
{
    return series >= 0 && series < m_series.size() ? m_series.at(series).value(row) : 0.0;
}

void ChartModel::addRow(const QString &label)
{
    m_rows.append(label);
    for (DataSeries &series : m_series)
        series.appendValue(0.0);
}

void ChartModel::addSeries(const QString &name)
{
    m_series.append(DataSeries(name, rowCount()));
}

void ChartModel::setValue(int series, int row, double value)
{
    if (series >= 0 && series < m_series.size())
        m_series[series].setValue(row, value);
}
