#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

// The options of the overview tree: hidden fillers, the generations shown
// and no tooltips.
class TreeOptDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TreeOptDlg(QWidget *parent = nullptr);

    QCheckBox *hideFillers() const { return m_hideFillers; }
    QSpinBox *generations() const { return m_generations; }
    QCheckBox *noTips() const { return m_noTips; }

public slots:
    void ok_pressed();

private:
    QCheckBox *m_hideFillers;
    QSpinBox *m_generations;
    QCheckBox *m_noTips;
};
