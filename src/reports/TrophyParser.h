#pragma once

#include "ReportSheet.h"

#include <QString>

struct SheetChoice;

// The show results that carry a placing or a prize, in date order.
class TrophyParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit TrophyParser(int width);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;
};
