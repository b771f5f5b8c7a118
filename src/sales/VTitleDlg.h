#pragma once

#include "VShownKeys.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextEdit;

// The layout of the contract's title bar: text, font, and a picture on the
// left or the right.
class VTitleDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VTitleDlg(QWidget *parent);

    QString picturePath() const { return m_path; }

public slots:
    void saveOk();
    void removeClicked();
    void setPicPath();
    void left_Clicked();
    void right_Clicked();

private:
    void showPicture();

    QCheckBox *m_omit;
    QFrame *m_frame;
    QPushButton *m_left;
    QPushButton *m_right;
    QSpinBox *m_height;
    QLabel *m_preview;
    QComboBox *m_font;
    QSpinBox *m_size;
    QTextEdit *m_text;
    QString m_path;
    VShownKeys m_shown;
};
