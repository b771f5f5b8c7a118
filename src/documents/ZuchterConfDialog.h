#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class TitleDesign;

// "Züchterdaten-Feld...": which of the six address lines a breeder block prints.
class ZuchterConfDialog : public QDialog
{
    Q_OBJECT

public:
    ZuchterConfDialog(QWidget *parent, int code);

    QCheckBox *lineBox(int line) const { return m_lines.at(line); }

public slots:
    void ok_pressed();

private:
    int m_code;
    TitleDesign &m_design;
    std::array<QCheckBox *, 6> m_lines{};
};
