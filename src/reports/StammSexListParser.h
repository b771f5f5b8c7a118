#pragma once

#include "HtmlTemplate.h"
#include "ListDocument.h"
#include "ReportSheet.h"

struct SheetChoice;
struct StammListRow;
class StockListCells;

// Every stock animal of one sex, whatever its status, in name order.
// Setting 46 numbers the rows.
class StammSexListParser : public ReportSheet
{
    Q_OBJECT

public:
    StammSexListParser(int width, bool female);

    static QString forFemales(const SheetChoice &choice);
    static QString forMales(const SheetChoice &choice);

    // The document of the stock lists of one sex or status, of the columns, no rows yet.
    static ListDocument listDocument(const QList<ListDocument::Column> &columns);
    // The columns and a row's values of the stock lists without death data.
    static QList<ListDocument::Column> columns(bool numbering);
    static QList<HtmlTemplate::Value> row(StockListCells &cells, const StammListRow &animal);
    // Whether setting 46 numbers the rows.
    static bool numbering();

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    bool m_female;
    bool m_numbering;
};
