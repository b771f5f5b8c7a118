#pragma once

#include <QList>
#include <QString>

// One named series of a chart document: a value per row.
class DataSeries
{
public:
    DataSeries(const QString &name, int count);

    const QString &name() const { return m_name; }
    int count() const { return int(m_values.size()); }
    double value(int index) const; // 0 outside the list

    void insertValue(int index, double value);
    void setValue(int index, double value);
    void appendValue(double value);

private:
    QString m_name;
    QList<double> m_values;
};
