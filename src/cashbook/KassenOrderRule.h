#pragma once

#include <QString>

struct POSTEN_;

// When an article is to be reordered: its reorder flag is on and its minimum
// stock (a number; anything else counts as 0) is above the quantity in stock.
// A stock equal to the minimum is no order.
class KassenOrderRule
{
public:
    static bool isOpenOrder(const POSTEN_ &article, const QString &stockQuantity);
    static bool reorders(const POSTEN_ &article);
};
