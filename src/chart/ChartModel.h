/*
 * Declares the chart data: row labels, one DataSeries per series, and the x-axis name and unit
 * texts.
 */
#pragma once

#include "DataSeries.h"

#include <QList>
#include <QStringList>

// Rows (categories) and named series of values; every series holds a value
// for every row.
class ChartModel
{
public:
    // The virtual destructor lets a subclass be deleted through a ChartModel pointer.
    virtual ~ChartModel() = default;

    int rowCount() const { return int(m_rows.size()); }
    int seriesCount() const { return int(m_series.size()); }
    // QStringList::value gives an empty string for a row outside the list.
    QString rowLabel(int row) const { return m_rows.value(row); }
    QString seriesName(int series) const;
    double value(int series, int row) const;
    const QString &xAxisName() const { return m_xAxisName; }
    const QString &xAxisUnit() const { return m_xAxisUnit; }

    void addRow(const QString &label);
    void addSeries(const QString &name);
    void setValue(int series, int row, double value);
    void setXAxisName(const QString &text) { m_xAxisName = text; }
    void setXAxisUnit(const QString &text) { m_xAxisUnit = text; }

private:
    QStringList m_rows;
    QList<DataSeries> m_series;
    QString m_xAxisName;
    QString m_xAxisUnit;
};
