/*
 * Builds the line page's chart from a read document, taking the horizontal and vertical grid
 * switches from the settings when the chart is created. A non-empty source is loaded at
 * construction.
 */
#include "WidgetForLine.h"

#include "ChartSettings.h"
#include "LineChart.h"

WidgetForLine::WidgetForLine(QWidget *parent, const QString &source)
    : DocumentPage(parent)
{
    if (!source.isEmpty())
        load(source, true);
}

LineChart *WidgetForLine::chart() const
{
    return static_cast<LineChart *>(chartWidget());
}

DocumentChart *WidgetForLine::createChart(const DiaData *document)
{
    const ChartSettings &settings = ChartSettings::instance();
    return new LineChart(document, this, settings.isOn(ChartSettings::LineHorizontalGrid),
                         settings.isOn(ChartSettings::LineVerticalGrid));
}

void WidgetForLine::setVerticalGrid(bool on)
{
    // Each grid setter does nothing while no chart exists. The settings are not written here, so a
    // chart created later takes its grids from the settings again.
    if (LineChart *line = chart())
        line->setVerticalGrid(on);
}

void WidgetForLine::setHorizontalGrid(bool on)
{
    if (LineChart *line = chart())
        line->setHorizontalGrid(on);
}

#include "moc_WidgetForLine.cpp"
