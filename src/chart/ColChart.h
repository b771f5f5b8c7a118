#pragma once

#include "ChartPalette.h"
#include "ChartWidget.h"

class DiaData;

// A chart document as grouped columns: a group per row, a column per series.
class ColChart : public ChartWidget
{
    Q_OBJECT

public:
    // Mode bit 1 draws the row labels and the axis captions. The layout
    // switches other than the grid come from the settings.
    ColChart(const DiaData *document, int mode, QWidget *parent = nullptr, Qt::WindowFlags flags = {},
             bool grid = true);

    void setDocument(const DiaData *document);
    void setGrid(bool on);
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
    int m_mode;
    bool m_grid;
    bool m_title;
    bool m_subTitle;
    bool m_legend;
    bool m_footer;
    bool m_units;
};
