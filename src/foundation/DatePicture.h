#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// Dates in tables are stored as CCYYMMDD; the interface shows them through a
// picture such as "dd.MM.CCYY" ("dd"/"DD" day, "MM" month, "CCYY" year).
namespace DatePicture {

// Text read by the picture into CCYYMMDD; 8 blanks when it is no valid date.
QByteArray parse(const QString &text, const QString &picture);
// Stored CCYYMMDD shown by the picture; a blank date gives the picture's
// separators with blanks ("  .  .    ").
QString format(const QByteArray &stored, const QString &picture);
QByteArray fromDate(const QDate &date); // 8 blanks for an invalid date
QDate toDate(QByteArrayView stored);
QByteArray today();                     // through the clock seam
// The picture as a Qt date format: the first "CCYY" becomes "yyyy", then the
// first "YY" "yy"; "dd" and "MM" are Qt's own.
QString qtFormat(QString picture);

} // namespace DatePicture
