#pragma once

#include <QColor>
#include <QDialog>

class AbstammDesign;
class BackgroundAttr;
class PrePixLabel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Hintergrund....": the page background of a certificate design or of the
// cover sheet, a colour or a picture, with a small preview. Only the keys of
// the chosen kind are written.
class BackgroundAttrDlg : public QDialog
{
    Q_OBJECT

public:
    BackgroundAttrDlg(int code, QWidget *parent, int pageWidth, int pageHeight);

    // The background object of a dialog code: 0, 1, 2 the designs, 10 the cover sheet.
    static BackgroundAttr &attrOf(int code);

    QRadioButton *colourChoice() const { return m_colourChoice; }
    QRadioButton *pictureChoice() const { return m_pictureChoice; }
    QPushButton *colourButton() const { return m_colourButton; }
    QCheckBox *colourUnderBox() const { return m_colourUnder; }
    QFrame *pathFrame() const { return m_pathFrame; }
    QLineEdit *pathField() const { return m_path; }
    QComboBox *placementBox() const { return m_placement; }
    PrePixLabel *preview() const { return m_preview; }

public slots:
    void ok_pressed();
    void backPicSelect(int id);
    void setPath();
    void setPix();
    void comboChanged(int index);
    void changesColor();

private:
    QFrame *buildPathFrame();

    AbstammDesign &m_design;
    BackgroundAttr &m_attr;
    QColor m_colour;
    QButtonGroup *m_kinds = nullptr;
    QRadioButton *m_colourChoice = nullptr;
    QRadioButton *m_pictureChoice = nullptr;
    QPushButton *m_colourButton = nullptr;
    QCheckBox *m_colourUnder = nullptr;
    QFrame *m_pathFrame = nullptr;
    QLineEdit *m_path = nullptr;
    QComboBox *m_placement = nullptr;
    PrePixLabel *m_preview = nullptr;
};
