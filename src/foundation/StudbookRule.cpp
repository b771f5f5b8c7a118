#include "StudbookRule.h"

#include "Clock.h"

#include <QLocale>

#include <array>
#include <limits>

namespace {

enum class TokenKind { Number, LowerLetter, UpperLetter, Year, Month, Day, Birth, Sex, Unknown };

struct Marker
{
    QLatin1StringView text;
    TokenKind kind;
};

// The first of these found anywhere in a body decides its kind, in this order.
constexpr std::array<Marker, 8> Markers{{
    {QLatin1StringView("123:"), TokenKind::Number},
    {QLatin1StringView("abc:"), TokenKind::LowerLetter},
    {QLatin1StringView("ABC:"), TokenKind::UpperLetter},
    {QLatin1StringView("y:"), TokenKind::Year},
    {QLatin1StringView("m:"), TokenKind::Month},
    {QLatin1StringView("d:"), TokenKind::Day},
    {QLatin1StringView("geb:"), TokenKind::Birth},
    {QLatin1StringView("sex:"), TokenKind::Sex},
}};

constexpr QLatin1StringView UpperLetters("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr QLatin1StringView LowerLetters("abcdefghijklmnopqrstuvwxyz");

struct Token
{
    TokenKind kind = TokenKind::Unknown;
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

bool isCounter(TokenKind kind)
{
    return kind == TokenKind::Number || kind == TokenKind::LowerLetter || kind == TokenKind::UpperLetter;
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

QString formatDate(const QDate &date, const QString &format)
{
    if (!date.isValid())
        return {};
    return QLocale(QLocale::German).toString(date, format);
}

QString nextNumber(const QString &value)
{
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok, 10);
    if (!ok)
        return QStringLiteral("1");
    return QString::number(n < std::numeric_limits<qlonglong>::max() ? n + 1 : n);
}

// After the last letter the counter starts the alphabet again; anything that
// is not one letter of the alphabet stays as it is.
QString nextLetter(const QString &value, QLatin1StringView alphabet)
{
    if (value.size() != 1)
        return value;
    const qsizetype i = alphabet.indexOf(value.at(0));
    if (i < 0)
        return value;
    return QString(QChar(alphabet.at((i + 1) % alphabet.size())));
}

QString steppedValue(TokenKind kind, const QString &value)
{
    switch (kind) {
    case TokenKind::Number: return nextNumber(value);
    case TokenKind::UpperLetter: return nextLetter(value, UpperLetters);
    case TokenKind::LowerLetter: return nextLetter(value, LowerLetters);
    default: return value;
    }
}

} // namespace

QString walkZBRule(const QString &rule, const std::function<QString(const QString &body)> &tokenText)
{
    QString result;
    qsizetype from = 0;
    while (from < rule.size()) {
        const qsizetype open = rule.indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : rule.indexOf(u'>', open + 1);
        if (close < 0) {
            result += QStringView(rule).mid(from);
            break;
        }
        result += QStringView(rule).mid(from, open - from);
        result += tokenText(rule.mid(open + 1, close - open - 1));
        from = close + 1;
    }
    return result;
}

QString expandZBToken(const QString &body, const QDate &birthDate)
{
    const Token token = classify(body);
    switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::LowerLetter:
    case TokenKind::UpperLetter: {
        const Counter counter = splitCounter(body, token);
        return body.mid(counter.valueStart, counter.valueLength);
    }
    // The marker only picks the date; the format decides which part is shown.
    case TokenKind::Year:
    case TokenKind::Month:
    case TokenKind::Day: return formatDate(Clock::today(), body.mid(token.argument));
    case TokenKind::Birth: return formatDate(birthDate, body.mid(token.argument));
    // No sex reaches the engine, so the form itself stands in the number.
    case TokenKind::Sex: return body.mid(token.argument);
    case TokenKind::Unknown: break;
    }
    return {};
}

QString expandZBRule(const QString &rule, int /*unused*/, const QDate &birthDate)
{
    return walkZBRule(rule, [&birthDate](const QString &body) { return expandZBToken(body, birthDate); });
}

QString advanceZBToken(const QString &body, bool allCounters)
{
    const Token token = classify(body);
    QString stepped = body;
    if (isCounter(token.kind)) {
        const Counter counter = splitCounter(body, token);
        if (allCounters || !counter.everyLitter) {
            const QString value = body.mid(counter.valueStart, counter.valueLength);
            stepped.replace(counter.valueStart, counter.valueLength, steppedValue(token.kind, value));
        }
    }
    return u'<' + stepped + u'>';
}

QString advanceZBRule(const QString &rule, bool allCounters)
{
    return walkZBRule(rule, [allCounters](const QString &body) { return advanceZBToken(body, allCounters); });
}
