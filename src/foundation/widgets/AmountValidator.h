#pragma once

#include "MoneyAmount.h"

#include <QValidator>

#include <optional>

class QLineEdit;

// Amounts as a German user types them: digits with a decimal comma or point and
// at most two decimals ("12,50", "12.50", "12"); a sign only where the amount
// may be negative; and nothing whose stored form the column could hold only cut.
// Every amount field of the program takes its input through this one rule.
class AmountValidator : public QValidator
{
    Q_OBJECT

public:
    AmountValidator(int columnWidth, MoneyAmount::Sign sign, QObject *parent);

    // Gives the field the rule; it is stored in a column of that width.
    static AmountValidator *attach(QLineEdit *field, int columnWidth,
                                   MoneyAmount::Sign sign = MoneyAmount::Sign::NotNegative);
    // What the field's amount is stored as: a typed amount in the stored form
    // ("12,50" is "12.5"); a loaded text that is no amount stays as it stands
    // while the user has not touched it and the column holds it whole. Nullopt
    // when the field holds nothing storable: the caller refuses with its message.
    static std::optional<QString> stored(const QLineEdit &field);
    // Why the field's amount cannot be stored; "what" names the amount.
    static QString refusal(const QLineEdit &field, const QString &what);
    // Tells it in a box and puts the cursor on the field.
    static void refuse(QLineEdit *field, const QString &title, const QString &what);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    int columnWidth() const { return m_width; }
    MoneyAmount::Sign sign() const { return m_sign; }

private:
    int m_width;
    MoneyAmount::Sign m_sign;
};
