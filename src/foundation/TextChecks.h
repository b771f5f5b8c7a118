#pragma once

#include <QString>

// No ASCII letter and no "," (a decimal comma is not accepted in amounts).
bool hasNoLetters(const QString &text);
// An amount written with a decimal point from 0 to 200000; the empty text counts as 0.
bool isValidAmount(const QString &text);
