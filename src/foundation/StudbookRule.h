#pragma once

#include <QDate>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>

// The studbook-number rule: fixed text and tokens in angle brackets, e.g.
// "ZB-<123:9#0>/<y:yy>". The counter values inside the tokens are the next
// values to be used, so the rule text is the whole state of the numbering.
// These functions are pure: callers read and store the rule themselves.

// The alphabets of the letter counters; a letter counter holds one of these.
inline constexpr QLatin1StringView zbUpperLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline constexpr QLatin1StringView zbLowerLetters("abcdefghijklmnopqrstuvwxyz");

// What a token body stands for, decided by the first marker found anywhere in
// it, tested in the order "123:", "abc:", "ABC:", "y:", "m:", "d:", "geb:", "sex:".
enum class ZBTokenKind { Number, LowerLetter, UpperLetter, Year, Month, Day, Birth, Sex, Unknown };
ZBTokenKind zbTokenKind(const QString &body);
bool isZBCounter(ZBTokenKind kind);

// Walks the rule from left to right: fixed text is copied, each token body
// (the text between "<" and the first ">" after it) is replaced by what
// tokenText returns. A "<" without a later ">" starts fixed text to the end.
QString walkZBRule(const QString &rule, const std::function<QString(const QString &body)> &tokenText);

// One piece of a rule in the walk's order: a fixed text, or a token as written
// ("<" + body + ">") with its body.
struct ZBRulePiece
{
    QString text;
    QString body;
    bool token = false;
    bool operator==(const ZBRulePiece &) const = default;
};
QList<ZBRulePiece> splitZBRule(const QString &rule);

// The number the rule proposes; birthDate feeds the "geb:" tokens. The middle
// argument is kept for the callers' sake and not used.
QString expandZBRule(const QString &rule, int unused, const QDate &birthDate);
QString expandZBToken(const QString &body, const QDate &birthDate);
// The token as it reads once its counter has stepped, whatever the counter's
// mode; a letter that cannot step reads as nothing. Other tokens as expandZBToken.
QString expandSteppedZBToken(const QString &body, const QDate &birthDate);

// The rule with its counters stepped after a proposed number was used. Without
// allCounters the every-litter counters (mode "1") keep their value.
QString advanceZBRule(const QString &rule, bool allCounters);
// "<" + body + ">", the body stepped where it is a counter that steps.
QString advanceZBToken(const QString &body, bool allCounters);

// A counter's value: the text after its marker up to the "#" (or to the end).
// Empty for a body that is no counter.
QString zbCounterValue(const QString &body);
// The body with its counter value replaced; a body that is no counter is kept.
QString withZBCounterValue(const QString &body, const QString &value);
