#pragma once

#include <QDialog>

class QButtonGroup;
class QLayout;
class QPushButton;

// Asked at start when the previous run did not end cleanly. The start-up code
// runs it modally and acts on choice().
class SMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum Choice { CheckDatabase = 0, MakeBackup = 1, RestorePrevious = 2, GoOn = 3 };

    explicit SMessageBox(QWidget *parent = nullptr);

    // 0, 1 or 2 after an accepted run; 3 (go on) otherwise.
    int choice() const { return m_choice; }

public slots:
    void clicker(int id);

private:
    QLayout *createChoiceRow();
    QLayout *createGoOnRow();
    QPushButton *addButton(const QString &text, int id);

    int m_choice = GoOn;
    QButtonGroup *m_buttons = nullptr;
};
