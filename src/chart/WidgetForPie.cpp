/*
 * Shows a pie chart that is read from a file or from text. load drops any earlier chart and reads
 * the slices and captions into m_reading. It then builds a new XPieWidget from them, with its
 * legend, label and gap bits and its fonts taken from ChartSettings. The set* methods pass later
 * choices on to that chart and do nothing while no chart is placed. setChartFont reuses the
 * caption texts kept in m_reading, so it only gives the right texts after a successful load.
 */
#include "WidgetForPie.h"

#include "ChartSettings.h"
#include "ChartText.h"
#include "MessageBoxes.h"
#include "PieData.h"
#include "XPieWidget.h"

WidgetForPie::WidgetForPie(QWidget *parent, const QString &source)
    : ChartPage(parent)
{
    if (!source.isEmpty())
        load(source, true);
}

WidgetForPie::~WidgetForPie() = default;

XPieWidget *WidgetForPie::chart() const
{
    return static_cast<XPieWidget *>(chartWidget());
}

bool WidgetForPie::load(const QString &source, bool isFile)
{
    // The old chart is dropped before reading, so a failed load leaves the page with no chart and
    // m_loaded false.
    dropChart();
    remember(source, isFile);
    m_loaded = isFile ? readPieFile(source) : readPieText(source);
    if (!m_loaded)
        return false;

    auto data = std::make_unique<PieData>();
    for (const PieSlice &slice : m_reading.slices)
        data->add(slice);
    // Each flag helper returns one bit of its group, and XPieWidget ORs the three bits into its
    // flag word.
    auto *pie = new XPieWidget(this, {}, std::move(data), legendFlag(), labelFlag(), explodeFlag());
    const ChartSettings &settings = ChartSettings::instance();
    pie->setLabelFont(settings.font(ChartSettings::PieLabelFont));
    pie->setLegendFont(settings.font(ChartSettings::LegendFont));
    pie->setLegendTitle(tr("Legende"), settings.font(ChartSettings::LegendTitleFont));
    pie->setTitle(m_reading.title, settings.font(ChartSettings::TitleFont));
    pie->setSubTitle(m_reading.subTitle, settings.font(ChartSettings::SubTitleFont));
    pie->setFooter(m_reading.footer, settings.font(ChartSettings::FooterFont));
    place(pie);
    return true;
}

bool WidgetForPie::readPieText(const QString &text)
{
    std::optional<PieReading> reading = PieReading::fromText(text);
    if (!reading)
        return false;
    m_reading = std::move(*reading);
    return true;
}

bool WidgetForPie::readPieFile(const QString &path)
{
    const std::optional<QStringList> lines = ChartText::fileLines(path);
    // Only an unreadable file is reported here. Text that PieReading rejects fails silently, as in
    // readPieText, and m_reading keeps its earlier contents.
    if (!lines) {
        MessageBoxes::warning(this, tr("Fehler"), tr("Daten konnten nicht eingelesen werden!"));
        return false;
    }
    std::optional<PieReading> reading = PieReading::fromLines(*lines);
    if (!reading)
        return false;
    m_reading = std::move(*reading);
    return true;
}

int WidgetForPie::legendFlag()
{
    // Setting 0 and any unknown value put the legend on the left.
    switch (ChartSettings::instance().intValue(ChartSettings::PieLegend)) {
    case 1:
        return PieLayout::LegendRight;
    case 2:
        return PieLayout::LegendNone;
    default:
        return PieLayout::LegendLeft;
    }
}

int WidgetForPie::labelFlag()
{
    // Values below 0 or above 3 turn the segment labels off.
    switch (ChartSettings::instance().intValue(ChartSettings::PieLabels)) {
    case 0:
        return PieLayout::LabelRatio;
    case 1:
        return PieLayout::LabelValue;
    case 2:
        return PieLayout::LabelName;
    case 3:
        return PieLayout::LabelPercent;
    default:
        return PieLayout::LabelNone;
    }
}

int WidgetForPie::explodeFlag()
{
    // Setting 0 and any unknown value give no gap between the segments.
    switch (ChartSettings::instance().intValue(ChartSettings::PieGap)) {
    case 1:
        return PieLayout::GapSmall;
    case 2:
        return PieLayout::GapMedium;
    case 3:
        return PieLayout::GapStrong;
    default:
        return PieLayout::GapNone;
    }
}

void WidgetForPie::setExplode(int flag)
{
    if (XPieWidget *pie = chart())
        pie->explodeFlag(flag);
}

void WidgetForPie::setLabeling(int flag)
{
    if (XPieWidget *pie = chart())
        pie->showFlag(flag);
}

void WidgetForPie::setLegendAlign(int flag)
{
    if (XPieWidget *pie = chart())
        pie->legendsAlignFlag(flag);
}

void WidgetForPie::setChartFont(int index, const QFont &font)
{
    XPieWidget *pie = chart();
    if (!pie)
        return;
    // Indexes 5 and 6, like any other unmapped index, return before refresh, so the chart is left
    // untouched.
    switch (index) {
    case 0:
        pie->setTitle(m_reading.title, font);
        break;
    case 1:
        pie->setSubTitle(m_reading.subTitle, font);
        break;
    case 2:
        pie->setFooter(m_reading.footer, font);
        break;
    case 3:
        pie->setLegendTitle(tr("Legende"), font);
        break;
    case 4:
        pie->setLegendFont(font);
        break;
    case 7:
        pie->setLabelFont(font);
        break;
    default:
        return;
    }
    pie->refresh();
}

#include "moc_WidgetForPie.cpp"
