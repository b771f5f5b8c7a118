#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class DateEdit;
class QLineEdit;
class QWidget;
struct COLORDATA_;

// The questions the litter dialog asks before it goes on: the litter date
// against the parents' birth dates, and a young's price, dates and gene codes
// before the editor applies it. Each answers whether to go on.
class LitterChecks
{
    Q_DECLARE_TR_FUNCTIONS(LitterChecks)

public:
    // partnerText: the partner as the dialog's partner list names it.
    LitterChecks(QWidget *dialog, DateEdit *litterDate, const QString &partnerText);

    bool litterDate() const;
    // A null field is not checked.
    bool youngInput(QLineEdit *price, DateEdit *handOver, DateEdit *death) const;
    // "Kein Zuchtpartner!": true to go on without a partner.
    bool noPartner() const;
    // partner: the partner's key. A colour the check corrected comes back in colour.
    bool youngGenes(const QString &partner, COLORDATA_ &colour, bool checkWanted, bool &currentAnimalChanged) const;

private:
    bool youngDate(DateEdit *field, const QString &description, const QStringList &questions) const;
    QString partnerBirth() const; // empty unless the partner is a stock animal
    static bool dateControl();

    QWidget *m_dialog;
    DateEdit *m_date;
    QString m_partnerText;
};
