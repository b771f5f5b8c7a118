/*
 * Holds the state shared by the column and line charts. The constructor reads the five display
 * switches from the settings. The setters store a switch and repaint, and setDocument swaps the
 * drawn document. horizontalLabels reads its setting on every call, so a change applies at the
 * next draw.
 */
#include "DocumentChart.h"

#include "ChartSettings.h"

DocumentChart::DocumentChart(const DiaData *document, const SwitchSettings &ids, QWidget *parent,
                             Qt::WindowFlags flags)
    : ChartWidget(parent, flags)
{
    const ChartSettings &settings = ChartSettings::instance();
    // Each id comes from the subclass's SwitchSettings, so the line and column charts keep
    // separate switches under the same members.
    m_parts.title = settings.isOn(ids.title);
    m_parts.subTitle = settings.isOn(ids.subTitle);
    m_parts.legend = settings.isOn(ids.legend);
    m_parts.footer = settings.isOn(ids.footer);
    m_units = settings.isOn(ids.units);
    if (document)
        setDocument(document);
}

void DocumentChart::setDocument(const DiaData *document)
{
    m_document = document;
    // update schedules a repaint instead of painting at once. DocumentPage calls this again with
    // the same pointer to redraw after a font change.
    update();
}

void DocumentChart::setSwitch(bool &value, bool on)
{
    value = on;
    // repaint paints at once, so a menu toggle shows before control returns.
    repaint();
}

void DocumentChart::setTitleShown(bool on) { setSwitch(m_parts.title, on); }
void DocumentChart::setSubTitleShown(bool on) { setSwitch(m_parts.subTitle, on); }
void DocumentChart::setLegendShown(bool on) { setSwitch(m_parts.legend, on); }
void DocumentChart::setFooterShown(bool on) { setSwitch(m_parts.footer, on); }
void DocumentChart::setUnitsShown(bool on) { setSwitch(m_units, on); }

bool DocumentChart::horizontalLabels()
{
    // Read on every draw rather than cached, so the x-label orientation changes without rebuilding
    // the chart.
    return ChartSettings::instance().isOn(ChartSettings::XLabelsHorizontal);
}

#include "moc_DocumentChart.cpp"
