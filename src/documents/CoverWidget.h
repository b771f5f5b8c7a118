#pragma once

#include <QDialog>
#include <QString>

class DeckblattWidget;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QScrollArea;

// The cover sheet in a window of its own: a tool bar with fit and zoom, the
// design menu, print, PDF, picture and close above the page in a scroll area.
// The page's right click opens the design menu as well.
class CoverWidget : public QDialog
{
    Q_OBJECT

public:
    // The flag is handed to the page.
    CoverWidget(QWidget *parent, const QString &key, bool flag);
    ~CoverWidget() override;

    DeckblattWidget *page() const { return m_page; }
    // Built on its first use; the entries' states are set each time before it shows.
    QMenu *designMenu();

public slots:
    void popTheMenu(const QPoint &position);
    void scaleTheView();
    void scaleTheView(int level);
    void titleMe();
    void subTitleMe();
    void zuchterMe();
    void logoMe();
    void mainMe();
    void popDesign();
    void printMe();
    void pdfMe();
    void pixMe();
    void hideLogo();
    void hideMain();
    void hideZuchter();
    void insertBg();
    // After the page-background dialog was accepted: the stored colour is shown,
    // as the cover always did, and the page takes the new background.
    void backgroundAccepted();
    void closeMe();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Entry { Title, SubTitle, ConfigureMain, HideMain, BreederDesign, HideBreeder, ChooseLogo, HideLogo, Background,
                 EntryCount };

    QWidget *buildToolBar();
    void createActions();
    void prepareMenu();
    void storeSwitch(int key, Entry entry);
    template <typename Dialog> void runDesignDialog(int code);

    QString m_key;
    QPushButton *m_designButton = nullptr;
    QComboBox *m_zoom = nullptr;
    QScrollArea *m_scroll = nullptr;
    DeckblattWidget *m_page = nullptr;
    QAction *m_actions[EntryCount] = {};
    QMenu *m_menu = nullptr;
};
