#pragma once

#include "ReportSheet.h"

struct SheetChoice;

// The animals bought from other breeders, by the year they were obtained,
// with sums and a total; the own breeding is never among them. Setting 144
// numbers the rows.
class EinkaufsParser : public ReportSheet
{
    Q_OBJECT

public:
    EinkaufsParser(int width, const QString &year);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    QString m_yearText;
    int m_year; // -1 all years, 0 undated
};
