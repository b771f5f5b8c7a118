#pragma once

#include <QString>

// The display form of a stored gene code: for each synonym the user chose
// (settings 183 "ROAN", 184 "SLATE", 185 "HIMI") the first occurrence of each of
// its genotypes is written with the synonym symbol. Stored codes keep the default
// symbols; only shown texts pass through here.
QString convertGenCodeNotation(const QString &code);
