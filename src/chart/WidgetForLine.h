#pragma once

#include "DocumentPage.h"

class LineChart;

// The line page: documents of at least two rows with values.
class WidgetForLine : public DocumentPage
{
    Q_OBJECT

public:
    explicit WidgetForLine(QWidget *parent = nullptr, const QString &source = {});

    LineChart *chart() const;

    void setVerticalGrid(bool on);
    void setHorizontalGrid(bool on);
    void setTitleShown(bool on);
    void setSubTitleShown(bool on);
    void setLegendShown(bool on);
    void setFooterShown(bool on);
    void setUnitsShown(bool on);

protected:
    bool accepts(int readResult) const override { return readResult >= 2; }
    ChartWidget *createChart(const DiaData *document) override;
    void documentChanged() override;
};
