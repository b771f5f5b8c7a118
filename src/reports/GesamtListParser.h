#pragma once

#include "ReportSheet.h"

struct SheetChoice;

// The current total stock: the stock animals neither sold nor dead, in name
// order, then the young of the own litters still with the breeder, in litter
// order; numbered when asked.
class GesamtListParser : public ReportSheet
{
    Q_OBJECT

public:
    GesamtListParser(int width, bool numbering);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    bool m_numbering;
};
