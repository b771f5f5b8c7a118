/*
 * Builds the 66-entry colour cycle that each palette owns. It holds black, then the five user
 * series colours as the settings give them at that moment, then thirteen named Qt colours, then
 * two colour cubes. ColPainter resets and steps the cycle for each group, so each series position
 * always lands on the same entry.
 */
#include "ChartPalette.h"

#include "ChartSettings.h"

namespace {
// Appends every mix of the given reds with four greens and three blues, with blue changing slowest
// and red fastest, and skips pure black. {0, 170} adds 23 colours and {85, 254} adds 24.
void appendCube(QList<QColor> &colors, std::initializer_list<int> reds)
{
    for (const int blue : {0, 127, 254}) {
        for (const int green : {0, 85, 170, 254}) {
            for (const int red : reds) {
                if (red != 0 || green != 0 || blue != 0)
                    colors.append(QColor(red, green, blue));
            }
        }
    }
}
} // namespace

ChartPalette::ChartPalette()
{
    m_colors.reserve(size);
    m_colors.append(QColor(Qt::black));
    for (int i = 0; i < ChartSettings::seriesColors; ++i)
        m_colors.append(ChartSettings::instance().color(ChartSettings::SeriesColor1 + i));
    for (const Qt::GlobalColor color : {Qt::yellow, Qt::gray, Qt::darkMagenta, Qt::cyan, Qt::blue, Qt::darkGray,
                                        Qt::darkRed, Qt::darkGreen, Qt::darkCyan, Qt::lightGray, Qt::darkYellow,
                                        Qt::color0, Qt::color1})
        m_colors.append(QColor(color));
    // Counted out, 1 + 5 + 13 + 23 + 24 gives the 66 entries. Index 57 falls in the second cube as
    // blue 127, green 254, red 254.
    appendCube(m_colors, {0, 170});
    appendCube(m_colors, {85, 254});
    // This one entry has always been a lighter yellow than the cube gives.
    m_colors[57] = QColor(254, 254, 170);
}

QColor ChartPalette::next()
{
    // The cursor moves before it reads, so after reset() the first colour is entry 1. Black at
    // entry 0 comes back only when the cycle wraps from 65.
    m_cursor = (m_cursor + 1) % int(m_colors.size());
    return m_colors.at(m_cursor);
}
