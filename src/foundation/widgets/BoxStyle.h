#pragma once

#include <QColor>
#include <QFont>

// The twelve values that give a printed box its outline, fill, frame and font:
// a box style of the pedigree sheet or of a certificate design, or a title bar
// or breeder block.
struct BoxStyle
{
    bool rounded = false;
    int roundness = 50;
    int frameWidth = 1;
    QColor colour1;
    QColor colour2;
    QColor frameColour;
    QColor textColour;
    int gradient = 0;          // 0 plain, 1 linear, any other radial
    int gradientDirection = 0; // 0 left to right, else top to bottom
    int pattern = 1;           // Qt brush style of the plain fill
    int frameStyle = 1;        // Qt pen style of the outline
    QFont font;

    // The style whose twelve keys start at base in a design store (box styles
    // B 0, C 12, M 24, U 36; title and breeder variants 0).
    template <typename Design> static BoxStyle read(const Design &design, int base);
};

template <typename Design> BoxStyle BoxStyle::read(const Design &design, int base)
{
    BoxStyle style;
    style.rounded = design.intValue(base) != 0;
    style.roundness = design.intValue(base + 1);
    style.frameWidth = design.intValue(base + 2);
    style.colour1 = design.color(base + 3);
    style.colour2 = design.color(base + 4);
    style.frameColour = design.color(base + 5);
    style.textColour = design.color(base + 6);
    style.gradient = design.intValue(base + 7);
    style.gradientDirection = design.intValue(base + 8);
    style.pattern = design.intValue(base + 9);
    style.frameStyle = design.intValue(base + 10);
    style.font = design.font(base + 11);
    return style;
}
