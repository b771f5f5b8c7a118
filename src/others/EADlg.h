#pragma once

#include "AddressDlg.h"

// The editor of one address of the general address book; the address is
// stored by "&Übernehmen" only.
class EADlg : public AddressDlg
{
    Q_OBJECT

public:
    // An empty designation makes a new address.
    EADlg(QWidget *parent, const QString &designation);

public slots:
    void closeMe();
};
