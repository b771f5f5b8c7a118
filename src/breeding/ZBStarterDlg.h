#pragma once

#include "StudbookRule.h"

#include <QDialog>
#include <QList>

class QLineEdit;

// Shows one studbook-number rule piece by piece and lets the user set the
// values of its counters (and fill its unknown tokens' fields). After an
// accepted run resultRule() is the rule with the new values; nothing is stored.
class ZBStarterDlg : public QDialog
{
    Q_OBJECT

public:
    ZBStarterDlg(QWidget *parent, const QString &rule);

    QString resultRule() const;

public slots:
    void ok_pressed();

private:
    QString m_rule;
    QList<ZBRulePiece> m_pieces;
    QList<QLineEdit *> m_fields;
    QList<int> m_fieldPieces; // for each field, the index of the piece it edits
    QString m_resultRule;
};
