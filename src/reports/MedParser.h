#pragma once

#include "ReportSheet.h"

#include <QDate>
#include <QString>

struct SheetChoice;

// The week plan of every permanent medication still running, today and the
// next six days, to hang in the animal room.
class MedParser : public ReportSheet
{
    Q_OBJECT

public:
    explicit MedParser(int width);

    static QString forChoice(const SheetChoice &choice);
    // The German short name of the day's weekday, whatever the machine's locale.
    static QString dayName(const QDate &day);

protected:
    HtmlFragment head() override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    QDate m_today;
};
