/*
 * Wraps HTML text in an HtmlFragment through one named factory per kind of source, each keeping
 * the text unchanged; += joins two fragments into one.
 */
#include "HtmlFragment.h"

HtmlFragment HtmlFragment::inbreedingBlock(const QString &html)
{
    return HtmlFragment(html);
}

HtmlFragment HtmlFragment::diaryRows(const QString &html)
{
    return HtmlFragment(html);
}

HtmlFragment HtmlFragment::breedingStockBlock(const QString &html)
{
    return HtmlFragment(html);
}

HtmlFragment HtmlFragment::contractLayoutText(const QString &html)
{
    return HtmlFragment(html);
}

HtmlFragment HtmlFragment::textTable(const QString &html)
{
    return HtmlFragment(html);
}

HtmlFragment HtmlFragment::salesListCell(const QString &html)
{
    return HtmlFragment(html);
}

HtmlFragment &HtmlFragment::operator+=(const HtmlFragment &other)
{
    // Appends the raw markup, with no separator or escaping between the two.
    m_html += other.m_html;
    return *this;
}
