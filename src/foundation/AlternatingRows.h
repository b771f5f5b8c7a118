#pragma once

#include "Alternating.h"
#include "HtmlTemplate.h"

#include <QList>
#include <QString>

#include <initializer_list>

// The data rows of every HTML list of the program (the report sheets, the
// printed lists of the order book and of the cash book), alternating between
// two row templates that differ only in their background colour. The first
// row, and the first after restart() (as after a group row), takes the first
// template. Texts are escaped on their way in, as HtmlTemplate does.
class AlternatingRows
{
public:
    AlternatingRows(const QString &first, const QString &second) : m_templates(HtmlTemplate(first), HtmlTemplate(second)) {}

    // Rows of that many cells, each cell opened by the tag of its row's colour
    // (as "<td bgcolor=white>"), each row followed by rowEnd.
    static AlternatingRows ofCells(int columns, const QString &firstCell, const QString &secondCell,
                                   const QString &rowEnd = QString());

    HtmlFragment next(std::initializer_list<HtmlTemplate::Value> values);
    HtmlFragment next(const QList<HtmlTemplate::Value> &values);
    // As next, straight onto the end of out (HtmlTemplate::appendTo).
    void appendNext(QString &out, std::initializer_list<QStringView> texts);
    void restart() { m_templates.restart(); }
    // For rows written from the last of that many back to the first, so that
    // their colours fall as in the list read forwards: the last row written
    // takes the first template.
    void countBackFrom(qsizetype rows) { m_templates.countBackFrom(rows); }

private:
    Alternating<HtmlTemplate> m_templates;
};
