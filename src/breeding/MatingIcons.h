#pragma once

#include <QIcon>

// The pictures of the mating list: whether an entry is linked to a litter.
class MatingIcons
{
public:
    static QIcon linked();   // a filled circle
    static QIcon unlinked(); // a circle with a cross
};
