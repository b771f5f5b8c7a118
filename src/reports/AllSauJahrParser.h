#pragma once

#include "ReportSheet.h"

struct SheetChoice;
struct WURF_;

// Every litter of a year, or of every year, whatever its mother, one row per
// litter with its number of young, each year closed by its figures.
class AllSauJahrParser : public ReportSheet
{
    Q_OBJECT

public:
    // A negative year gives every year.
    AllSauJahrParser(int width, int year);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment yearSection(int year, const QList<WURF_> &litters);

    int m_year;
};
