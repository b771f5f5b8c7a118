#pragma once

#include "VShownKeys.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QSpinBox;
class QTextEdit;

// The layout of the contract's upper text line or of its general text.
class VTextDlg : public QDialog
{
    Q_OBJECT

public:
    VTextDlg(QWidget *parent, bool upper);

public slots:
    void saveOk();
    void removeClicked();

private:
    int m_firstKey; // the omit flag; text, font and size follow
    QCheckBox *m_omit;
    QComboBox *m_font;
    QSpinBox *m_size;
    QFrame *m_frame;
    QTextEdit *m_text;
    VShownKeys m_shown;
};
