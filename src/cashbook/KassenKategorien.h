#pragma once

#include <QStringList>

// The seven fixed categories of the cash book, shown as written. Articles of
// all seven are listed and counted; bookings take the first six only, so an
// article of the last ("Advertisement") can be kept but not booked.
class KassenKategorien
{
public:
    static const QStringList &all();
    static const QStringList &bookable();
};
