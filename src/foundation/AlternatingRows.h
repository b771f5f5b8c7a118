#pragma once

#include "HtmlTemplate.h"

#include <QString>

#include <initializer_list>

// The data rows of a list sheet, alternating between two row templates that
// differ only in their background colour. The first row, and the first after
// restart() (as after a group row), takes the first template.
class AlternatingRows
{
public:
    AlternatingRows(const QString &first, const QString &second) : m_first(first), m_second(second) {}

    HtmlFragment next(std::initializer_list<HtmlTemplate::Value> values);
    void restart() { m_useSecond = false; }

private:
    HtmlTemplate m_first;
    HtmlTemplate m_second;
    bool m_useSecond = false;
};
