#pragma once

#include <QDate>
#include <QString>

// The chart texts of the cash book's statistics: income, expenses and own
// consumption per category or per month, and the animals bought and sold,
// for this year, last year or every year. Sums are exact hundredths.
class KassenStatistik
{
public:
    enum Kind { ByCategory, ByMonth, Animals };
    enum Period { ThisYear, LastYear, AllYears };

    static QString chartText(int kind, int period, const QDate &today);

private:
    static QString header(const QString &subTitle, const QDate &today);
    static QString bookingsText(int kind, int year);
    static QString animalsText(int year, const QDate &today);
};
