#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class PieData;

// The geometry of the pie chart: rectangles from the widget size and the flag
// word, the outward shift of exploded segments, label bands and legend rows.
class PieLayout
{
public:
    enum Flag {
        LegendLeft = 1,
        LegendRight = 2,
        LegendNone = 4,
        LabelRatio = 8,
        LabelValue = 16,
        LabelName = 32,
        LabelPercent = 64,
        LabelNone = 128,
        GapNone = 256,
        GapSmall = 512,
        GapMedium = 1024,
        GapStrong = 2048,
    };
    static constexpr int legendBits = LegendLeft | LegendRight | LegendNone;
    static constexpr int labelBits = LabelRatio | LabelValue | LabelName | LabelPercent | LabelNone;
    static constexpr int gapBits = GapNone | GapSmall | GapMedium | GapStrong;

    struct Geometry
    {
        QRect title;
        QRect subTitle;
        QRect footer;
        QRect pie;
        QRect legend;
        QRect legendTitle;
        QPoint centre;
        int radius = 0;
    };
    struct LabelBand
    {
        double rotation; // degrees, negative is counter-clockwise on screen
        bool flipped;    // turned half round so that the text stays upright
        QRect band;
    };
    struct LegendRow
    {
        QRect box;
        QRect text;
    };

    // The chart is laid out in the largest square centred in the widget; the
    // legend keeps its previous place while no legend is shown.
    static Geometry layout(QSize widget, int flags, const QRect &previousLegend = {});

    static double gapFactor(int flags);
    static QPoint gapOffset(const PieData &data, int slice, int radius, int flags);
    static LabelBand labelBand(const PieData &data, int slice, int radius, QPoint offset);
    static QList<LegendRow> legendRows(const Geometry &geometry, int count, int lineHeight);
};
