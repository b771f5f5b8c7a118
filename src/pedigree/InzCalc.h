#pragma once

#include "InzPathPair.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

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
    double coefficient() const { return m_coefficient; }

    static QString verdictText(double coefficient);
    QString nameOf(const QString &key) const;

private:
    std::unique_ptr<ParentSource> m_ownSource;
    ParentSource &m_source;
    QString m_dam;
    QString m_sire;
    double m_coefficient = 0;
    QList<InzPathPair> m_pairs;
    bool m_complete = true;
    double m_rest = 0;
};
