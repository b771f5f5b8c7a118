#pragma once

#include <QIcon>

// The letters of the buttons that switch a partner list between the stock
// ("S", blue), the foreign-bred animals known to the database ("F", brown) or
// the young animals of the own litters ("J", green).
class ListKindIcon
{
public:
    static QIcon stock();
    static QIcon foreign();
    static QIcon young();
};
