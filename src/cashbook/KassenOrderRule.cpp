/*
 * Decides reordering from an article's reorder flag and from its minimum stock compared with the
 * stock quantity.
 */
#include "KassenOrderRule.h"

#include "KassenAmount.h"
#include "POSTEN_.h"

bool KassenOrderRule::reorders(const POSTEN_ &article)
{
    // The flag is trimmed before toInt, so " 1 " counts as on, and text that is no number gives 0,
    // which is off.
    return article.nach.trimmed().toInt() != 0;
}

bool KassenOrderRule::isOpenOrder(const POSTEN_ &article, const QString &stockQuantity)
{
    return reorders(article) && KassenAmount::stored(article.mindest) > KassenAmount::stored(stockQuantity);
}
