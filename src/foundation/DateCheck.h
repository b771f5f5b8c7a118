#pragma once

#include <QString>

// Whether a text is a valid date written exactly in the user date format
// (settings key 91): two-digit day and month, four-digit year, the format's separators.
struct DateCheck
{
    explicit DateCheck(const QString &text);

    QString text;
    bool valid = false;
};
