#pragma once

#include "ReportSheet.h"

class ListDocument;

struct SheetChoice;

// The young handed over, grouped by the year of the hand-over (the years
// ascending), with price, date and buyer.
class AbgegebenJungParser : public ReportSheet
{
    Q_OBJECT

public:
    // The year text as the year lists read it (YoungByYearList::yearValue).
    AbgegebenJungParser(int width, const QString &year);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    // The list with its columns, no rows yet.
    ListDocument listDocument() const;

    int m_year;
};
