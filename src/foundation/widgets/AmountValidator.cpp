/*
 * Checks an amount while it is typed: first against a pattern of an optional minus, digits and up
 * to two decimals after a comma or point, then against MoneyAmount::stored for the column width
 * and sign. stored and refusal read width and sign back from whatever validator the field carries,
 * with defaults when it has none. refuse shows refusal's text and puts the user back into the
 * field with the text selected.
 */
#include "AmountValidator.h"

#include "MessageBoxes.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {
// Room for what the stored form leaves out: a trailing ",00" and a leading zero.
constexpr int TypedBeyondStored = 4;

bool endsInSeparator(const QString &text)
{
    return text.endsWith(QLatin1Char(',')) || text.endsWith(QLatin1Char('.'));
}
} // namespace

AmountValidator::AmountValidator(int columnWidth, MoneyAmount::Sign sign, QObject *parent)
    : QValidator(parent), m_width(columnWidth), m_sign(sign)
{
}

AmountValidator *AmountValidator::attach(QLineEdit *field, int columnWidth, MoneyAmount::Sign sign)
{
    auto *validator = new AmountValidator(columnWidth, sign, field);
    field->setValidator(validator);
    return validator;
}

QValidator::State AmountValidator::validate(QString &input, int &) const
{
    // Groups: 1 the minus, 2 the whole part, 3 up to two decimals; "12,345" and "1.2.3" fail here.
    static const QRegularExpression typing(QStringLiteral("^(-?)(\\d*)(?:[.,](\\d{0,2}))?$"));
    if (input.isEmpty())
        return Acceptable;
    const QRegularExpressionMatch match = typing.match(input);
    if (!match.hasMatch() || (m_sign == MoneyAmount::Sign::NotNegative && !match.captured(1).isEmpty()))
        return Invalid;
    // With width 10, up to 14 typed characters pass this check; MoneyAmount::stored judges the
    // rest.
    if (m_width > 0 && input.size() > m_width + TypedBeyondStored)
        return Invalid;
    if (match.captured(2).isEmpty() && match.captured(3).isEmpty())
        return Intermediate; // "-" or "," on the way to a number
    const std::optional<QString> stored = MoneyAmount::stored(input, m_width, m_sign);
    if (!stored)
        return Invalid;
    // "12," is a valid number but stays Intermediate; fixup drops the trailing separator.
    return endsInSeparator(input) ? Intermediate : Acceptable;
}

void AmountValidator::fixup(QString &input) const
{
    // "12," becomes "12" and a lone "-" becomes empty; any other text is left as it is.
    if (endsInSeparator(input))
        input.chop(1);
    if (input == QLatin1String("-"))
        input.clear();
}

std::optional<QString> AmountValidator::stored(const QLineEdit &field)
{
    const auto *rule = qobject_cast<const AmountValidator *>(field.validator());
    const int width = rule ? rule->columnWidth() : 0;
    const MoneyAmount::Sign sign = rule ? rule->sign() : MoneyAmount::Sign::NotNegative;
    // A field without an AmountValidator is read with width 0 and NotNegative.
    if (const std::optional<QString> amount = MoneyAmount::stored(field.text(), width, sign))
        return amount;
    // Text MoneyAmount refuses is handed back trimmed only if the user has not edited it and it
    // fits the width; edited text that fails gives nothing.
    const QString kept = field.text().trimmed();
    if (!field.isModified() && (width <= 0 || kept.size() <= width))
        return kept;
    return std::nullopt;
}

QString AmountValidator::refusal(const QLineEdit &field, const QString &what)
{
    const auto *rule = qobject_cast<const AmountValidator *>(field.validator());
    QString text = what + tr("\n\nBitte verwenden Sie für die Betragseingabe nur Zahlen und ein Komma oder einen Punkt "
                             "als Trennzeichen\nfür die sog. \"Nachkommastellen\" (den Cent-Anteil).");
    // The width note appears only for a field whose validator has a positive width.
    if (rule && rule->columnWidth() > 0)
        text += tr("\nGespeichert werden höchstens %1 Zeichen.").arg(rule->columnWidth());
    return text;
}

void AmountValidator::refuse(QLineEdit *field, const QString &title, const QString &what)
{
    MessageBoxes::information(field->window(), title, refusal(*field, what));
    field->selectAll();
    field->setFocus();
}

#include "moc_AmountValidator.cpp"
