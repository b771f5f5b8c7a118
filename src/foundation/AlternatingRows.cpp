#include "AlternatingRows.h"

#include <utility>

HtmlFragment AlternatingRows::next(std::initializer_list<HtmlTemplate::Value> values)
{
    return (std::exchange(m_useSecond, !m_useSecond) ? m_second : m_first).fill(values);
}
