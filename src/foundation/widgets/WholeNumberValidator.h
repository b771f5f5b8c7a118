#pragma once

#include <QValidator>

// Whole numbers from 0 to a top, typed as digits only: no sign, and no
// separator that one language reads as grouping ("1.500") and another as
// decimals ("12,50"). A number above the top cannot be typed.
class WholeNumberValidator : public QValidator
{
    Q_OBJECT

public:
    WholeNumberValidator(int top, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    int m_top;
};
