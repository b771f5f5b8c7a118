#pragma once

#include "ChartModel.h"

#include <QFont>
#include <QString>
#include <QStringList>

// The chart document the line and column charts draw: the chart text's
// titles, axis texts, rows and series, and the fonts the pages give it.
class DiaData : public ChartModel
{
public:
    // 0 when the read failed, -1 when no row received a value, otherwise the
    // number of rows with at least one value. A failed read keeps what it read.
    int readText(const QString &text);
    int readFile(const QString &path);

    const QString &title() const { return m_title; }
    const QString &subTitle() const { return m_subTitle; }
    const QString &footer() const { return m_footer; }

    // At least 0 and at most 0 respectively: the value axis always shows 0.
    double maxValue() const;
    double minValue() const;

    QFont titleFont() const { return m_titleFont; }
    QFont subTitleFont() const { return m_subTitleFont; }
    QFont footerFont() const { return m_footerFont; }
    QFont legendFont() const { return m_legendFont; }
    QFont xAxisFont() const { return m_xAxisFont; }
    QFont yAxisFont() const { return m_yAxisFont; }
    QFont unitFont() const { return m_unitFont; }
    void setTitleFont(QFont font) { m_titleFont = font; }
    void setSubTitleFont(QFont font) { m_subTitleFont = font; }
    void setFooterFont(QFont font) { m_footerFont = font; }
    void setLegendFont(QFont font) { m_legendFont = font; }
    void setXAxisFont(QFont font) { m_xAxisFont = font; }
    void setYAxisFont(QFont font) { m_yAxisFont = font; }
    void setUnitFont(QFont font) { m_unitFont = font; }

private:
    int readLines(const QStringList &lines);
    bool readKeywords(const QStringList &lines);
    void readHeader(const QString &line);
    // -1: a field is no number; 0: no value; 1: at least one value.
    int readRow(const QStringList &fields);
    template<typename Pick>
    double extreme(Pick pick) const;

    QString m_title;
    QString m_subTitle;
    QString m_footer;
    QFont m_titleFont;
    QFont m_subTitleFont;
    QFont m_footerFont;
    QFont m_legendFont;
    QFont m_xAxisFont;
    QFont m_yAxisFont;
    QFont m_unitFont;
};
