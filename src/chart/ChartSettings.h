#pragma once

#include "DesignStore.h"

#include <QColor>
#include <QFont>

// The chart viewer's own settings, apart from the program's: fonts, colours,
// layout switches, picture quality and window size, numbered 0 to 35.
class ChartSettings : public DesignStore
{
public:
    enum Id {
        TitleFont = 0,
        SubTitleFont = 1,
        FooterFont = 2,
        LegendTitleFont = 3,
        LegendFont = 4,
        XAxisFont = 5,
        YAxisFont = 6,
        PieLabelFont = 7,
        ColGrid = 8,
        LineHorizontalGrid = 9,
        LineVerticalGrid = 10,
        PieGap = 11,
        PieLabels = 12,
        PieLegend = 13,
        Background = 14,
        SeriesColor1 = 15, // to 19
        PictureQuality = 20,
        WindowWidth = 21,
        WindowHeight = 22,
        MarkerSize = 23,
        ColTitle = 24,
        ColSubTitle = 25,
        ColLegend = 26,
        ColFooter = 27,
        LineTitle = 28,
        LineSubTitle = 29,
        LineLegend = 30,
        LineFooter = 31,
        AxisCaptionFont = 32,
        ColUnits = 33,
        LineUnits = 34,
        XLabelsHorizontal = 35,
    };
    static constexpr int seriesColors = 5;

    static ChartSettings &instance();

    // Fonts are kept as "family$$points$$weight$$italic" with the weight on the
    // old scale (50 normal, 75 bold); an empty text gives Arial.
    QFont font(int id) const;
    // Colours are kept as "red,green,blue"; an empty text gives red.
    QColor color(int id) const;
    bool isOn(int id) const { return intValue(id) != 0; }

    // Each write reaches the file at once.
    void setInt(int id, int value);
    void setFont(int id, const QFont &font);
    void setColor(int id, const QColor &color);

    static QFont parseFont(const QString &text);
    static QString fontText(const QFont &font);
    static QColor parseColor(const QString &text);
    static QString colorText(const QColor &color);

private:
    ChartSettings();
};
