#pragma once

#include <QColor>
#include "ChartOptionsDialog.h"
#include <QList>

class QButtonGroup;
class QPushButton;

// The background colour and the five series colours. A chosen colour is
// stored at once, whether or not the dialog is accepted afterwards.
class OptionsColorDlg : public ChartOptionsDialog
{
    Q_OBJECT

public:
    explicit OptionsColorDlg(QWidget *parent = nullptr);

    bool changed() const { return m_changed; }
    QPushButton *colorButton(int id) const;

public slots:
    void colorClicked(int id);

private:
    QPushButton *makeButton(int id);
    static void showColor(QPushButton *button, const QColor &color);

    QButtonGroup *m_buttons;
    // The colours as they were when the dialog opened; each colour dialog starts from them.
    QList<QColor> m_opened;
    bool m_changed = false;
};
