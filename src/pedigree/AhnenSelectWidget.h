#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// The animal a breeder enters as an ancestor: a female or male stock animal or
// foreign-bred animal, chosen from a list.
class AhnenSelectWidget : public QDialog
{
    Q_OBJECT

public:
    AhnenSelectWidget(QWidget *parent, bool female, bool stock);

    // The chosen animal's ID; null when the entry names none.
    QString selectedId() const;

    QComboBox *choice() const { return m_choice; }
    QPushButton *newFremdButton() const { return m_newFremd; }

public slots:
    void ok_pressed();
    void setNewFremd();
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_female;
    bool m_stock;
    QComboBox *m_choice;
    QPushButton *m_newFremd = nullptr;
};
