/*
 * Keeps the chart viewer's settings in a DesignStore under its own name; the key table gives each
 * id its stored path and default text. Fonts and colours are stored as plain text and turned into
 * Qt values on each read by the static parse functions, which the matching text functions invert.
 * Every setter passes the write to the store and syncs right after it.
 */
#include "ChartSettings.h"

#include "DesignFont.h"

#include <QStringList>

namespace {
const QString separator = QStringLiteral("$$");

// Each entry pairs an id with its key path and its default text. The series colours use the plain
// numbers 15 to 19, which equal SeriesColor1 to SeriesColor1 + 4.
QList<DesignKey> chartKeys()
{
    return {
        {ChartSettings::TitleFont, "/GQC/tit", "Arial$$12$$75$$0"},
        {ChartSettings::SubTitleFont, "/GQC/subtit", "Arial$$10$$50$$0"},
        {ChartSettings::FooterFont, "/GQC/foot", "Arial$$10$$50$$1"},
        {ChartSettings::LegendTitleFont, "/GQC/legtit", "Arial$$10$$75$$0"},
        {ChartSettings::LegendFont, "/GQC/leg", "Arial$$8$$50$$0"},
        {ChartSettings::XAxisFont, "/GQC/xax", "Arial$$8$$50$$1"},
        {ChartSettings::YAxisFont, "/GQC/yax", "Arial$$8$$50$$0"},
        {ChartSettings::PieLabelFont, "/GQC/besch", "Arial$$9$$50$$0"},
        {ChartSettings::ColGrid, "/GQC/colh", "1"},
        {ChartSettings::LineHorizontalGrid, "/GQC/lineh", "1"},
        {ChartSettings::LineVerticalGrid, "/GQC/linev", "1"},
        {ChartSettings::PieGap, "/GQC/kseg", "0"},
        {ChartSettings::PieLabels, "/GQC/kbes", "1"},
        {ChartSettings::PieLegend, "/GQC/kleg", "0"},
        {ChartSettings::Background, "/GQC/hicol", "220,220,220"},
        {15, "/GQC/col1", "255,0,0"},
        {16, "/GQC/col2", "0,170,0"},
        {17, "/GQC/col3", "255,85,255"},
        {18, "/GQC/col4", "0,0,255"},
        {19, "/GQC/col5", "255,170,0"},
        {ChartSettings::PictureQuality, "/GQC/graqua", "10"},
        {ChartSettings::WindowWidth, "/GQC/wh", "450"},
        {ChartSettings::WindowHeight, "/GQC/ht", "450"},
        {ChartSettings::MarkerSize, "/GQC/msize", "5"},
        {ChartSettings::ColTitle, "/GQC/Col/ctit", "1"},
        {ChartSettings::ColSubTitle, "/GQC/Col/csub", "1"},
        {ChartSettings::ColLegend, "/GQC/Col/cleg", "1"},
        {ChartSettings::ColFooter, "/GQC/Col/cfoot", "1"},
        {ChartSettings::LineTitle, "/GQC/Line/ctit", "1"},
        {ChartSettings::LineSubTitle, "/GQC/Line/csub", "1"},
        {ChartSettings::LineLegend, "/GQC/Line/cleg", "1"},
        {ChartSettings::LineFooter, "/GQC/Line/cfoot", "1"},
        {ChartSettings::AxisCaptionFont, "/GQC/axbez", "Arial$$10$$50$$0"},
        {ChartSettings::ColUnits, "/GQC/Col/ceinheit", "1"},
        {ChartSettings::LineUnits, "/GQC/Line/leinheit", "1"},
        {ChartSettings::XLabelsHorizontal, "/GQC/xleg_norm", "1"},
    };
}
} // namespace

ChartSettings::ChartSettings()
    : DesignStore(QStringLiteral("GQCH"), chartKeys())
{
}

ChartSettings &ChartSettings::instance()
{
    return registeredInstance<ChartSettings>([] { return new ChartSettings; });
}

QFont ChartSettings::font(int id) const
{
    return parseFont(stringValue(id));
}

QColor ChartSettings::color(int id) const
{
    return parseColor(stringValue(id));
}

void ChartSettings::setInt(int id, int value)
{
    DesignStore::setInt(id, value);
    sync();
}

void ChartSettings::setFont(int id, const QFont &font)
{
    setString(id, fontText(font));
    sync();
}

void ChartSettings::setColor(int id, const QColor &color)
{
    setString(id, colorText(color));
    sync();
}

QFont ChartSettings::parseFont(const QString &text)
{
    // Empty pieces are dropped before counting, so the values after a gap move forward:
    // "Arial$$$$75" reads 75 as the point size. Missing trailing pieces read as 0 through value(),
    // so "Arial$$12" gives weight 0 and an upright font.
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return QFont(QStringLiteral("Arial"));
    DesignFont font;
    // The default "Arial$$12$$75$$0" traces to family Arial, 12 points, weight 75 on the old scale
    // and upright; DesignFont then makes the QFont.
    font.family = pieces.at(0);
    font.pointSize = pieces.value(1).toInt();
    font.legacyWeight = pieces.value(2).toInt();
    font.italic = pieces.value(3).toInt() != 0;
    return font.toQFont();
}

QString ChartSettings::fontText(const QFont &font)
{
    const DesignFont design = DesignFont::fromQFont(font);
    // Writes the same four pieces in the order parseFont reads them, so a font written here reads
    // back with the family, size, weight and slant that DesignFont carries.
    return QStringLiteral("%1$$%2$$%3$$%4")
        .arg(design.family, QString::number(design.pointSize), QString::number(design.legacyWeight),
             QString::number(design.italic ? 1 : 0));
}

QColor ChartSettings::parseColor(const QString &text)
{
    // Missing components read as 0, so "255" alone gives (255, 0, 0). The default "220,220,220"
    // gives a light grey.
    const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return QColor(Qt::red);
    return QColor(pieces.value(0).toInt(), pieces.value(1).toInt(), pieces.value(2).toInt());
}

QString ChartSettings::colorText(const QColor &color)
{
    return QStringLiteral("%1,%2,%3")
        .arg(QString::number(color.red()), QString::number(color.green()), QString::number(color.blue()));
}
