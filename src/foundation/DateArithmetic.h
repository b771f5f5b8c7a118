#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// Computing with dates carried as texts: day strings "dd.MM.yyyy" (day, month
// and year read from characters 0-1, 3-4 and the last four, whatever the
// separators), texts in the user date format (settings key 91) and engine
// dates "CCYYMMDD".

// Days from the first day string to the second; -1 when either is no valid date
// (so a true difference of -1 cannot be told from an invalid input).
int daysBetween(const QString &from, const QString &to);
// Calendar months (31.01. to 01.02. is 1); -1 when either is no valid date.
int monthsBetween(const QString &from, const QString &to);
// Calendar months from the date to today; the text is a day string when
// isDayString is set, else "yyyyMMdd". -1 when it is no valid date.
int monthsSince(const QString &date, bool isDayString);

// Age as "years/months/weeks" up to today or up to the reference date; the
// empty text unless the text starts with a digit and is a date on or before
// the reference date.
QString ageYmwText(const QString &birth);
QString ageYmwTextAt(const QString &birth, const QDate &reference);
// A short suffix such as " (12 Tage)" or " (über 2 Jahre)" for the data
// sheets; empty when either date is invalid or the span is under one day.
QString ageText(const QByteArray &from, const QByteArray &to);

// A day string as "yyyyMMdd", without any check.
QByteArray toDbfDate(const QString &dayString);

// Length of the user date format and a valid date at its day, month and year
// positions; the separators are not compared.
bool isValidDateText(const QString &text);
// The date at the positions of the user date format, valid or not.
QDate parseDate(const QString &text);
// A text in the user date format as the day string "dd.MM.yyyy", and back;
// the empty text when it gives no valid date.
QString userDateToDayString(const QString &text);
QString dayStringToUserDate(const QString &day);
// A date in the user date format; the empty text for an invalid date.
QString userDateText(const QDate &date);
// The date a text gives when it is written exactly as userDateText writes it
// (two-digit day and month, four-digit year, the format's separators); an
// invalid date for anything else ("31.02.2026", "3.2.2026").
QDate typedUserDate(const QString &text);
