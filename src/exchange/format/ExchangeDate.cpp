/*
 * Reads exchange dates by trying several whole-text formats in turn, and refuses a match whose
 * four-digit year was written with fewer digits.
 */
#include "ExchangeDate.h"

#include "DatePicture.h"

#include <array>

namespace {

int longestDigitRun(const QString &text)
{
    int longest = 0;
    int run = 0;
    for (const QChar c : text) {
        // "1.2.2023" gives 4; "01.02.23" gives 2.
        run = c.isDigit() ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return longest;
}

// Qt's reader takes a year of fewer digits than "yyyy" asks for; a year of the
// file must be written in full.
QDate exchangeDateIn(const QString &text, const QString &format)
{
    const QDate date = QDate::fromString(text, format);
    // A format without "yyyy" skips the check. "1.2.23" read with "d.M.yyyy" is refused, since its
    // longest digit run is 2.
    const bool fullYear = !format.contains(QLatin1String("yyyy")) || longestDigitRun(text) == 4;
    return date.isValid() && fullYear ? date : QDate();
}

} // namespace

namespace ExchangeDate {

QDate parse(QStringView text, const QString &receiverPicture)
{
    const QString trimmed = text.trimmed().toString();
    // Texts longer than 32 characters are refused without being read.
    if (trimmed.isEmpty() || trimmed.size() > 32)
        return QDate();
    QString own = DatePicture::qtFormat(receiverPicture);
    // Turns any "DD" left in the converted format into Qt's "dd".
    own.replace(QLatin1String("DD"), QLatin1String("dd"));
    static const std::array<QLatin1StringView, 3> fallbacks{
        QLatin1StringView("dd.MM.yyyy"), QLatin1StringView("d.M.yyyy"), QLatin1StringView("yyyy-MM-dd")};
    QDate date = own.isEmpty() ? QDate() : exchangeDateIn(trimmed, own);
    // Fallbacks are tried in order, only while no earlier form has matched.
    for (qsizetype i = 0; i < qsizetype(fallbacks.size()) && !date.isValid(); ++i)
        date = exchangeDateIn(trimmed, QString(fallbacks[i]));
    return date;
}

} // namespace ExchangeDate
