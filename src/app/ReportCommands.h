#pragma once

class QWidget;

// The data sheets of the main window: the data-sheet manager, and the sheets
// the data-sheet menu builds straight into the print preview; the number is
// the menu action's data (0 opens the manager). Also the certificate of descent.
class ReportCommands
{
public:
    explicit ReportCommands(QWidget *parent) : m_parent(parent) {}
    // The manager goes with the main window.
    ~ReportCommands();
    ReportCommands(const ReportCommands &) = delete;
    ReportCommands &operator=(const ReportCommands &) = delete;

    void rausgabe();
    // An output by its code: CertificateOutput is the certificate of descent; other codes do nothing.
    void rausgabe(int outputCode);
    static constexpr int CertificateOutput = 10;
    void ausgabeDatenblatter(int number);
    // The current stock animal's sheets: 0 its data sheet, 1 its matings and litters.
    void ausgabeStamm(int number);
    // The current stock animal's certificate of descent; nothing without one.
    void abstammungsnachweis();
    // Whether the action of this number has its window or sheet yet.
    static bool isBuilt(int number);

private:
    QWidget *m_parent;
};
