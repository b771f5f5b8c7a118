#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The studbook-number rule: fixed text and tokens in angle brackets, e.g.
// "ZB-<123:9#0>/<y:yy>". The counter values inside the tokens are the next
// values to be used, so the rule text is the whole state of the numbering.
// These functions are pure: callers read and store the rule themselves.

// Walks the rule from left to right: fixed text is copied, each token body
// (the text between "<" and the first ">" after it) is replaced by what
// tokenText returns. A "<" without a later ">" starts fixed text to the end.
QString walkZBRule(const QString &rule, const std::function<QString(const QString &body)> &tokenText);

// The number the rule proposes; birthDate feeds the "geb:" tokens. The middle
// argument is kept for the callers' sake and not used.
QString expandZBRule(const QString &rule, int unused, const QDate &birthDate);
QString expandZBToken(const QString &body, const QDate &birthDate);

// The rule with its counters stepped after a proposed number was used. Without
// allCounters the every-litter counters (mode "1") keep their value.
QString advanceZBRule(const QString &rule, bool allCounters);
// "<" + body + ">", the body stepped where it is a counter that steps.
QString advanceZBToken(const QString &body, bool allCounters);
