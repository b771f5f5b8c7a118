#pragma once

#include "InzPathPair.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class ParentSource;

// The inbreeding coefficient of the (possible) offspring of a dam and a sire,
// as the full report of the inbreeding dialog, test pairing and pair overview,
// and as the short report of the young-animal data sheet.
class PureInzCalc : public QObject
{
    Q_OBJECT
public:
    // Reads the parents through the data store.
    PureInzCalc(const QString &dam, const QString &sire);
    PureInzCalc(const QString &dam, const QString &sire, ParentSource &source);
    ~PureInzCalc() override;

    // Computes everything anew for the pair.
    void setPair(const QString &dam, const QString &sire);

    QString htmlReport() const;
    QString htmlReportShort() const;
    double coefficient() const { return m_coefficient; }
    const QList<InzPathPair> &pairs() const { return m_pairs; }
    bool isComplete() const { return m_complete; }
    // What the listed pairs leave of the coefficient when the list was cut.
    double rest() const { return m_rest; }
    const QString &dam() const { return m_dam; }
    const QString &sire() const { return m_sire; }
    ParentSource &source() const { return m_source; }

    // The rows with the coefficient, the verdict and the share of equal genes.
    QString summaryRows(bool shortForm) const;
    // What the listed pairs leave out sum up to, as the closing row says.
    static QString restText();
    // The closing note on the pedigree's depth (HTML).
    static QString noteText();

    static QString verdictText(double coefficient);
    // printf's %g: six significant digits, no trailing zeros.
    static QString numberText(double value);

private:
    QString report(bool shortForm) const;
    QString displayName(const QString &key) const;

    std::unique_ptr<ParentSource> m_ownSource;
    ParentSource &m_source;
    QString m_dam;
    QString m_sire;
    double m_coefficient = 0;
    QList<InzPathPair> m_pairs;
    bool m_complete = true;
    double m_rest = 0;
};
