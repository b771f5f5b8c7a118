#pragma once

#include "ChartOptionsDialog.h"

class QSpinBox;

// The picture quality used when charts are saved as pictures.
class KOptionsDlg : public ChartOptionsDialog
{
    Q_OBJECT

public:
    explicit KOptionsDlg(QWidget *parent = nullptr);

    QSpinBox *qualityBox() const { return m_quality; }

public slots:
    void ok_pressed() override;

private:
    QSpinBox *m_quality;
};
