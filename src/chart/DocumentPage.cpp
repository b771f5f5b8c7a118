/*
 * Loads a chart document for the line or column page and gives it to a chart built by the
 * subclass. Every load first drops the old chart and document, sets the fonts from the settings,
 * and then reads the source. A chart is placed only when the subclass accepts the read result.
 * Font and display switches reach the chart later through the page.
 */
#include "DocumentPage.h"

#include "ChartSettings.h"
#include "DiaData.h"
#include "DocumentChart.h"

DocumentPage::DocumentPage(QWidget *parent)
    : ChartPage(parent)
{
}

DocumentPage::~DocumentPage() = default;

bool DocumentPage::load(const QString &source, bool isFile)
{
    // The old chart is removed before its document is reset, so no chart is left pointing at a
    // freed document.
    dropChart();
    m_document.reset();
    remember(source, isFile);

    auto document = std::make_unique<DiaData>();
    const ChartSettings &settings = ChartSettings::instance();
    // Fonts are set before the read, so the first drawing already uses the stored fonts.
    document->setTitleFont(settings.font(ChartSettings::TitleFont));
    document->setSubTitleFont(settings.font(ChartSettings::SubTitleFont));
    document->setFooterFont(settings.font(ChartSettings::FooterFont));
    document->setLegendFont(settings.font(ChartSettings::LegendFont));
    document->setXAxisFont(settings.font(ChartSettings::XAxisFont));
    document->setYAxisFont(settings.font(ChartSettings::YAxisFont));
    document->setUnitFont(settings.font(ChartSettings::AxisCaptionFont));
    const int result = isFile ? document->readFile(source) : document->readText(source);
    // The document is kept even when the read is rejected, so document() gives what the read
    // reached while the page holds no chart.
    m_document = std::move(document);
    if (!accepts(result))
        return false;
    // The subclass decides which result codes are worth a chart: 0 for failed, -1 for no values,
    // or a row count.
    place(createChart(m_document.get()));
    return true;
}

void DocumentPage::setChartFont(int index, const QFont &font)
{
    // Without a chart there is nothing to redraw, and the font is not stored in the document
    // either.
    if (!holdsChart() || !m_document)
        return;
    // The indexes follow the options menu's font entries. 3 (legend title) and 7 (axis units)
    // belong to the pie only, and return here without a redraw.
    switch (index) {
    case 0:
        m_document->setTitleFont(font);
        break;
    case 1:
        m_document->setSubTitleFont(font);
        break;
    case 2:
        m_document->setFooterFont(font);
        break;
    case 4:
        m_document->setLegendFont(font);
        break;
    case 5:
        m_document->setXAxisFont(font);
        break;
    case 6:
        m_document->setYAxisFont(font);
        break;
    case 8:
        m_document->setUnitFont(font);
        break;
    default:
        return;
    }
    // The chart draws the document anew.
    documentChart()->setDocument(m_document.get());
}

DocumentChart *DocumentPage::documentChart() const
{
    // The static cast is sound only because every chart placed on this page comes from
    // createChart, which returns a DocumentChart.
    return static_cast<DocumentChart *>(chartWidget());
}

void DocumentPage::passSwitch(void (DocumentChart::*set)(bool), bool on)
{
    // While the page holds no chart, the switch is dropped. The chart reads it from the settings
    // when it is created.
    if (DocumentChart *chart = documentChart())
        (chart->*set)(on);
}

void DocumentPage::setTitleShown(bool on) { passSwitch(&DocumentChart::setTitleShown, on); }
void DocumentPage::setSubTitleShown(bool on) { passSwitch(&DocumentChart::setSubTitleShown, on); }
void DocumentPage::setLegendShown(bool on) { passSwitch(&DocumentChart::setLegendShown, on); }
void DocumentPage::setFooterShown(bool on) { passSwitch(&DocumentChart::setFooterShown, on); }
void DocumentPage::setUnitsShown(bool on) { passSwitch(&DocumentChart::setUnitsShown, on); }

#include "moc_DocumentPage.cpp"
