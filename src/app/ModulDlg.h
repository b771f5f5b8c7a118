#pragma once

#include <QDialog>

// Lists the companion modules that belong to the program; only informs. A
// module shows the check mark when its command can be used.
class ModulDlg : public QDialog
{
    Q_OBJECT

public:
    ModulDlg(QWidget *parent, bool chartAvailable, bool cashBookAvailable);
};
