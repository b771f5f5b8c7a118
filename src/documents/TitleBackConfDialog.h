#pragma once

#include <QDialog>

class ConfigBaumWidget;
class TitleDesign;

// "Titel-Design...": the box style and text alignment of one title bar.
// Nothing is written before OK.
class TitleBackConfDialog : public QDialog
{
    Q_OBJECT

public:
    TitleBackConfDialog(QWidget *parent, int code);

    ConfigBaumWidget *page() const { return m_page; }

public slots:
    void ok_pressed();

private:
    TitleDesign &m_design;
    ConfigBaumWidget *m_page = nullptr;
};
