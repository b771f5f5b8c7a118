#pragma once

#include "HtmlTemplate.h"

#include <QString>

#include <initializer_list>

#include <QList>

// The data rows of every HTML list of the program (the report sheets, the
// printed lists of the order book and of the cash book), alternating between
// two row templates that differ only in their background colour. The first
// row, and the first after restart() (as after a group row), takes the first
// template. Texts are escaped on their way in, as HtmlTemplate does.
class AlternatingRows
{
public:
    AlternatingRows(const QString &first, const QString &second) : m_first(first), m_second(second) {}

    // Rows of that many cells, each cell opened by the tag of its row's colour
    // (as "<td bgcolor=white>"), each row followed by rowEnd.
    static AlternatingRows ofCells(int columns, const QString &firstCell, const QString &secondCell,
                                   const QString &rowEnd = QString());

    HtmlFragment next(std::initializer_list<HtmlTemplate::Value> values);
    HtmlFragment next(const QList<HtmlTemplate::Value> &values);
    void restart() { m_useSecond = false; }

private:
    HtmlTemplate m_first;
    HtmlTemplate m_second;
    bool m_useSecond = false;
};
