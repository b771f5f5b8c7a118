#pragma once

#include <QIcon>

// The small pictures of the cage windows, drawn once on first use.
class BeckenIcons
{
public:
    static QIcon house();     // a cage: blue house outline, 20x14
    static QIcon dueHouse();  // a cage due for cleaning: red house outline
    static QIcon animal();    // a stock animal
    static QIcon young();     // a young animal: the animal with a "J" badge
    static QIcon wiper();     // cleaning, 16x16
    static QIcon greenBall(); // next cleaning still ahead
    static QIcon greyBall();  // unoccupied cage
};
