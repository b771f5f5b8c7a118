#pragma once

#include <QColor>
#include <QList>

// The fixed cycle of 66 series colours; entries 1 to 5 are the user's series
// colours as they were when the palette was made. After a reset the first
// colour handed out is entry 1.
class ChartPalette
{
public:
    static constexpr int size = 66;

    ChartPalette();

    QColor next();
    QColor current() const { return m_colors.at(m_cursor); }
    void reset() { m_cursor = 0; }
    QColor at(int index) const { return m_colors.at(index); }

private:
    QList<QColor> m_colors;
    int m_cursor = 0;
};
