#pragma once

#include "ListDocument.h"
#include "ReportSheet.h"

struct SheetChoice;
struct StammListRow;
class StockListCells;

// The stock animals of one sex (or both) with one status, in the current
// stock (kind 10) or deceased (kind 7, grouped by the year of death, the
// years ascending), in name order. Setting 46 numbers the rows.
class StammSexStatusListParser : public ReportSheet
{
    Q_OBJECT

public:
    static constexpr int Deceased = 7;
    static constexpr int CurrentStock = 10;

    // sex: -1 both, 1 female, 0 male; year: a year text, for the deceased only.
    StammSexStatusListParser(int width, int sex, int kind, const QString &year);

    // The manager's runner of the list for the sex and kind.
    template <int Sex, int Kind>
    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    static QString runFor(int sex, int kind, const SheetChoice &choice);
    bool sexMatches(const StammListRow &animal) const;
    // The list with the columns of the kind, no rows yet.
    ListDocument listDocument() const;
    void addDeceased(ListDocument &list, StockListCells &cells);

    int m_sex;
    int m_kind;
    int m_year; // 0 none, -1 all years
    bool m_numbering;
};

template <int Sex, int Kind>
QString StammSexStatusListParser::forChoice(const SheetChoice &choice)
{
    return runFor(Sex, Kind, choice);
}
