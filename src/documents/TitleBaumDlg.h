#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class TitleDesign;
class TitleRenderArea;

// "Titelleiste f. Abstammungsnachweis...": whether a page shows its title bar,
// the bar's box with its text, the text and a picture, with a live preview.
// The picture dialog it opens writes at its own OK.
class TitleBaumDlg : public QDialog
{
    Q_OBJECT

public:
    TitleBaumDlg(QWidget *parent, int code);

    QCheckBox *noTitleBox() const { return m_noTitle; }
    QCheckBox *frameBox() const { return m_frame; }
    QCheckBox *pictureBox() const { return m_picture; }
    QFrame *group() const { return m_group; }
    QLineEdit *textEdit() const { return m_text; }
    QPushButton *styleButton() const { return m_styleButton; }
    QPushButton *pictureButton() const { return m_pictureButton; }
    TitleRenderArea *preview() const { return m_preview; }
    const QString &picturePath() const { return m_picturePath; }

public slots:
    void saveOk();
    void checker(int state);
    void picer(int state);
    void framer(int state);
    void optClicked();
    void picClicked();
    void textIsChanged(const QString &text);

private:
    QPushButton *iconButton(const char *icon, int fallback);

    int m_code;
    TitleDesign &m_design;
    QString m_picturePath;
    QCheckBox *m_noTitle = nullptr;
    QCheckBox *m_frame = nullptr;
    QCheckBox *m_picture = nullptr;
    QFrame *m_group = nullptr;
    QLineEdit *m_text = nullptr;
    QPushButton *m_styleButton = nullptr;
    QPushButton *m_pictureButton = nullptr;
    TitleRenderArea *m_preview = nullptr;
};
