/*
 * Checks a typed amount and turns it into its stored text by way of its cents.
 */
#include "SaleAmount.h"

#include "MoneyAmount.h"

std::optional<qint64> SaleAmount::cents(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A leading sign is refused before MoneyAmount reads the rest, so "-5" and "+5" both give
    // nullopt.
    if (trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return MoneyAmount::cents(trimmed);
}

std::optional<QString> SaleAmount::stored(const QString &typed, int columnWidth)
{
    if (typed.trimmed().isEmpty())
        return QString();
    const std::optional<qint64> value = cents(typed);
    if (!value)
        return std::nullopt;
    const QString text = MoneyAmount::plainText(*value);
    // A width of zero or less sets no limit.
    if (columnWidth > 0 && text.size() > columnWidth)
        return std::nullopt;
    return text;
}
