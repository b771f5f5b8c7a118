#pragma once

#include "DocumentChart.h"

// A chart document as one line per series over the rows, with a marker at
// every point. Meant for documents of at least two rows.
class LineChart : public DocumentChart
{
    Q_OBJECT

public:
    LineChart(const DiaData *document, QWidget *parent = nullptr, bool horizontalGrid = true,
              bool verticalGrid = true);

    void setHorizontalGrid(bool on);
    void setVerticalGrid(bool on);
    void draw(QPainter &painter) override;

private:
    bool m_horizontalGrid;
    bool m_verticalGrid;
};
