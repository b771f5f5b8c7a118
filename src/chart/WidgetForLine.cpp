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

ChartWidget *WidgetForLine::createChart(const DiaData *document)
{
    const ChartSettings &settings = ChartSettings::instance();
    return new LineChart(document, this, settings.isOn(ChartSettings::LineHorizontalGrid),
                            settings.isOn(ChartSettings::LineVerticalGrid));
}

void WidgetForLine::documentChanged()
{
    chart()->setDocument(document());
}

void WidgetForLine::setVerticalGrid(bool on)
{
    if (LineChart *c = chart())
        c->setVerticalGrid(on);
}

void WidgetForLine::setHorizontalGrid(bool on)
{
    if (LineChart *c = chart())
        c->setHorizontalGrid(on);
}

void WidgetForLine::setTitleShown(bool on)
{
    if (LineChart *c = chart())
        c->setTitleShown(on);
}

void WidgetForLine::setSubTitleShown(bool on)
{
    if (LineChart *c = chart())
        c->setSubTitleShown(on);
}

void WidgetForLine::setLegendShown(bool on)
{
    if (LineChart *c = chart())
        c->setLegendShown(on);
}

void WidgetForLine::setFooterShown(bool on)
{
    if (LineChart *c = chart())
        c->setFooterShown(on);
}

void WidgetForLine::setUnitsShown(bool on)
{
    if (LineChart *c = chart())
        c->setUnitsShown(on);
}
