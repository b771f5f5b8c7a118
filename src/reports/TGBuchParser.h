#pragma once

#include "ReportSheet.h"

#include <QString>

// The printable page of the current stock animal's diary: the rows the diary
// built of its entries under the title "Tagebuch für" the animal.
class TGBuchParser : public ReportSheet
{
    Q_OBJECT

public:
    TGBuchParser(int width, const QString &rows);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment m_rows;
};
