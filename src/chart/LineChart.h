#pragma once

#include "ChartPalette.h"
#include "ChartWidget.h"

class DiaData;

// A chart document as one line per series over the rows, with a marker at
// every point. Meant for documents of at least two rows.
class LineChart : public ChartWidget
{
    Q_OBJECT

public:
    LineChart(const DiaData *document, QWidget *parent = nullptr, bool horizontalGrid = true,
              bool verticalGrid = true);

    void setDocument(const DiaData *document);
    void setHorizontalGrid(bool on);
    void setVerticalGrid(bool on);
    void setTitleShown(bool on);
    void setSubTitleShown(bool on);
    void setLegendShown(bool on);
    void setFooterShown(bool on);
    void setUnitsShown(bool on);

    void draw(QPainter &painter) override;

private:
    void setSwitch(bool &value, bool on);

    const DiaData *m_document = nullptr;
    ChartPalette m_palette;
    bool m_horizontalGrid;
    bool m_verticalGrid;
    bool m_title;
    bool m_subTitle;
    bool m_legend;
    bool m_footer;
    bool m_units;
};
