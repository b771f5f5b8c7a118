/*
 * Reads a BoxStyle from twelve consecutive keys of a design store starting at base, in this order:
 * flag, roundness, thickness, four colours, gradient, direction, pattern, pen style and font. One
 * template serves both store types, and a TitleDesign always starts at key 0.
 */
#include "BoxStyle.h"

#include "AbstammDesign.h"
#include "TitleDesign.h"

namespace {
template <typename Design> BoxStyle readFrom(Design &design, int base)
{
    BoxStyle style;
    // For example, base 12 reads keys 12 to 23. Any non-zero rounded flag counts as on.
    style.rounded = design.intValue(base) != 0;
    style.roundness = design.intValue(base + 1);
    style.thickness = design.intValue(base + 2);
    style.colour1 = design.color(base + 3);
    style.colour2 = design.color(base + 4);
    style.frameColour = design.color(base + 5);
    style.textColour = design.color(base + 6);
    style.gradient = design.intValue(base + 7);
    style.gradientDirection = design.intValue(base + 8);
    style.pattern = design.intValue(base + 9);
    style.penStyle = design.intValue(base + 10);
    style.font = design.font(base + 11);
    return style;
}
} // namespace

BoxStyle BoxStyle::read(const AbstammDesign &design, int base)
{
    return readFrom(design, base);
}

BoxStyle BoxStyle::read(TitleDesign &design)
{
    return readFrom(design, 0);
}
