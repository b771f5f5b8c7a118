#include "LineChart.h"

#include "ChartSettings.h"
#include "DiaData.h"
#include "LinePainter.h"

#include <QPainter>

LineChart::LineChart(const DiaData *document, QWidget *parent, bool horizontalGrid, bool verticalGrid)
    : ChartWidget(parent), m_horizontalGrid(horizontalGrid), m_verticalGrid(verticalGrid)
{
    const ChartSettings &settings = ChartSettings::instance();
    m_title = settings.isOn(ChartSettings::LineTitle);
    m_subTitle = settings.isOn(ChartSettings::LineSubTitle);
    m_legend = settings.isOn(ChartSettings::LineLegend);
    m_footer = settings.isOn(ChartSettings::LineFooter);
    m_units = settings.isOn(ChartSettings::LineUnits);
    if (document)
        setDocument(document);
}

void LineChart::setDocument(const DiaData *document)
{
    m_document = document;
    update();
}

void LineChart::setSwitch(bool &value, bool on)
{
    value = on;
    repaint();
}

void LineChart::setHorizontalGrid(bool on) { setSwitch(m_horizontalGrid, on); }
void LineChart::setVerticalGrid(bool on) { setSwitch(m_verticalGrid, on); }
void LineChart::setTitleShown(bool on) { setSwitch(m_title, on); }
void LineChart::setSubTitleShown(bool on) { setSwitch(m_subTitle, on); }
void LineChart::setLegendShown(bool on) { setSwitch(m_legend, on); }
void LineChart::setFooterShown(bool on) { setSwitch(m_footer, on); }
void LineChart::setUnitsShown(bool on) { setSwitch(m_units, on); }

void LineChart::draw(QPainter &painter)
{
    if (!m_document)
        return;
    LinePainter::Switches switches;
    switches.horizontalGrid = m_horizontalGrid;
    switches.verticalGrid = m_verticalGrid;
    switches.title = m_title;
    switches.subTitle = m_subTitle;
    switches.footer = m_footer;
    switches.legend = m_legend;
    switches.captions = m_units;
    switches.horizontalLabels = ChartSettings::instance().isOn(ChartSettings::XLabelsHorizontal);
    LinePainter linePainter(*m_document, painter, m_palette, switches);
    linePainter.paint(ChartPainter::AllParts);
    linePainter.drawSeries();
}
