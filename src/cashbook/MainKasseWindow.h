#pragma once

#include <QMainWindow>

class KassenMainView;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QPushButton;

// The cash book's own window beside the main window, made once and kept for the
// whole run: closing only hides it. It talks to the main window through its
// two signals alone.
class MainKasseWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Opens the cash-book tables and builds the window on the first call.
    static MainKasseWindow &instance();

    bool isConnected() const { return m_connected; }
    void showConnected();

    KassenMainView *view() const { return m_view; }
    QButtonGroup *sideButtons() const { return m_group; }

signals:
    void gotoAnimal(const QString &key);
    void callAuftragsbuch();

public slots:
    void ok_pressed();
    void bClicked(int page);
    void setTheToggleButton(int page);
    void tier_clicked();
    void calcUeberschuss();
    void openHandler();
    void openAbnehmer();
    void helpMe();
    void about();
    void theAnimal(const QString &key);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    MainKasseWindow();

    void installPages();
    void createMenus();
    QWidget *createSideButtons();
    QPushButton *sideButton(QBoxLayout *column, const QString &caption, int page, const char *colour);
    void addPageButton(QBoxLayout *column, const QString &caption, int page, const char *colour);
    void updateButtons();

    bool m_connected = false;
    KassenMainView *m_view;
    QButtonGroup *m_group;
    QPushButton *m_customers = nullptr;
};
