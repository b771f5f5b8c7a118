#pragma once

#include "SettingIds.h"

#include <QDialog>

class QComboBox;

// Chooses the synonym symbols of the roan, Himalayan and slate alleles that
// gene codes are shown with; stored codes keep the default symbols.
class GenAdaptDlg : public QDialog
{
    Q_OBJECT
public:
    explicit GenAdaptDlg(QWidget *parent = nullptr);

public slots:
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QComboBox *addChoice(class QGridLayout *grid, const QString &label, const QStringList &items, SettingId setting);
    void storeChoices();

    QComboBox *m_roan = nullptr;
    QComboBox *m_himi = nullptr;
    QComboBox *m_slate = nullptr;
    bool m_finished = false; // accepted or cancelled
};
