#pragma once

#include <QDialog>

#include <array>

class ConfigBaumWidget;
class QTabWidget;

// "Ahnen-Design...": the four box styles of the pedigree sheet, one page each
// with a live preview. Only "&Übernehmen" writes, and syncs the store once.
class BaumConfDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaumConfDialog(QWidget *parent);

    QTabWidget *tabs() const { return m_tabs; }
    // In tab order: "Basis", "Männchen", "Weibchen", "Unbek.".
    ConfigBaumWidget *page(int tab) const { return m_pages.at(tab); }

public slots:
    void ok_pressed();

private:
    QTabWidget *m_tabs = nullptr;
    std::array<ConfigBaumWidget *, 4> m_pages{};
};
