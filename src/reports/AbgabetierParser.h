#pragma once

#include "ReportSheet.h"
#include "SheetChoice.h"

// The young animals still with the breeder, with the day they are weaned and
// the day from which they may be handed over (settings 123 and 124 after birth).
class AbgabetierParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit AbgabetierParser(int width);

    // The sheet at full width; it narrows by nothing.
    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;
};
