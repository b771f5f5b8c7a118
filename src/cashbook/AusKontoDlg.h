#pragma once

#include "AUSGABE_.h"
#include "KassenBuchungDlg.h"

class QButtonGroup;
class QCheckBox;

// Enters or changes a purchase or expense booking. A purchase adds to the
// stock through the stock valuation, unless it is used up at once: then an
// own-consumption booking is written beside it and the stock stays as it is.
class AusKontoDlg : public KassenBuchungDlg
{
    Q_OBJECT

public:
    AusKontoDlg(QWidget *parent, const QString &id);

    void setInputsEnabled(bool enabled);

public slots:
    void ok_pressed();
    void kategorieClicked(const QString &category);
    void postenClicked(const QString &designation);
    void calculate();
    void handlerSelectClicked(int kind);

private:
    void load();
    void showPartner(const QString &partnerKey);
    QString shownPartner() const;
    // The booking as the fields give it; what the user left as it was, as stored.
    AUSGABE_ edited() const;
    bool save(AUSGABE_ booking);
    bool askPrice(const AUSGABE_ &old, const AUSGABE_ &changed);
    bool askValuation(const AUSGABE_ &old, const AUSGABE_ &changed);

    AUSGABE_ m_loaded; // as stored, X3 too
    KeptValue m_storedHandler;
    int m_kind = 0;
    QComboBox *m_handler;
    QButtonGroup *m_kinds;
    QWidget *m_kindButtons;
    QCheckBox *m_sofort;
};
