/*
 * Draws a chart document as lines. The widget holds the two grid switches, and the base class
 * supplies the document, the frame parts and the palette. Each draw collects these into a
 * LinePainter, which lays out and paints the frame first and then the series over it.
 */
#include "LineChart.h"

#include "ChartSettings.h"
#include "DiaData.h"
#include "LinePainter.h"

namespace {
// The field order matches SwitchSettings: title, subtitle, legend, footer and units.
const DocumentChart::SwitchSettings lineSwitches{ChartSettings::LineTitle, ChartSettings::LineSubTitle,
                                                 ChartSettings::LineLegend, ChartSettings::LineFooter,
                                                 ChartSettings::LineUnits};
} // namespace

// The grid switches come from the arguments. The frame parts come from the settings in the base
// constructor.
LineChart::LineChart(const DiaData *document, QWidget *parent, bool horizontalGrid, bool verticalGrid)
    : DocumentChart(document, lineSwitches, parent, {}), m_horizontalGrid(horizontalGrid),
      m_verticalGrid(verticalGrid)
{
}

void LineChart::setHorizontalGrid(bool on)
{
    setSwitch(m_horizontalGrid, on);
}

void LineChart::setVerticalGrid(bool on)
{
    setSwitch(m_verticalGrid, on);
}

void LineChart::draw(QPainter &painter)
{
    // A chart without a document paints only what the base widget paints.
    if (!document())
        return;
    LinePainter::Switches switches;
    switches.horizontalGrid = m_horizontalGrid;
    switches.verticalGrid = m_verticalGrid;
    switches.parts = parts();
    switches.captions = unitsShown();
    // Read at each draw, so a changed orientation setting shows without rebuilding the chart.
    switches.horizontalLabels = horizontalLabels();
    LinePainter linePainter(*document(), painter, m_palette, switches);
    // The frame goes first, so the lines and markers of the series lie on top of the grid.
    linePainter.paint(ChartPainter::AllParts);
    linePainter.drawSeries();
}

#include "moc_LineChart.cpp"
