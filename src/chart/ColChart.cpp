#include "ColChart.h"

#include "ChartSettings.h"
#include "ColPainter.h"
#include "DiaData.h"

#include <QPainter>

ColChart::ColChart(const DiaData *document, int mode, QWidget *parent, Qt::WindowFlags flags, bool grid)
    : ChartWidget(parent, flags), m_mode(mode), m_grid(grid)
{
    const ChartSettings &settings = ChartSettings::instance();
    m_title = settings.isOn(ChartSettings::ColTitle);
    m_subTitle = settings.isOn(ChartSettings::ColSubTitle);
    m_legend = settings.isOn(ChartSettings::ColLegend);
    m_footer = settings.isOn(ChartSettings::ColFooter);
    m_units = settings.isOn(ChartSettings::ColUnits);
    if (document)
        setDocument(document);
}

void ColChart::setDocument(const DiaData *document)
{
    m_document = document;
    update();
}

void ColChart::setSwitch(bool &value, bool on)
{
    value = on;
    repaint();
}

void ColChart::setGrid(bool on) { setSwitch(m_grid, on); }
void ColChart::setTitleShown(bool on) { setSwitch(m_title, on); }
void ColChart::setSubTitleShown(bool on) { setSwitch(m_subTitle, on); }
void ColChart::setLegendShown(bool on) { setSwitch(m_legend, on); }
void ColChart::setFooterShown(bool on) { setSwitch(m_footer, on); }
void ColChart::setUnitsShown(bool on) { setSwitch(m_units, on); }

void ColChart::draw(QPainter &painter)
{
    if (!m_document)
        return;
    ColPainter::Switches switches;
    switches.grid = m_grid;
    switches.title = m_title;
    switches.subTitle = m_subTitle;
    switches.legend = m_legend;
    switches.footer = m_footer;
    switches.captions = m_units;
    switches.horizontalLabels = ChartSettings::instance().isOn(ChartSettings::XLabelsHorizontal);
    switches.xAxis = (m_mode & 1) != 0;
    ColPainter(*m_document, painter, m_palette, switches).paint(ChartPainter::AllParts);
}
