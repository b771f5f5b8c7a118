#pragma once

#include <QString>

#include <optional>

// An amount typed in a sale dialog, as it is stored: an exact decimal with a
// point, without trailing zeros ("12.5", "20", "12345.67"). Anything else is
// refused rather than half read: a comma, letters, a sign, or a text that the
// table column could only hold cut.
class SaleAmount
{
public:
    // Empty input gives an empty text; nullopt when refused.
    static std::optional<QString> stored(const QString &typed, int columnWidth);
    // Cents of a stored or typed amount; nullopt when it is none.
    static std::optional<qint64> cents(const QString &text);
};
