#pragma once

#include "PureInzCalc.h"

#include <QCoreApplication>
#include <QString>

class ParentSource;

// The inbreeding block of the stock-animal data sheet and the litter list: the
// same coefficient and path pairs as PureInzCalc, in the block of these lists.
class InzCalc
{
    Q_DECLARE_TR_FUNCTIONS(InzCalc)
public:
    // Reads the parents through the data store.
    InzCalc(const QString &dam, const QString &sire);
    InzCalc(const QString &dam, const QString &sire, ParentSource &source);
    ~InzCalc();

    void calculate(const QString &dam, const QString &sire);
    QString htmlReport() const;
    double coefficient() const { return m_calc.coefficient(); }

    static QString verdictText(double coefficient);
    QString nameOf(const QString &key) const;

private:
    PureInzCalc m_calc;
};
