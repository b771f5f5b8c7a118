#pragma once

#include "ReportSheet.h"

#include <QString>

struct SheetChoice;

// The general address book: every other address, one with an empty
// designation included.
class AdressListParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit AdressListParser(int width);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;
};
