#pragma once

#include <QDialog>
#include <QString>

class PrePixBasisLabel;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TitleDesign;

// "Bilderposition/-eigenschaften bearbeiten...": the picture of one title bar,
// its alignment and its size. The picture frame controls are kept hidden and
// write back what they read.
class PicInsertDlg : public QDialog
{
    Q_OBJECT

public:
    PicInsertDlg(QWidget *parent, const QString &picturePath, int code);

    // The path chosen with the browse button, or the one handed in.
    const QString &picturePath() const { return m_picturePath; }

    QLineEdit *pathField() const { return m_pathField; }
    QComboBox *alignmentBox() const { return m_alignment; }
    QComboBox *sizeBox() const { return m_size; }

public slots:
    void ok_pressed();
    void setPath();
    void grpClicked(int id);
    void setAligner(int index);
    void setSizer(int index);
    void setFrameColor();
    void setFramePath();
    void thickness(int value);

private:
    QFrame *buildPathFrame();
    QFrame *buildPictureFrame();
    QFrame *buildFrameGroup();
    QString chooseImage(const QString &start);

    TitleDesign &m_design;
    int m_code;
    int m_frameKind;
    QString m_picturePath;
    QLineEdit *m_pathField = nullptr;
    QComboBox *m_alignment = nullptr;
    QComboBox *m_size = nullptr;
    QButtonGroup *m_frameKinds = nullptr;
    QFrame *m_swatch = nullptr;
    QPushButton *m_colourButton = nullptr;
    QLineEdit *m_framePath = nullptr;
    QPushButton *m_framePathButton = nullptr;
    QSpinBox *m_frameWidth = nullptr;
    PrePixBasisLabel *m_preview = nullptr;
};
