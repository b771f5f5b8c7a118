#pragma once

#include "ListDocument.h"
#include "ListSheet.h"
#include "ReportSheet.h"

struct SheetChoice;

// The current total stock: the stock animals neither sold nor dead, in name
// order, then the young of the own litters still with the breeder, in litter
// order; numbered when asked.
class GesamtListParser : public ReportSheet
{
    Q_OBJECT

public:
    GesamtListParser(int width, bool numbering);

    static QString forChoice(const SheetChoice &choice);
    // The document and, from the same rows, the list as it is printed.
    static ListSheet withList(const SheetChoice &choice);

    const PaintedList &paintedList() const { return m_list; }

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    // The columns, as printed too; the number's cells take the row's colour here.
    QList<ListDocument::Column> columns() const;
    // The list with its columns, no rows yet.
    ListDocument listDocument() const;

    bool m_numbering;
    PaintedList m_list;
};
