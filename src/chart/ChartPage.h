#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class ChartWidget;
class QFont;
class QHBoxLayout;

// A page of the chart window that holds one chart, rebuilt from scratch from
// a chart file or chart text at every load.
class ChartPage : public QWidget
{
    Q_OBJECT

public:
    explicit ChartPage(QWidget *parent = nullptr);

    // True when a chart is shown afterwards.
    virtual bool load(const QString &source, bool isFile) = 0;
    virtual void setChartFont(int index, const QFont &font) = 0;

    ChartWidget *chartWidget() const { return m_chart; }
    bool holdsChart() const { return m_chart != nullptr; }
    const QString &source() const { return m_source; }

    // Loads the last source again, so that the chart takes the current settings.
    void reapply();
    // Empty while the page holds no chart.
    QPixmap pixmap();
    void print();

protected:
    void remember(const QString &source, bool isFile);
    void place(ChartWidget *chart);
    void dropChart();

private:
    QHBoxLayout *m_layout;
    ChartWidget *m_chart = nullptr;
    QString m_source;
    bool m_sourceIsFile = false;
};
