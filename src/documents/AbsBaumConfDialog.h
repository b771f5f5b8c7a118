#pragma once

#include <QDialog>

#include <array>

class ConfigAbstammWidget;
class QTabWidget;

// "Ahnen-Design..." of a certificate design: its four box styles, one page
// each with a live preview. Only "&Übernehmen" writes, and syncs this
// design's store alone.
class AbsBaumConfDialog : public QDialog
{
    Q_OBJECT

public:
    AbsBaumConfDialog(QWidget *parent, int design);

    QTabWidget *tabs() const { return m_tabs; }
    // In tab order: base box, "Männchen", "Weibchen", "Unbek.".
    ConfigAbstammWidget *page(int tab) const { return m_pages.at(tab); }

public slots:
    void ok_pressed();

private:
    int m_design;
    QTabWidget *m_tabs = nullptr;
    std::array<ConfigAbstammWidget *, 4> m_pages{};
};
