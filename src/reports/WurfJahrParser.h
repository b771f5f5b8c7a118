#pragma once

#include "ReportSheet.h"

#include <optional>

struct SheetChoice;
struct WURF_;

// The litters of a year, or of every year, whose mother is a female of the
// stock, one row per litter with its size, in date order, each year closed by
// its figures.
class WurfJahrParser : public ReportSheet
{
    Q_OBJECT

public:
    // The year text as the year lists read it (LitterYears::chosenYear).
    WurfJahrParser(int width, const QString &year);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment yearSection(int year, const QList<WURF_> &litters);

    std::optional<int> m_year; // none: all years
};
