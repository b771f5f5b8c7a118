/*
 * Builds the plain text that a chart reads for the cash book's statistics: a header with title,
 * subtitle, dated footer and column captions, then one tab-separated line per row. chartText turns
 * the period into a year, where 0 means no limit. It then hands that year either to the booking
 * sums by category or month, or to the purchase and sale totals of animals. Amounts are parsed
 * into hundredths and summed as 64-bit integers, so no rounding happens before formatting.
 */
#include "KassenStatistik.h"

#include "AUSGABE_.h"
#include "DatePicture.h"
#include "EINNAHME_.h"
#include "KassenKategorien.h"
#include "KassenTierQuellen.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreCashBook.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <array>

namespace {

using StatTable = ObjectDataStore::TableId;

// Hundredths summed for one row: income and consumption come from the income bookings, expense
// from the expense bookings.
struct StatSums
{
    qint64 income = 0;
    qint64 expense = 0;
    qint64 consumption = 0;
};

// A date passes when the year is not limited (0) or it lies in that year.
bool statInYear(const QDate &date, int year)
{
    return year == 0 || (date.isValid() && date.year() == year);
}

// Every amount cell of both charts goes through this one MoneyAmount plain form, without a
// currency sign.
QString statNumber(qint64 hundredths)
{
    return MoneyAmount::plainText(hundredths);
}

} // namespace

QString KassenStatistik::chartText(int kind, int period, const QDate &today)
{
    // Example: with today in 2024, ThisYear gives 2024, LastYear gives 2023 and AllYears gives 0,
    // which lets every date pass statInYear.
    const int year = period == ThisYear ? today.year() : period == LastYear ? today.year() - 1 : 0;
    if (kind == Animals)
        return animalsText(year, today);
    // The header ends with four column captions, and bookingsText supplies exactly four
    // tab-separated fields per line to match them.
    return header(kind == ByMonth ? QStringLiteral("by Months") : QStringLiteral("by Categories"), today) +
           bookingsText(kind, year);
}

// The footer date in the user's whole date picture.
QString KassenStatistik::header(const QString &subTitle, const QDate &today)
{
    const QString day =
        DatePicture::format(DatePicture::fromDate(today), QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1()));
    return QStringLiteral("Title: Balance Sheet\nSubTitle: %1\nFooter: Date: %2\nCategory/Price\tIncome\tExpense\tConsumption\n")
        .arg(subTitle, day);
}

QString KassenStatistik::bookingsText(int kind, int year)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Maps each article key, with its whitespace collapsed, to its category; when a key occurs
    // twice, the later row's category wins.
    QHash<QString, QString> categoryOf;
    for (const POSTEN_ &article : store.cashBook().getPostenRows())
        categoryOf.insert(article.id.simplified(), article.kat);
    const QStringList &categories = KassenKategorien::all();
    // Index of a booking's row: its category's place, or its month less one; -1 for none.
    const auto slot = [&](const QString &article, const QDate &date) -> int {
        if (kind == ByMonth)
            return date.isValid() ? date.month() - 1 : -1;
        // An article with no known category, or a category missing from the list, gives -1, and
        // the booking is skipped.
        return int(categories.indexOf(categoryOf.value(article.simplified())));
    };
    // Twelve rows for months, otherwise one row per category, each starting with zero sums.
    const int rows = kind == ByMonth ? 12 : int(categories.size());
    QList<StatSums> sums(rows);
    // An income booking goes to consumption when its verbrauch flag is set, otherwise to income; a
    // price MoneyAmount cannot read adds 0.
    for (const EINNAHME_ &booking : store.cashBook().getEinnahmeRows()) {
        const int at = slot(booking.posid, booking.date);
        // An undated booking has no slot under ByMonth and fails any year limit, but it still
        // counts under ByCategory over all years.
        if (at < 0 || !statInYear(booking.date, year))
            continue;
        (booking.verbrauch ? sums[at].consumption : sums[at].income) += MoneyAmount::cents(booking.preis.simplified()).value_or(0);
    }
    for (const AUSGABE_ &booking : store.cashBook().getAusgabeRows()) {
        const int at = slot(booking.posid, booking.date);
        if (at < 0 || !statInYear(booking.date, year))
            continue;
        // Expense bookings have no consumption flag; an unreadable or empty price adds 0.
        sums[at].expense += MoneyAmount::cents(booking.preis.simplified()).value_or(0);
    }
    QString text;
    for (int row = 0; row < rows; ++row) {
        // Month names come from the C locale, so they stay English whatever the system language,
        // in line with the English header.
        const QString label =
            kind == ByMonth ? QLocale::c().standaloneMonthName(row + 1, QLocale::LongFormat) : categories[row];
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(label, statNumber(sums[row].income), statNumber(sums[row].expense),
                         statNumber(sums[row].consumption));
    }
    return text;
}

// Purchases are summed from the origin table, and sales from the Litanim and Staab tables. The
// result is a two-row chart of price sum and count.
QString KassenStatistik::animalsText(int year, const QDate &today)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    const QString day =
        DatePicture::format(DatePicture::fromDate(today), QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1()));
    const auto amount = [](const QString &text) { return MoneyAmount::cents(text.simplified()).value_or(0); };
    const auto passes = [year](const QString &stored) {
        return statInYear(DatePicture::toDate(stored.toLatin1()), year);
    };

    // Own-bred stock animals carry the own-breeding origin in the purchases.
    const QString ownBreeding = KassenTierQuellen::eigeneZuchtId();
    qint64 bought = 0;
    int boughtCount = 0;
    for (const QStringList &row : store.readColumns(StatTable::Originanim, {QStringLiteral("ID"), QStringLiteral("GOT"),
                                                                         QStringLiteral("EURO")})) {
        // Rows of the own breeding are skipped. A row with an unreadable GOT date fails a year
        // limit but counts over all years.
        if (KassenTierQuellen::isEigeneZucht(row.value(0), ownBreeding) || !passes(row.value(1)))
            continue;
        bought += amount(row.value(2));
        ++boughtCount;
    }

    // Read once before the loop, so each young's reservation test is a set lookup.
    const QSet<QString> reserved = KassenTierQuellen::reservierteJungtiere();
    qint64 sold = 0;
    int soldCount = 0;
    for (const QStringList &row : store.readColumns(StatTable::Litanim, {QStringLiteral("TID"), QStringLiteral("ABAM"),
                                                                      QStringLiteral("EX3"), QStringLiteral("SID")})) {
        // A young counts as sold only when it is not reserved, its SID is empty, and its ABAM date
        // is non-blank and inside the period. Unlike purchases, a blank date is rejected even over
        // all years.
        if (reserved.contains(row.value(0).simplified()) || !row.value(3).simplified().isEmpty() ||
            row.value(1).trimmed().isEmpty() || !passes(row.value(1)))
            continue;
        sold += amount(row.value(2));
        ++soldCount;
    }
    for (const QStringList &row :
         store.readColumns(StatTable::Staab, {QStringLiteral("ABAM"), QStringLiteral("PREIS")})) {
        // Staab rows are tested only on their ABAM date, so a blank date passes when the year is
        // unlimited.
        if (!passes(row.value(0)))
            continue;
        sold += amount(row.value(1));
        ++soldCount;
    }
    // The currency fills both amount captions, while the two row labels are fixed texts.
    return QStringLiteral("Title: Sales/Purchasing Cavies\nSubTitle:\nFooter: Date: %1\nPurchasing,Sales/Price,Amount/%2\t%3\n")
               .arg(day, currency, currency) +
           QStringLiteral("Ankauf\t%1\t%2\n").arg(statNumber(bought), QString::number(boughtCount)) +
           QStringLiteral("Verkauf\t%1\t%2\n").arg(statNumber(sold), QString::number(soldCount));
}
