#pragma once

#include "ReportSheet.h"

#include <QDate>

struct SheetChoice;

// The litters expected from the breeding females' current pairings, with the
// days by which each is overdue; overdue rows are highlighted.
class GeburtsListParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit GeburtsListParser(int width);

    static QString forChoice(const SheetChoice &choice);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    QDate m_today;
};
