#pragma once

#include <QIcon>

// The letters of the buttons that switch a partner list between the stock
// ("S", blue) and the foreign-bred animals known to the database ("F", brown).
class ListKindIcon
{
public:
    static QIcon stock();
    static QIcon foreign();
};
