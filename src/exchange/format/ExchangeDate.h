#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// A date of an exchange file. The sender wrote it in its own date format,
// which the file does not name: it is read with the receiver's picture
// (settings key 91, "DD.MM.CCYY" style), then as "DD.MM.CCYY", "D.M.CCYY" and
// ISO "CCYY-MM-DD"; each must match the whole text, separators included.
namespace ExchangeDate {

// An invalid date when no form reads it (the empty text included).
QDate parse(QStringView text, const QString &receiverPicture);

} // namespace ExchangeDate
