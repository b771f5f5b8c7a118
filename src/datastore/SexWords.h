#pragma once

#include <QString>
#include <QStringList>

// Stored sex words, told apart by their first letter. German folders hold
// "weiblich", "männlich", "Kastrat", English ones "female", "male", "Castrate";
// both read alike. New rows store the German words.
enum class SexKind { Female, Male, Castrate, Unknown };

namespace SexWords {

SexKind kind(const QString &word);
SexKind kind(QLatin1String word); // a column's stored bytes, read as the engine reads them
inline bool isFemale(const QString &word) { return kind(word) == SexKind::Female; }
inline bool isMale(const QString &word) { return kind(word) == SexKind::Male; }
// Words of one kind match across languages; words of no known kind only themselves.
bool same(const QString &a, const QString &b);
// The first letters that mark a kind, for seeking the words as key beginnings.
QStringList initials(SexKind kind);
// The word a new row stores for a kind; empty for Unknown.
QString stored(SexKind kind);

} // namespace SexWords
