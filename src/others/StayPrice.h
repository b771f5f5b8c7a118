#pragma once

#include <QDate>
#include <QString>

// The total of a guest animal's stay: days from intake to end times the price
// per day, computed exactly and rounded to cents, in its shortest form ("17.5",
// "42", "3.33"). Empty when the price or a date is missing or the end lies
// before the intake; a price that is no number counts as 0.
namespace StayPrice {
QString total(const QString &pricePerDay, const QDate &from, const QDate &to);
}
