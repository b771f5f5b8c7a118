#pragma once

#include "ReportSheet.h"

#include <QString>

// The data sheet of one litter: date, designation and size, both parents, and
// every young with breed, colour, hand-over, buyer with address and price.
class WurfSheetParser : public ReportSheet
{
    Q_OBJECT

public:
    WurfSheetParser(int width, const QString &litterId);

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 3; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment litterData();
    HtmlFragment parents();
    HtmlFragment youngRows();

    QString m_litterId;
};
