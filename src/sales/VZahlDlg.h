#pragma once

#include "VBlockDlg.h"
#include "ZAHLMODAL_.h"

class DateEdit;
class QLineEdit;

// The payment terms of the contract at hand, with the payment block's font,
// size and background; only the layout is stored.
class VZahlDlg : public VBlockDlg
{
    Q_OBJECT

public:
    explicit VZahlDlg(QWidget *parent);

    void setZahlModal(const ZAHLMODAL_ &terms);
    ZAHLMODAL_ zahlModal() const;

public slots:
    void saveOk() override;

private:
    QLineEdit *m_total;
    QLineEdit *m_deposit;
    QLineEdit *m_remainder;
    DateEdit *m_totalDate;
    DateEdit *m_depositDate;
    DateEdit *m_remainderDate;
    DateEdit *m_handOverDate;
};
