/*
 * Accepts empty text, or digits only, up to a top.
 */
#include "WholeNumberValidator.h"

WholeNumberValidator::WholeNumberValidator(int top, QObject *parent) : QValidator(parent), m_top(top) {}

QValidator::State WholeNumberValidator::validate(QString &input, int &) const
{
    if (input.isEmpty())
        return Acceptable;
    // Too many digits is refused before toInt; with a top of 500, "5000" fails by length and "600"
    // by value.
    const int topDigits = int(QString::number(m_top).size());
    if (input.size() > topDigits)
        return Invalid;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    return input.toInt() <= m_top ? Acceptable : Invalid;
}

#include "moc_WholeNumberValidator.cpp"
