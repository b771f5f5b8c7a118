#pragma once

#include <QDialog>

class QCheckBox;
class FavoritesWidget;

// The carrier traits and the satin state of a breed favourite; it always starts
// empty, whatever the breed holds.
class TraegerDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TraegerDlg(FavoritesWidget *parent);

    int satinState() const; // 1 satin, 2 satin carrier, otherwise 0
    QString marks() const { return m_marks; }

public slots:
    void ok_pressed();

private:
    QList<QCheckBox *> m_carriers;
    QCheckBox *m_satinNone = nullptr;
    QCheckBox *m_satin = nullptr;
    QCheckBox *m_satinCarrier = nullptr;
    QString m_marks;
};
