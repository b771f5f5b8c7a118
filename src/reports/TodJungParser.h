#pragma once

#include "ReportSheet.h"

class ListDocument;

struct SheetChoice;

// The young that died, stillbirths included, grouped by the year of death
// (the years ascending), with date and cause; setting 162 adds the age.
class TodJungParser : public ReportSheet
{
    Q_OBJECT

public:
    // The year text as the year lists read it (YoungByYearList::yearValue).
    TodJungParser(int width, const QString &year);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    // The list with its columns, no rows yet.
    ListDocument listDocument() const;

    int m_year;
    bool m_withAge;
};
