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

HtmlFragment &HtmlFragment::operator+=(const HtmlFragment &other)
{
    m_html += other.m_html;
    return *this;
}
