#pragma once

#include "AddressDirectory.h"

#include <QPersistentModelIndex>
#include <QString>

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QUrl;
class SpecialClickTreeView;
class SpecialItemModel;

// The buyer directory: every buyer with the address and a tree of each animal
// the buyer received or gave back, with the sum the buyer paid; creating,
// changing, deleting and printing buyers. After an accepted run the caller reads
// the animal to go to (chosenTier).
class AbnehmerDlg : public AddressDirectory
{
    Q_OBJECT

public:
    enum Column { NameColumn, DateColumn, PriceColumn, RemarkColumn, KindColumn, KeyColumn };

    AbnehmerDlg(QWidget *parent, const QString &designation, const QString &animalKey);

    QString chosenTier;

    // The documents of the two outputs, as they are shown.
    QString listHtml() const;
    QString singleHtml() const;
    // The "Anschrift" rows of one buyer in both outputs.
    static QString adressHtml(const QString &designation);

    QListWidget *buyerList() const { return m_list; }
    QTextBrowser *addressPane() const { return m_address; }
    SpecialItemModel *detailModel() const { return m_model; }
    SpecialClickTreeView *detailView() const { return m_view; }
    QToolButton *openAllButton() const { return m_openAllButton; }
    QToolButton *closeAllButton() const { return m_closeAllButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QMenu *contextMenu() const { return m_menu; } // built on first use
    QAction *gotoStammAction() const { return m_gotoStamm; }
    QAction *gotoJungAction() const { return m_gotoJung; }

public slots:
    void loadAbnehmer(QListWidgetItem *item);
    void openLink(const QUrl &url) override;
    void popTheContextMenu(const QPoint &pos);
    void gotoStamm();
    void gotoJung();
    void gotoAbnehmer();
    void modAbgabe();
    void modRueck();
    void modTod();
    void ok_pressed();
    void newAbnehmer();
    bool modAbnehmer();
    void delAbnehmer();
    void openAll();
    void closeAll();
    void doOutputList();
    void doOutputSingle();
    void snipAdress();

private:
    QStringList listedNames() const override;
    QString nameOf(const QString &id) const override;
    void showAgain(const QString &designation) override;
    void showNone() override;

    QWidget *buildButtonBar();
    void buildTree();
    void buildActions();
    void showAdresse(const QString &designation);
    void clearAbnehmer();
    void openAbnehmer(const QString &designation, const QString &animalKey);
    void showAbnehmer(const QString &designation, const QString &animalKey);
    void runOutput(const QString &html);

    QPersistentModelIndex m_detailRow;
    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QToolButton *m_openAllButton = nullptr;
    QToolButton *m_closeAllButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_gotoStamm = nullptr;
    QAction *m_gotoJung = nullptr;
    QAction *m_gotoAbnehmer = nullptr;
    QAction *m_modAbgabe = nullptr;
    QAction *m_modRueck = nullptr;
    QAction *m_modTod = nullptr;
    QAction *m_openAllAction = nullptr;
    QAction *m_closeAllAction = nullptr;
};
