#include "WidgetForCol.h"

#include "ChartSettings.h"
#include "ColChart.h"

WidgetForCol::WidgetForCol(QWidget *parent, const QString &source)
    : DocumentPage(parent)
{
    if (!source.isEmpty())
        load(source, true);
}

ColChart *WidgetForCol::chart() const
{
    return static_cast<ColChart *>(chartWidget());
}

ChartWidget *WidgetForCol::createChart(const DiaData *document)
{
    return new ColChart(document, 1, this, {}, ChartSettings::instance().isOn(ChartSettings::ColGrid));
}

void WidgetForCol::documentChanged()
{
    chart()->setDocument(document());
}

void WidgetForCol::setGrid(bool on)
{
    if (ColChart *c = chart())
        c->setGrid(on);
}

void WidgetForCol::setTitleShown(bool on)
{
    if (ColChart *c = chart())
        c->setTitleShown(on);
}

void WidgetForCol::setSubTitleShown(bool on)
{
    if (ColChart *c = chart())
        c->setSubTitleShown(on);
}

void WidgetForCol::setLegendShown(bool on)
{
    if (ColChart *c = chart())
        c->setLegendShown(on);
}

void WidgetForCol::setFooterShown(bool on)
{
    if (ColChart *c = chart())
        c->setFooterShown(on);
}

void WidgetForCol::setUnitsShown(bool on)
{
    if (ColChart *c = chart())
        c->setUnitsShown(on);
}
