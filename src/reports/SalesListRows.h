#pragma once

#include "HtmlFragment.h"
#include "ListDocument.h"

#include <QString>

// The rows the sales and purchase lists share: the table with its captions,
// number cells, year group rows, the two-coloured data rows, the year sums
// and the total, amounts in whole cents written with two decimals.
class SalesListRows
{
public:
    // The captions of the other side, the date and the sex.
    SalesListRows(bool numbering, const QString &party, const QString &day, const QString &sex);

    // The row that opens the table and the captions.
    HtmlFragment opening() const { return m_list.opening(); }
    HtmlFragment groupRow(const QString &label);
    // number cell, name of the other side, date, price, name, sex, birth, colour
    HtmlFragment dataRow(const QString &party, const QString &day, qint64 cents, const QString &name,
                         const QString &sex, const QString &birth, const QString &colour);
    HtmlFragment sumRow(const QString &label, qint64 cents, bool eightCells) const;
    HtmlFragment totalRow(qint64 cents) const;
    void restartNumbers() { m_count = 0; }

    // The cents of a price text; 0 for a text that is no amount.
    static qint64 cents(const QString &price);

private:
    HtmlFragment sumCell() const;

    bool m_numbering;
    int m_count = 0;
    ListDocument m_list;
};
