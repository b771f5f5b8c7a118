#pragma once

#include "DocumentChart.h"

// A chart document as grouped columns: a group per row, a column per series.
class ColChart : public DocumentChart
{
    Q_OBJECT

public:
    // Mode bit 1 draws the row labels and the axis captions. The layout
    // switches other than the grid come from the settings.
    ColChart(const DiaData *document, int mode, QWidget *parent = nullptr, Qt::WindowFlags flags = {},
             bool grid = true);

    void setGrid(bool on);
    void draw(QPainter &painter) override;

private:
    int m_mode;
    bool m_grid;
};
