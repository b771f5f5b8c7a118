#pragma once

#include <QString>

// Stored sex words, told apart by their first letter. German folders hold
// "weiblich", "männlich", "Kastrat", English ones "female", "male", "Castrate";
// both read alike. New rows store the German words.
enum class SexKind { Female, Male, Castrate, Unknown };

namespace SexWords {

SexKind kind(const QString &word);
inline bool isFemale(const QString &word) { return kind(word) == SexKind::Female; }

} // namespace SexWords
