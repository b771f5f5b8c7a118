#pragma once

#include <QDialog>

class DateEdit;
class MandatoryFields;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// Assigns the litter of a mating entry: one of the pair's recorded litters that
// no entry links yet (kind 1), or a litter in foreign breeding, which is stored
// at once (any other kind).
class WurfInFrame : public QDialog
{
    Q_OBJECT

public:
    WurfInFrame(QWidget *parent, const QString &maleKey, const QString &femaleKey, int kind);

    // The chosen or created litter ID; empty until accepted.
    QString litterId() const { return m_litterId; }
    QTreeWidget *litters() const { return m_list; } // null for a litter in foreign breeding
    DateEdit *dateField() const { return m_date; }  // null for a recorded litter
    QSpinBox *sizeField() const { return m_size; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void ok_pressed();

private:
    void fillLitters(const QString &maleKey, const QString &femaleKey);

    int m_kind;
    QString m_litterId;
    QTreeWidget *m_list = nullptr;
    DateEdit *m_date = nullptr;
    MandatoryFields *m_required = nullptr;
    QSpinBox *m_size = nullptr;
    QPushButton *m_ok = nullptr;
};
