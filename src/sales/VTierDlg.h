#pragma once

#include "VBlockDlg.h"

// The layout of the contract's animal block.
class VTierDlg : public VBlockDlg
{
    Q_OBJECT

public:
    explicit VTierDlg(QWidget *parent);

public slots:
    void saveOk() override;
};
