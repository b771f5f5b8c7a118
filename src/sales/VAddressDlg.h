#pragma once

#include "VBlockDlg.h"

// The layout of the breeder's or the buyer's address block of the contract.
class VAddressDlg : public VBlockDlg
{
    Q_OBJECT

public:
    VAddressDlg(QWidget *parent, bool breeder);

public slots:
    void saveOk() override;
};
