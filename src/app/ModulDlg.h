#pragma once

#include <QDialog>

// Lists the companion modules that belong to the program; only informs.
class ModulDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ModulDlg(QWidget *parent);
};
