#pragma once

#include <QString>

// The display form of a stored gene code: for each synonym the user chose
// (settings 183 "ROAN", 184 "SLATE", 185 "HIMI") the first occurrence of each of
// its genotypes is written with the synonym symbol. Stored codes keep the default
// symbols; only shown texts pass through here.
QString convertGenCodeNotation(const QString &code);

// A text typed with the synonym symbols ("Cc[h]", "Whwh", "p[g]p") written with
// the default symbols that stored codes keep, whatever notation the settings
// choose; a text already in the default symbols stays as it is.
QString defaultGenCodeNotation(const QString &text);
