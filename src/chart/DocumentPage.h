#pragma once

#include "ChartPage.h"

#include <memory>

class DiaData;
class DocumentChart;

// A page whose chart draws a chart document: the line and column pages. The
// document gets its fonts from the settings before it is read.
class DocumentPage : public ChartPage
{
    Q_OBJECT

public:
    explicit DocumentPage(QWidget *parent = nullptr);
    ~DocumentPage() override;

    bool load(const QString &source, bool isFile) override;
    void setChartFont(int index, const QFont &font) override;
    const DiaData *document() const { return m_document.get(); }

    // Passed to the chart, which repaints; nothing while the page holds none.
    void setTitleShown(bool on);
    void setSubTitleShown(bool on);
    void setLegendShown(bool on);
    void setFooterShown(bool on);
    void setUnitsShown(bool on);

protected:
    // Whether a read with this result is worth a chart.
    virtual bool accepts(int readResult) const = 0;
    virtual DocumentChart *createChart(const DiaData *document) = 0;
    DocumentChart *documentChart() const;
    // Passes a switch to the chart when the page holds one.
    void passSwitch(void (DocumentChart::*set)(bool), bool on);

private:
    std::unique_ptr<DiaData> m_document;
};
