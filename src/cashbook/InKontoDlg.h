#pragma once

#include "EINNAHME_.h"
#include "KassenBuchungDlg.h"

class QCheckBox;
class QPushButton;

// Enters or changes a booking by which goods leave the stock: a sale to a
// buyer or own consumption. The stock follows through the stock valuation.
class InKontoDlg : public KassenBuchungDlg
{
    Q_OBJECT

public:
    InKontoDlg(QWidget *parent, const QString &id);

    void setInputEnabled(bool enabled);

public slots:
    void ok_pressed();
    void kategorieClicked(const QString &category);
    void postenClicked(const QString &designation);
    void calculate();
    void setEigenverbrauch();

private:
    void load();
    void showStock(const QString &article, const QString &unit);
    // The booking as the fields give it; what the user left as it was, as stored.
    EINNAHME_ edited() const;
    bool save(EINNAHME_ booking);

    EINNAHME_ m_loaded; // as stored, X3 too
    KeptValue m_storedKunde;
    QCheckBox *m_eigen;
    QLabel *m_stock;
    QComboBox *m_kunde;
};
