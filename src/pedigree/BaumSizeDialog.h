#pragma once

#include <QDialog>

class QComboBox;

// "Ahnenfelder-Breite...": the widths of the pedigree sheet's base box, the
// ancestors' boxes and the boxes of unknown ancestors.
class BaumSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaumSizeDialog(QWidget *parent);

    QComboBox *baseBox() const { return m_base; }
    QComboBox *ancestorBox() const { return m_ancestors; }
    QComboBox *unknownBox() const { return m_unknown; }

public slots:
    void ok_pressed();

private:
    QComboBox *m_base = nullptr;
    QComboBox *m_ancestors = nullptr;
    QComboBox *m_unknown = nullptr;
};
