#pragma once

#include <QColor>
#include <QFont>

class AbstammDesign;
class TitleDesign;

// The twelve values that give a printed box its outline, fill, frame and font:
// a style of a certificate design, or a title bar or breeder block.
struct BoxStyle
{
    bool rounded = false;
    int roundness = 50;
    int thickness = 1;
    QColor colour1;
    QColor colour2;
    QColor frameColour;
    QColor textColour;
    int gradient = 0;          // 0 plain, 1 linear, any other radial
    int gradientDirection = 0; // 0 left to right, else top to bottom
    int pattern = 1;           // Qt brush style of the plain fill
    int penStyle = 1;          // Qt pen style of the outline
    QFont font;

    // The style whose twelve keys start at base (B 0, C 12, M 24, U 36).
    static BoxStyle read(const AbstammDesign &design, int base);
    // Keys 0 to 11 of a title or breeder variant.
    static BoxStyle read(TitleDesign &design);
};
