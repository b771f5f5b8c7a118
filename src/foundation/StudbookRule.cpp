#include "StudbookRule.h"

#include "Clock.h"

#include <QLocale>

#include <algorithm>
#include <array>

// The engine keeps no state: the counters live in the rule text itself. It
// never fails: a broken rule is read as fixed text and tokens as far as it
// goes, unknown tokens vanish from the number and survive a step unchanged.

namespace {

struct Marker
{
    QLatin1StringView text;
    ZBTokenKind kind;
};

// The first of these found anywhere in a body decides its kind, in this order.
constexpr std::array<Marker, 8> Markers{{
    {QLatin1StringView("123:"), ZBTokenKind::Number},
    {QLatin1StringView("abc:"), ZBTokenKind::LowerLetter},
    {QLatin1StringView("ABC:"), ZBTokenKind::UpperLetter},
    {QLatin1StringView("y:"), ZBTokenKind::Year},
    {QLatin1StringView("m:"), ZBTokenKind::Month},
    {QLatin1StringView("d:"), ZBTokenKind::Day},
    {QLatin1StringView("geb:"), ZBTokenKind::Birth},
    {QLatin1StringView("sex:"), ZBTokenKind::Sex},
}};

struct Token
{
    ZBTokenKind kind = ZBTokenKind::Unknown;
    qsizetype argument = -1; // where the text after the marker begins
};

Token classify(const QString &body)
{
    for (const Marker &marker : Markers) {
        if (const qsizetype p = body.indexOf(marker.text); p >= 0)
            return {marker.kind, p + marker.text.size()};
    }
    return {};
}

// A counter is marker + value + "#" + mode; the "#" is looked for after the
// marker so that a stray "#" in front of it cannot cut the value.
struct Counter
{
    qsizetype valueStart = 0;
    qsizetype valueLength = 0;
    bool everyLitter = false;
};

Counter splitCounter(const QString &body, const Token &token)
{
    const qsizetype hash = body.indexOf(u'#', token.argument);
    Counter counter;
    counter.valueStart = token.argument;
    counter.valueLength = (hash < 0 ? body.size() : hash) - token.argument;
    // Only "1" means every litter; a missing mode counts as every animal.
    counter.everyLitter = hash >= 0 && hash + 1 < body.size() && body.at(hash + 1) == u'1';
    return counter;
}

// Month and day names in German, whatever the system's language.
QString formatDate(const QDate &date, const QString &format)
{
    if (!date.isValid())
        return {};
    return QLocale(QLocale::German).toString(date, format);
}

bool isAsciiDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Adds or takes one on a string of decimal digits without leading zeros.
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return u'1' + digits;
}

QString decremented(QString digits) // digits > 0
{
    qsizetype i = digits.size() - 1;
    for (; digits[i] == u'0'; --i)
        digits[i] = u'9';
    digits[i] = QChar(digits[i].unicode() - 1);
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// The running number steps on its digits, so a number of any length steps
// exactly; only a text that is no number at all counts as 0.
QString nextNumber(const QString &value)
{
    QStringView text = QStringView(value).trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (!isAsciiDigits(text))
        return QStringLiteral("1");
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    const QString magnitude = text.toString();
    if (!negative || magnitude == QLatin1String("0"))
        return incremented(magnitude);
    const QString smaller = decremented(magnitude);
    return smaller == QLatin1String("0") ? smaller : u'-' + smaller;
}

// After the last letter the counter starts its alphabet again. Anything that
// is not one letter of the alphabet has no next letter (a null string).
QString nextLetter(const QString &value, QLatin1StringView alphabet)
{
    if (value.size() != 1)
        return {};
    const qsizetype i = alphabet.indexOf(value.at(0));
    if (i < 0)
        return {};
    return QString(QChar(alphabet.at((i + 1) % alphabet.size())));
}

// The counter's next value; null where a letter counter cannot step.
QString steppedValue(ZBTokenKind kind, const QString &value)
{
    switch (kind) {
    case ZBTokenKind::Number: return nextNumber(value);
    case ZBTokenKind::UpperLetter: return nextLetter(value, zbUpperLetters);
    case ZBTokenKind::LowerLetter: return nextLetter(value, zbLowerLetters);
    default: return {};
    }
}

// The one walk behind expansion, stepping, the previews and the split.
void walk(const QString &rule, const std::function<void(QStringView fixed)> &fixedText,
          const std::function<void(const QString &body)> &token)
{
    qsizetype from = 0;
    while (from < rule.size()) {
        const qsizetype open = rule.indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : rule.indexOf(u'>', open + 1);
        if (close < 0) {
            fixedText(QStringView(rule).mid(from));
            return;
        }
        if (open > from)
            fixedText(QStringView(rule).mid(from, open - from));
        token(rule.mid(open + 1, close - open - 1));
        from = close + 1;
    }
}

} // namespace

ZBTokenKind zbTokenKind(const QString &body)
{
    return classify(body).kind;
}

bool isZBCounter(ZBTokenKind kind)
{
    return kind == ZBTokenKind::Number || kind == ZBTokenKind::LowerLetter || kind == ZBTokenKind::UpperLetter;
}

QString walkZBRule(const QString &rule, const std::function<QString(const QString &body)> &tokenText)
{
    QString result;
    walk(rule, [&result](QStringView fixed) { result += fixed; },
         [&result, &tokenText](const QString &body) { result += tokenText(body); });
    return result;
}

QList<ZBRulePiece> splitZBRule(const QString &rule)
{
    QList<ZBRulePiece> pieces;
    walk(rule, [&pieces](QStringView fixed) { pieces.append({fixed.toString(), QString(), false}); },
         [&pieces](const QString &body) { pieces.append({u'<' + body + u'>', body, true}); });
    return pieces;
}

QString expandZBToken(const QString &body, const QDate &birthDate)
{
    const Token token = classify(body);
    switch (token.kind) {
    case ZBTokenKind::Number:
    case ZBTokenKind::LowerLetter:
    case ZBTokenKind::UpperLetter: {
        const Counter counter = splitCounter(body, token);
        return body.mid(counter.valueStart, counter.valueLength);
    }
    // The marker only picks the date; the format decides which part is shown.
    case ZBTokenKind::Year:
    case ZBTokenKind::Month:
    case ZBTokenKind::Day: return formatDate(Clock::today(), body.mid(token.argument));
    case ZBTokenKind::Birth: return formatDate(birthDate, body.mid(token.argument));
    // No sex reaches the engine, so the form itself stands in the number.
    case ZBTokenKind::Sex: return body.mid(token.argument);
    case ZBTokenKind::Unknown: break;
    }
    return {};
}

QString expandSteppedZBToken(const QString &body, const QDate &birthDate)
{
    const Token token = classify(body);
    if (!isZBCounter(token.kind))
        return expandZBToken(body, birthDate);
    const Counter counter = splitCounter(body, token);
    return steppedValue(token.kind, body.mid(counter.valueStart, counter.valueLength));
}

QString expandZBRule(const QString &rule, int /*unused*/, const QDate &birthDate)
{
    return walkZBRule(rule, [&birthDate](const QString &body) { return expandZBToken(body, birthDate); });
}

QString advanceZBToken(const QString &body, bool allCounters)
{
    const Token token = classify(body);
    QString stepped = body;
    if (isZBCounter(token.kind)) {
        const Counter counter = splitCounter(body, token);
        if (allCounters || !counter.everyLitter) {
            const QString next = steppedValue(token.kind, body.mid(counter.valueStart, counter.valueLength));
            if (!next.isNull())
                stepped.replace(counter.valueStart, counter.valueLength, next);
        }
    }
    return u'<' + stepped + u'>';
}

QString advanceZBRule(const QString &rule, bool allCounters)
{
    return walkZBRule(rule, [allCounters](const QString &body) { return advanceZBToken(body, allCounters); });
}

QString zbCounterValue(const QString &body)
{
    const Token token = classify(body);
    if (!isZBCounter(token.kind))
        return {};
    const Counter counter = splitCounter(body, token);
    return body.mid(counter.valueStart, counter.valueLength);
}

QString withZBCounterValue(const QString &body, const QString &value)
{
    const Token token = classify(body);
    if (!isZBCounter(token.kind))
        return body;
    const Counter counter = splitCounter(body, token);
    return QString(body).replace(counter.valueStart, counter.valueLength, value);
}
