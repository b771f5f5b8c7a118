#pragma once

#include "ReportSheet.h"

struct SheetChoice;
class SalesListRows;

// The animals sold: the young of the own litters that went to a buyer, then
// the stock animals handed over, each part by year (the years ascending) with
// sums and a total. Settings 143, 141 and 139 set numbers and group rows.
class VerkaufsParser : public ReportSheet
{
    Q_OBJECT

public:
    VerkaufsParser(int width, const QString &year);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 2; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment youngPart();
    HtmlFragment stockPart();
    SalesListRows listRows() const;

    int m_year; // -1 all years, 0 undated
    bool m_numbering;
    bool m_groups;
};
