#pragma once

#include "AlternatingRows.h"
#include "HtmlFragment.h"

#include <QList>
#include <QStringList>

// A cash-book list as its page builds it for printing and saving: the head
// that opens the document with its title block, the row that opens the inner
// table with the column titles, and the rows.
struct KassenListDocument
{
    HtmlFragment head;
    HtmlFragment headerRow;
    QList<HtmlFragment> rows;
    // Put after the closed tables.
    HtmlFragment tail;
    // Put before the document in a saved file only.
    HtmlFragment savedHead;

    // The document in memory: the column titles and rows only when there are rows.
    QString html() const;

    // The data rows of that many cells: white cells, then light blue ones, in
    // turn, from white again after restart(); the values go in as text.
    static AlternatingRows dataRows(int columns);
};
