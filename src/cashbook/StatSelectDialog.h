#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;

// The choice of a cash-book statistic and its period; on acceptance it holds
// the chart text for the chart viewer.
class StatSelectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StatSelectDialog(QWidget *parent = nullptr);

    QString chartText() const { return m_text; }
    int kind() const { return m_kind; }
    QButtonGroup *kinds() const { return m_group; }
    QComboBox *periodCombo() const { return m_period; }

public slots:
    void ok_pressed();
    void clickered(int id);

private:
    int m_kind = 0;
    QString m_text;
    QButtonGroup *m_group;
    QComboBox *m_period;
};
