#pragma once

#include <QIcon>

// The small pictures of the litter page, drawn here so that each young state
// has its own: 20x12 status pictures and the 32x16 pictures of the list toggles.
class LitterIcons
{
public:
    static constexpr int Width = 20;
    static constexpr int Height = 12;

    // The picture of a young's status code (YoungStatus); a null icon for the other codes.
    static QIcon status(int code);
    static QIcon stillborn();
    // A triangle pointing up on a line (list shown), or down under a line (list hidden).
    static QIcon toggle(bool shown);
};
