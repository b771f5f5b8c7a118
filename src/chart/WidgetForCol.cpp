/*
 * Builds the column page's chart from a read document, taking the grid switch from the settings
 * when the chart is created. Later grid changes go straight to the current chart.
 */
#include "WidgetForCol.h"

#include "ChartSettings.h"
#include "ColChart.h"

WidgetForCol::WidgetForCol(QWidget *parent, const QString &source)
    : DocumentPage(parent)
{
    // With an empty source, the page starts without a chart.
    if (!source.isEmpty())
        load(source, true);
}

ColChart *WidgetForCol::chart() const
{
    return static_cast<ColChart *>(chartWidget());
}

DocumentChart *WidgetForCol::createChart(const DiaData *document)
{
    return new ColChart(document, 1, this, {}, ChartSettings::instance().isOn(ChartSettings::ColGrid));
}

void WidgetForCol::setGrid(bool on)
{
    // Before any chart has been created, the call does nothing.
    if (ColChart *column = chart())
        column->setGrid(on);
}

#include "moc_WidgetForCol.cpp"
