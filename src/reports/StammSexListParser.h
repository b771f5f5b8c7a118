#pragma once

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

    // The column header and the row of the stock lists without death data.
    static HtmlFragment columnHeader(const StockListCells &cells);
    static HtmlFragment row(StockListCells &cells, const StammListRow &animal);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    bool m_female;
};
