#pragma once

#include <QRect>

// Where the parts of a line or column chart go, in device pixels.
struct ChartFrame
{
    QRect title;
    QRect subTitle;
    QRect footer;
    QRect legend;
    QRect plot;
    QRect valueAxis;       // left of the plot
    QRect categoryAxis;    // under the plot: the labels of the column chart, the axis band of the line chart
    QRect categoryLabels;  // line chart: the row labels, half a step wider on each side
    QRect categoryCaption; // x-axis name
    QRect valueCaption;    // x-axis unit
};

// Which frame parts a chart shows; hidden ones give their room to the plot.
struct FrameParts
{
    bool title = true;
    bool subTitle = true;
    bool legend = true;
    bool footer = true;
};
