/*
 * Shows a chart document as grouped columns. Each draw builds a fresh ColPainter from the widget's
 * current switches and the palette that the widget keeps.
 */
#include "ColChart.h"

#include "ChartSettings.h"
#include "ColPainter.h"
#include "DiaData.h"

namespace {
const DocumentChart::SwitchSettings columnSwitches{ChartSettings::ColTitle, ChartSettings::ColSubTitle,
                                                   ChartSettings::ColLegend, ChartSettings::ColFooter,
                                                   ChartSettings::ColUnits};
} // namespace

ColChart::ColChart(const DiaData *document, int mode, QWidget *parent, Qt::WindowFlags flags, bool grid)
    : DocumentChart(document, columnSwitches, parent, flags), m_mode(mode), m_grid(grid)
{
}

void ColChart::setGrid(bool on)
{
    setSwitch(m_grid, on);
}

void ColChart::draw(QPainter &painter)
{
    // Without a document, draw paints nothing of the chart.
    if (!document())
        return;
    ColPainter::Switches switches;
    switches.grid = m_grid;
    switches.parts = parts();
    switches.captions = unitsShown();
    switches.horizontalLabels = horizontalLabels();
    // Only bit 1 of the mode is read: modes 1 and 3 draw the row labels and captions, modes 0 and
    // 2 leave them out.
    switches.xAxis = (m_mode & 1) != 0;
    ColPainter(*document(), painter, m_palette, switches).paint(ChartPainter::AllParts);
}

#include "moc_ColChart.cpp"
