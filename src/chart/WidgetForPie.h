#pragma once

#include "ChartPage.h"
#include "PieReading.h"

class XPieWidget;

// The pie page: one value per row, at most 15 rows.
class WidgetForPie : public ChartPage
{
    Q_OBJECT

public:
    explicit WidgetForPie(QWidget *parent = nullptr, const QString &source = {});
    ~WidgetForPie() override;

    bool load(const QString &source, bool isFile) override;
    void setChartFont(int index, const QFont &font) override;
    XPieWidget *chart() const;

    bool isLoaded() const { return m_loaded; }
    void setExplode(int flag);
    void setLabeling(int flag);
    void setLegendAlign(int flag);

    bool readPieText(const QString &text);
    // Warns when the file cannot be read.
    bool readPieFile(const QString &path);

    // The pie's flag bits from the chart settings.
    static int explodeFlag();
    static int labelFlag();
    static int legendFlag();

private:
    PieReading m_reading;
    bool m_loaded = false;
};
