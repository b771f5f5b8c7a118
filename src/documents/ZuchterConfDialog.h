#pragma once

#include <QDialog>

#include <array>

class ConfigBaumWidget;
class QCheckBox;
class TitleDesign;

// "Züchterdaten-Feld...": the box style of a breeder block and which of its
// six address lines it prints. Nothing is written before OK.
class ZuchterConfDialog : public QDialog
{
    Q_OBJECT

public:
    ZuchterConfDialog(QWidget *parent, int code);

    QCheckBox *lineBox(int line) const { return m_lines.at(line); }
    ConfigBaumWidget *page() const { return m_page; }

public slots:
    void ok_pressed();

private:
    int m_code;
    TitleDesign &m_design;
    ConfigBaumWidget *m_page = nullptr;
    std::array<QCheckBox *, 6> m_lines{};
};
